// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/screen_placement.h"

#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

struct PlacementCase
{
    const char *what;
    QList<QRect> screens; // the primary one first
    QRect saved;
    QRect placed;
};

// A 1920 x 1080 primary monitor not at the origin, with a 1280 x 1024 one left of it and a
// 1920 x 1200 one above it: all areas of one desktop, as on X11.
const QRect primary(1280, 1200, 1920, 1080);
const QRect leftOfPrimary(0, 1200, 1280, 1024);
const QRect abovePrimary(1280, 0, 1920, 1200);
const QList<QRect> threeMonitors { primary, leftOfPrimary, abovePrimary };

TEST(ScreenPlacement, SavedBoundsStayOnAnyMonitorAndComeBackFromAGoneOne)
{
    const PlacementCase cases[] = {
        { "on the primary monitor", threeMonitors, { 1400, 1300, 599, 39 },
            { 1400, 1300, 599, 39 } },
        { "on the monitor left of it", threeMonitors, { 10, 1250, 599, 39 },
            { 10, 1250, 599, 39 } },
        { "on the monitor above it", threeMonitors, { 1500, 20, 39, 359 }, { 1500, 20, 39, 359 } },
        { "across two monitors", threeMonitors, { 1000, 1300, 599, 39 }, { 1000, 1300, 599, 39 } },
        { "pushed mostly out of sight by the user", threeMonitors, { 3190, 2270, 599, 39 },
            { 3190, 2270, 599, 39 } },
        // The left monitor is gone: the ruler comes onto the primary one at its left edge.
        { "the left monitor gone", { primary, abovePrimary }, { 10, 1250, 599, 39 },
            { 1280, 1250, 599, 39 } },
        // The upper monitor is gone: onto the primary one below it, just inside its top.
        { "the upper monitor gone", { primary, leftOfPrimary }, { 1500, 20, 39, 359 },
            { 1500, 1200, 39, 359 } },
        // A monitor right of the primary one is gone: in at the right edge, fully visible.
        { "a monitor on the right gone", { primary }, { 3500, 1500, 599, 39 },
            { 2601, 1500, 599, 39 } },
        { "below everything", { primary, leftOfPrimary }, { 300, 3000, 599, 39 },
            { 300, 2185, 599, 39 } },
        { "nearer the left monitor than the primary", { primary, leftOfPrimary },
            { -2000, 1300, 599, 39 }, { 0, 1300, 599, 39 } },
        // Longer than the monitor it lands on: from that monitor's top-left corner.
        { "longer than the monitor", { leftOfPrimary }, { 4000, 100, 4999, 39 },
            { 0, 1200, 4999, 39 } },
        { "no screen known", {}, { 5000, 5000, 599, 39 }, { 5000, 5000, 599, 39 } },
    };
    for (const PlacementCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placeOnScreens(c.saved, c.screens), c.placed);
    }
}

TEST(ScreenPlacement, TouchingIsNotShowing)
{
    const QList<QRect> one { QRect(0, 0, 1280, 800) };
    EXPECT_EQ(placeOnScreens(QRect(1280, 100, 599, 39), one), QRect(681, 100, 599, 39));
    EXPECT_EQ(placeOnScreens(QRect(1279, 100, 599, 39), one), QRect(1279, 100, 599, 39));
    EXPECT_EQ(placeOnScreens(QRect(100, -39, 599, 39), one), QRect(100, 0, 599, 39));
}

// The window manager's word where it shows more of the window than the place asked for.
TEST(ScreenPlacement, AMoveStartsWhereTheWindowIsKept)
{
    const QRect screen(0, 0, 1280, 800);
    const QRect belowPanel(0, 24, 1280, 776);
    const struct
    {
        const char *what;
        QList<QRect> freeAreas;
        QRect asked;
        QRect kept;
        QRect start;
    } cases[] = {
        { "stopped at the right edge", { screen }, { 1222, 40, 599, 39 }, { 1221, 40, 599, 39 },
            { 1221, 40, 599, 39 } },
        { "stopped at the bottom edge", { screen }, { 1211, 771, 39, 599 }, { 1211, 741, 39, 599 },
            { 1211, 741, 39, 599 } },
        { "kept below a panel", { belowPanel }, { 100, 0, 599, 39 }, { 100, 24, 599, 39 },
            { 100, 24, 599, 39 } },
        { "stopped across two screens", { screen, screen.translated(1280, 0) },
            { 2502, 40, 599, 39 }, { 2501, 40, 599, 39 }, { 2501, 40, 599, 39 } },
        { "kept further out than asked", { screen }, { 1220, 40, 599, 39 }, { 1221, 40, 599, 39 },
            { 1220, 40, 599, 39 } },
        { "the answer to the move before", { screen }, { 301, 40, 599, 39 }, { 300, 40, 599, 39 },
            { 301, 40, 599, 39 } },
        { "off every screen", { screen }, { 1400, 40, 599, 39 }, { 1300, 40, 599, 39 },
            { 1400, 40, 599, 39 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placeToMoveFrom(c.asked, c.kept, c.freeAreas), c.start);
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/panel_band.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Checks the panel arithmetic as plain functions, with no X server: topStrutOf turns a window's
// list of strut values into an optional claim on the top edge, and topBandOn turns a list of such
// claims into the height they cover on one monitor. Both tests walk a table of named cases. The
// largest int is the right end of a claim that has no limit, since the four-value form carries no
// start and end.
constexpr int wholeWidth = std::numeric_limits<int>::max();

TEST(PanelBand, StrutPropertiesGiveTheirTopClaim)
{
    struct Case
    {
        const char *what;
        std::vector<long> values;
        std::optional<TopStrut> strut;
    };
    // In the twelve-value form the ninth and tenth values are the first and last column of the top
    // claim, the last one included.
    const Case cases[] = {
        { "partial, on the left monitor", { 0, 0, 30, 0, 0, 0, 0, 0, 0, 1279, 0, 0 },
            TopStrut { 30, 0, 1279 } },
        { "partial, on the right monitor", { 0, 0, 24, 0, 0, 0, 0, 0, 1280, 2559, 0, 0 },
            TopStrut { 24, 1280, 2559 } },
        { "plain: the whole width", { 0, 0, 22, 0 }, TopStrut { 22, 0, wholeWidth } },
        { "a bottom panel", { 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 1279 }, std::nullopt },
        { "a left dock", { 48, 0, 0, 0 }, std::nullopt },
        { "end before start", { 0, 0, 30, 0, 0, 0, 0, 0, 900, 100, 0, 0 }, std::nullopt },
        { "negative height", { 0, 0, -30, 0 }, std::nullopt },
        { "too few values", { 0, 0, 30 }, std::nullopt },
        { "between the two forms", { 0, 0, 30, 0, 0, 0, 0, 0 }, std::nullopt },
        { "nothing", {}, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(topStrutOf(c.values), c.strut);
    }
}

// Two monitors side by side and one below the left one, as areas of one root window.
const QRect left(0, 0, 1280, 800);
// Starts at column 1280, so a strut that ends at 1279 misses it and one that ends at 1280 covers
// one pixel of it.
const QRect right(1280, 0, 1280, 1024);
const QRect below(0, 800, 1280, 800);

TEST(PanelBand, EachMonitorHasTheBandOfThePanelsAlongItsTop)
{
    struct Case
    {
        const char *what;
        std::vector<TopStrut> struts;
        int onLeft;
        int onRight;
        int onBelow;
    };
    // Heights are counted within each monitor: a strut of 830 fills the left one's 800 rows and
    // leaves 830 - 800 = 30 for the one below.
    const Case cases[] = {
        { "no panel", {}, 0, 0, 0 },
        { "a panel on the left monitor", { { 30, 0, 1279 } }, 30, 0, 0 },
        { "a panel on the right monitor", { { 24, 1280, 2559 } }, 0, 24, 0 },
        { "one on each", { { 30, 0, 1279 }, { 24, 1280, 2559 } }, 30, 24, 0 },
        { "the taller of two on one monitor", { { 30, 0, 600 }, { 40, 601, 1279 } }, 40, 0, 0 },
        { "one across both", { { 28, 0, wholeWidth } }, 28, 28, 0 },
        { "one pixel into the right monitor", { { 28, 0, 1280 } }, 28, 28, 0 },
        // A strut counts from the root's top edge: to reach the lower monitor it must cover
        // the upper one first.
        { "reaching into the lower monitor", { { 830, 0, 1279 } }, 800, 0, 30 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(topBandOn(left, c.struts), c.onLeft);
        EXPECT_EQ(topBandOn(right, c.struts), c.onRight);
        EXPECT_EQ(topBandOn(below, c.struts), c.onBelow);
    }
}

} // namespace

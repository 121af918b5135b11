// SPDX-License-Identifier: GPL-3.0-or-later
// Linomet on two monitors: one wide X screen that xrandr splits into a left monitor and a
// primary one on its right, so the primary monitor is not at the origin.

#include "desktop_session.h"
#include "screen_reading.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

const QRect leftMonitor(0, 0, 1280, 800);
const QRect rightMonitor(1280, 0, 1280, 800);

class Monitors : public testing::TestWithParam<WM>
{
protected:
    Monitors()
        : session(GetParam(), QSize(2560, 800))
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        // The output's own monitor becomes the left one; the primary one (*) has none.
        x().run(
            { u"xrandr"_s, u"--setmonitor"_s, u"left"_s, u"1280/338x800/211+0+0"_s, u"screen"_s });
        x().run({ u"xrandr"_s, u"--setmonitor"_s, u"*right"_s, u"1280/338x800/211+1280+0"_s,
            u"none"_s });
        const QString monitors = x().run({ u"xrandr"_s, u"--listmonitors"_s });
        ASSERT_TRUE(monitors.startsWith(u"Monitors: 2"_s)) << qPrintable(monitors);
    }
    void TearDown() override { quit(); }

    XSession &x() { return session.x(); }

    // Waits for both rulers; after a first start the help window takes the focus instead.
    void start(bool firstStart = false)
    {
        process = session.launch();
        std::tie(h, v) = session.waitForRulers();
        ASSERT_FALSE(h.isEmpty());
        ASSERT_FALSE(v.isEmpty());
        if (!firstStart) {
            ASSERT_TRUE(session.waitForFocus(h));
        }
    }
    void quit() { session.quit(process); }

    LinometSession session;
    QProcess *process = nullptr;
    QString h;
    QString v;
};

TEST_P(Monitors, AFirstStartOpensOnThePrimaryMonitor)
{
    start(true);
    EXPECT_EQ(session.bounds(h), QRect(rightMonitor.topLeft() + QPoint(60, 40), QSize(599, 39)));
    EXPECT_EQ(session.bounds(v), QRect(rightMonitor.topLeft() + QPoint(20, 80), QSize(39, 359)));
}

TEST_P(Monitors, RulersMeasureAcrossMonitorsAndComeBackFromAGoneOne)
{
    // The horizontal ruler on the left monitor, the vertical one on the primary.
    session.writePrefs(
        desktop::savedSettings(u"hRuler\n100,300,599,39\nvRuler\n1400,100,39,359\n"_s));
    start();
    EXPECT_EQ(session.bounds(h), QRect(100, 300, 599, 39));
    EXPECT_EQ(session.bounds(v), QRect(1400, 100, 39, 359));
    // The pointer on the right monitor, far past the horizontal ruler's end.
    desktop::movePointer(x(), { 1700, 500 });
    EXPECT_EQ(desktop::copiedMeasurement(x()), u"1601 pixels, 401 pixels"_s);
    quit();

    // The right monitor is unplugged: the vertical ruler comes onto the left one, as close
    // to its old place as it can.
    x().run({ u"xrandr"_s, u"--delmonitor"_s, u"right"_s });
    start();
    EXPECT_EQ(session.bounds(h), QRect(100, 300, 599, 39));
    EXPECT_EQ(session.bounds(v), QRect(1280 - 39, 100, 39, 359));
}

// Unplugged while Linomet runs: the ruler that no monitor shows any more moves onto the
// nearest one, as it would at the next start; the other stays.
TEST_P(Monitors, ARulerOnAMonitorThatGoesMovesOntoTheNearestOne)
{
    session.writePrefs(
        desktop::savedSettings(u"hRuler\n100,300,599,39\nvRuler\n1400,100,39,359\n"_s));
    start();
    ASSERT_EQ(session.bounds(v), QRect(1400, 100, 39, 359));
    x().run({ u"xrandr"_s, u"--delmonitor"_s, u"right"_s });
    if (GetParam() == WM::None) {
        EXPECT_TRUE(session.settlesAt(v, QRect(1280 - 39, 100, 39, 359)));
    } else {
        // Openbox moves the window itself, just into sight; where it shows, it stays.
        QRect bounds;
        EXPECT_TRUE(desktop::eventually([&] {
            bounds = session.bounds(v);
            return leftMonitor.intersects(bounds);
        })) << shown(bounds);
        EXPECT_EQ(bounds.size(), QSize(39, 359));
    }
    EXPECT_EQ(session.bounds(h), QRect(100, 300, 599, 39));
}

// A panel along the top of the left monitor only: there the read-out hides in its band, on
// the right monitor it follows the pointer up to the top edge.
TEST_P(Monitors, EachMonitorHasItsOwnMenuBarBand)
{
    if (GetParam() == WM::None)
        GTEST_SKIP() << "panels reserve their band through the window manager";
    session.x().start(
        u"xmessage"_s, { u"-title"_s, u"panel"_s, u"-geometry"_s, u"1280x30+0+0"_s, u"panel"_s });
    const QString panel
        = x().run({ u"xdotool"_s, u"search"_s, u"--sync"_s, u"--name"_s, u"^panel$"_s }).trimmed();
    x().run({ u"xprop"_s, u"-id"_s, panel, u"-f"_s, u"_NET_WM_STRUT_PARTIAL"_s, u"32c"_s, u"-set"_s,
        u"_NET_WM_STRUT_PARTIAL"_s, u"0, 0, 30, 0, 0, 0, 0, 0, 0, 1279, 0, 0"_s });

    // The horizontal ruler across both monitors.
    session.writePrefs(
        desktop::savedSettings(u"hRuler\n900,300,599,39\nvRuler\n1400,100,39,359\n"_s));
    start();
    const QRect bounds = session.bounds(h);
    ASSERT_EQ(bounds, QRect(900, 300, 599, 39));
    struct Case
    {
        QPoint pointer;
        QList<int> ticks;
    };
    const Case cases[] = {
        { { 1400, 10 }, { 500 } }, // the right monitor has no band
        { { 1000, 10 }, {} }, // in the left monitor's band
        { { 1000, 40 }, { 100 } }, // below it
        { { 1400, 0 }, { 500 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x() << ", " << c.pointer.y());
        desktop::movePointer(x(), c.pointer);
        QList<int> ticks;
        EXPECT_TRUE(desktop::eventually([&] {
            ticks = screen::tickLines(screen::grab(x()), bounds, Orientation::Horizontal);
            return ticks == c.ticks;
        })) << "tick lines at "
            << testing::PrintToString(ticks);
    }
}

INSTANTIATE_TEST_SUITE_P(, Monitors, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

} // namespace

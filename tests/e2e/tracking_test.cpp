// SPDX-License-Identifier: GPL-3.0-or-later
#include "linomet_session.h"
#include "screen_reading.h"

#include "desktop/fonts.h"
#include "resources/palette.h"
#include "ruler/ruler_design.h"
#include "ruler/scales/interactive_tick.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef None // Xlib's macro would hide XSession::WindowManager::None; this file never needs it

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

QRect designPlace(Orientation o, QStringView control, QSize windowSize)
{
    const RulerDesign &design = rulerDesign(o);
    for (const ControlPlace &place : design.controls) {
        if (place.name == control)
            return placeFor(place, design.designSize, windowSize);
    }
    ADD_FAILURE() << "no control " << control.toString().toStdString();
    return {};
}

// Where the program's own placement puts the tick and read-out of a ruler in pixels.
TickView expectedTick(Orientation o, const QRect &bounds, QPoint pointer)
{
    const QFontMetrics metrics(systemFont(9));
    TickInputs in;
    in.orientation = o;
    const QPoint mouse = pointer - bounds.topLeft();
    in.pointer = { o == Orientation::Horizontal ? mouse.x() : mouse.y(), 1 };
    in.length = o == Orientation::Horizontal ? bounds.width() : bounds.height();
    in.deviceLength = in.length;
    in.breadth = o == Orientation::Horizontal ? bounds.height() : bounds.width();
    in.units = u"pixels"_s;
    in.unitLabel = designPlace(o, u"UnitLabel", bounds.size());
    in.unitLabel.setWidth(metrics.horizontalAdvance(u"Pixels"_s) + 4);
    in.lockCanvas = designPlace(o, u"LockCanvas", bounds.size());
    in.enabled = true;
    in.textWidth = [&](const QString &text) { return metrics.horizontalAdvance(text); };
    return interactiveTick(in);
}

// The rulers at their first places, grouped, the horizontal one in front and active.
class Tracking : public FirstPlacesTest
{
protected:
    void TearDown() override { session.terminate(process); }

    void pointTo(QPoint at)
    {
        session.x().run(
            { u"xdotool"_s, u"mousemove"_s, QString::number(at.x()), QString::number(at.y()) });
    }
    // Holds the key as a person would, and lets go long enough for a poll to see it up
    // (a tick every 50 ms while we are active): a key pressed again at once counts as held.
    void press(const QString &key)
    {
        session.x().holdKey(key);
        QThread::msleep(150);
    }
    bool visible(const QString &title) const { return !session.waitForWindow(title, 0).isEmpty(); }

    // Reads the screen until each ruler's interactive tick line lies where the pointer is.
    QImage waitForTicksAt(QPoint pointer)
    {
        const QList<int> hExpected { pointer.x() - hBounds.left() };
        const QList<int> vExpected { pointer.y() - vBounds.top() };
        QImage shot;
        QList<int> hFound, vFound;
        QElapsedTimer clock;
        clock.start();
        do {
            shot = screen::grab(session.x());
            hFound = screen::tickLines(shot, hBounds, Orientation::Horizontal);
            vFound = screen::tickLines(shot, vBounds, Orientation::Vertical);
        } while ((hFound != hExpected || vFound != vExpected) && clock.elapsed() < 5000);
        EXPECT_EQ(hFound, hExpected) << "tick line of the horizontal ruler";
        EXPECT_EQ(vFound, vExpected) << "tick line of the vertical ruler";
        return shot;
    }
};

TEST_P(Tracking, TickAndReadOutFollowThePointerOutsideTheRulers)
{
    // Below and right of both rulers: first each box rides after its mark, then each parks
    // before its ruler's lock button.
    for (const QPoint offset : { QPoint(250, 220), QPoint(560, 340) }) {
        const QPoint pointer(hBounds.left() + offset.x(), vBounds.top() + offset.y());
        SCOPED_TRACE(testing::Message() << "pointer at " << pointer.x() << "," << pointer.y());
        pointTo(pointer);
        const QImage shot = waitForTicksAt(pointer);
        for (const auto &[o, bounds] : { std::pair { Orientation::Horizontal, hBounds },
                 std::pair { Orientation::Vertical, vBounds } }) {
            SCOPED_TRACE(o == Orientation::Horizontal ? "horizontal ruler" : "vertical ruler");
            const TickView view = expectedTick(o, bounds, pointer);
            ASSERT_TRUE(view.visible);
            const QPoint boxTopLeft = bounds.topLeft() + view.box.topLeft();
            const QPoint boxBottomRight = bounds.topLeft() + view.box.bottomRight();
            EXPECT_EQ(screen::at(shot, boxTopLeft), resources::palette::border);
            EXPECT_EQ(screen::at(shot, boxBottomRight), resources::palette::border);
            EXPECT_NE(screen::at(shot, boxTopLeft - QPoint(1, 1)), resources::palette::border);
            EXPECT_EQ(screen::readOutDifference(shot, bounds, view.label, view.text), 0)
                << "read-out " << qPrintable(view.text);
            const QString neighbour = QString::number(view.text.toInt() + 1);
            EXPECT_GT(screen::readOutDifference(shot, bounds, view.label, neighbour), 0)
                << "the screen would not tell " << qPrintable(view.text) << " from "
                << qPrintable(neighbour);
        }
    }
}

TEST_P(Tracking, HoldingHHidesAndShowsTheHorizontalRuler)
{
    press(u"h"_s);
    EXPECT_TRUE(session.waitUntilGone(u"hRuler"_s));
    EXPECT_TRUE(visible(u"vRuler"_s));
    press(u"h"_s);
    EXPECT_FALSE(session.waitForWindow(u"hRuler"_s).isEmpty());
    EXPECT_TRUE(visible(u"vRuler"_s));
}

TEST_P(Tracking, TabTwiceBringsBackExactlyTheRulersThatWereVisible)
{
    press(u"Tab"_s);
    EXPECT_TRUE(session.waitUntilGone(u"hRuler"_s));
    EXPECT_TRUE(session.waitUntilGone(u"vRuler"_s));
    // Every window of ours is hidden now, yet the program still has the keys.
    press(u"Tab"_s);
    EXPECT_FALSE(session.waitForWindow(u"hRuler"_s).isEmpty());
    EXPECT_FALSE(session.waitForWindow(u"vRuler"_s).isEmpty());

    press(u"v"_s);
    ASSERT_TRUE(session.waitUntilGone(u"vRuler"_s));
    press(u"Tab"_s);
    EXPECT_TRUE(session.waitUntilGone(u"hRuler"_s));
    press(u"Tab"_s);
    EXPECT_FALSE(session.waitForWindow(u"hRuler"_s).isEmpty());
    // A later key, seen to act, comes after everything the Tab did.
    press(u"h"_s);
    EXPECT_TRUE(session.waitUntilGone(u"hRuler"_s));
    EXPECT_FALSE(visible(u"vRuler"_s));
}

TEST_P(Tracking, WithAnotherProgramFocusedHDoesNothingButTheTickFollows)
{
    session.x().start(u"xmessage"_s,
        { u"-geometry"_s, u"+800+500"_s, u"-title"_s, u"other"_s, u"another program"_s });
    const QString other = session.waitForWindow(u"other"_s);
    ASSERT_FALSE(other.isEmpty());
    session.x().run({ u"xdotool"_s,
        GetParam() == WM::Openbox ? u"windowactivate"_s : u"windowfocus"_s, u"--sync"_s, other });
    ASSERT_TRUE(session.waitForFocus(other));
    // The tick following the pointer: the tracking has run since the focus went.
    pointTo({ hBounds.left() + 300, vBounds.top() + 150 });
    waitForTicksAt({ hBounds.left() + 300, vBounds.top() + 150 });

    press(u"h"_s);
    // And once more after the key: the key has been read, and the ruler is still there.
    pointTo({ hBounds.left() + 120, vBounds.top() + 260 });
    waitForTicksAt({ hBounds.left() + 120, vBounds.top() + 260 });
    EXPECT_TRUE(visible(u"hRuler"_s));
    EXPECT_TRUE(session.waitForFocus(other, 0));
}

// Moves the pointer as a device does, through XTest: a warp (xdotool mousemove) raises no
// raw motion, this raises exactly one.
void moveThroughXTest(const XSession &x, QPoint to)
{
    Display *display = XOpenDisplay(x.display().toLocal8Bit().constData());
    ASSERT_NE(display, nullptr);
    XTestFakeMotionEvent(display, -1, to.x(), to.y(), CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

TEST_P(Tracking, OneMotionOfADeviceBringsTheTickToThePointer)
{
    for (const QPoint offset : { QPoint(250, 220), QPoint(140, 300) }) {
        const QPoint pointer(hBounds.left() + offset.x(), vBounds.top() + offset.y());
        SCOPED_TRACE(testing::Message() << "pointer at " << pointer.x() << "," << pointer.y());
        ASSERT_NO_FATAL_FAILURE(moveThroughXTest(session.x(), pointer));
        waitForTicksAt(pointer);
    }
}

// The same program where XInput 2 is hidden from it: the timer polls.
class TrackingWithoutXInput2 : public Tracking
{
protected:
    void SetUp() override
    {
        session.x().setEnvironmentValue(u"LINOMET_NO_XINPUT2"_s, u"1"_s);
        Tracking::SetUp();
    }
};

TEST_P(TrackingWithoutXInput2, TheTickFollowsMotionAndWarpsAndKeysStillAct)
{
    const QPoint moved(hBounds.left() + 250, vBounds.top() + 220);
    ASSERT_NO_FATAL_FAILURE(moveThroughXTest(session.x(), moved));
    waitForTicksAt(moved);
    const QPoint warped(hBounds.left() + 140, vBounds.top() + 300);
    pointTo(warped);
    waitForTicksAt(warped);

    press(u"h"_s);
    EXPECT_TRUE(session.waitUntilGone(u"hRuler"_s));
}

INSTANTIATE_TEST_SUITE_P(, Tracking, testing::Values(WM::None, WM::Openbox), windowManagerTestName);
INSTANTIATE_TEST_SUITE_P(
    , TrackingWithoutXInput2, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

} // namespace

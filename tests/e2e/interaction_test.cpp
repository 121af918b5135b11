// SPDX-License-Identifier: GPL-3.0-or-later
#include "linomet_session.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

// The grouped rulers, the vertical one settled at its first place too.
class Interaction : public GroupedRulersTest
{
protected:
    void SetUp() override
    {
        GroupedRulersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session.settlesAt(v, QRect(20, 80, 39, 359)));
    }

    void pointTo(QPoint at)
    {
        session.xdotool({ u"mousemove"_s, QString::number(at.x()), QString::number(at.y()) });
    }
    void key(const QString &name) { session.xdotool({ u"key"_s, name }); }

    // Presses at from, moves in steps with a pause between them and releases at to.
    void drag(QPoint from, QPoint to, int steps = 10, double pauseSeconds = 0.01)
    {
        QStringList args { u"mousemove"_s, QString::number(from.x()), QString::number(from.y()),
            u"mousedown"_s, u"1"_s };
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = from + (to - from) * i / steps;
            args << u"sleep"_s << QString::number(pauseSeconds) << u"mousemove"_s
                 << QString::number(at.x()) << QString::number(at.y());
        }
        args << u"mouseup"_s << u"1"_s;
        session.xdotool(args);
    }
};

TEST_P(Interaction, DraggingAGroupedRulerMovesBothByTheSameAmount)
{
    drag({ 300, 65 }, { 530, 402 });
    EXPECT_TRUE(session.settlesAt(h, QRect(290, 377, 599, 39))) << shown(session.bounds(h));
    EXPECT_TRUE(session.settlesAt(v, QRect(250, 417, 39, 359))) << shown(session.bounds(v));

    // The lock button ungroups: then only the dragged ruler moves.
    session.xdotool({ u"mousemove"_s, u"863"_s, u"385"_s, u"click"_s, u"1"_s });
    drag({ 400, 400 }, { 350, 300 });
    EXPECT_TRUE(session.settlesAt(h, QRect(240, 277, 599, 39))) << shown(session.bounds(h));
    EXPECT_TRUE(session.settlesAt(v, QRect(250, 417, 39, 359))) << shown(session.bounds(v));
}

TEST_P(Interaction, ADragEveryFiveMillisecondsEndsWhereThePointerEnds)
{
    drag({ 300, 65 }, { 700, 365 }, 200, 0.005);
    EXPECT_TRUE(session.settlesAt(h, QRect(460, 340, 599, 39))) << shown(session.bounds(h));
    EXPECT_TRUE(session.settlesAt(v, QRect(420, 380, 39, 359))) << shown(session.bounds(v));
}

TEST_P(Interaction, TheResizeHandleStopsAtBothLimits)
{
    // The handle lies 8 pixels inside the far end.
    drag({ 651, 48 }, { 0, 48 });
    EXPECT_TRUE(session.settlesAt(h, QRect(60, 40, 199, 39))) << shown(session.bounds(h));

    // The screen is narrower than the longest ruler: lengthen, drag the ruler back to the
    // left past the screen's edge, and lengthen again until the limit stops it. (Openbox
    // keeps a tenth of a window on the screen; where the ruler ends up does not matter here.)
    int length = 199;
    for (;;) {
        const QRect before = session.restingBounds(h);
        const int handle = before.right() - 7;
        drag({ handle, 48 }, { 1270, 48 });
        length = std::min(4999, length + 1270 - handle);
        ASSERT_TRUE(session.settlesAt(h, QRect(before.topLeft(), QSize(length, 39))))
            << shown(session.bounds(h)) << " after lengthening to " << length;
        if (length == 4999)
            break;
        drag({ 1200, 60 }, { 20, 60 });
    }
    const QRect longest = session.bounds(h);
    drag({ longest.right() - 7, 48 }, { 1270, 48 });
    EXPECT_TRUE(session.settlesAt(h, longest))
        << "no longer than 4999: " << shown(session.bounds(h));
}

TEST_P(Interaction, ArrowKeysMoveByOneOrTenAndBringBackARulerDraggedOffTheScreen)
{
    key(u"Right"_s);
    EXPECT_TRUE(session.settlesAt(h, QRect(61, 40, 599, 39))) << shown(session.bounds(h));
    key(u"shift+Right"_s);
    EXPECT_TRUE(session.settlesAt(h, QRect(71, 40, 599, 39))) << shown(session.bounds(h));
    EXPECT_TRUE(session.settlesAt(v, QRect(31, 80, 39, 359))) << shown(session.bounds(v));

    // Most of it off the left edge (openbox keeps a tenth on the screen); Shift+Right brings
    // it back.
    drag({ 640, 60 }, { 100, 60 });
    EXPECT_TRUE(session.settlesAt(h, QRect(-469, 40, 599, 39))) << shown(session.bounds(h));
    for (int i = 0; i < 50; ++i)
        key(u"shift+Right"_s);
    EXPECT_TRUE(session.settlesAt(h, QRect(31, 40, 599, 39))) << shown(session.bounds(h));
}

TEST_P(Interaction, OAlignsBothRulersAtThePointer)
{
    drag({ 640, 60 }, { 0, 60 }); // partly off the screen first
    pointTo({ 500, 300 });
    key(u"o"_s);
    EXPECT_TRUE(session.settlesAt(h, QRect(501, 261, 599, 39))) << shown(session.bounds(h));
    EXPECT_TRUE(session.settlesAt(v, QRect(461, 301, 39, 359))) << shown(session.bounds(v));
}

TEST_P(Interaction, CopyMeasurementPutsTheTextOnTheClipboard)
{
    pointTo({ 60 + 99, 80 + 49 });
    session.xdotool({ u"key"_s, u"--clearmodifiers"_s, u"ctrl+c"_s });
    QElapsedTimer clock;
    clock.start();
    while (clipboard() != u"100 pixels, 50 pixels"_s && clock.elapsed() < 3000)
        QThread::msleep(50);
    EXPECT_EQ(clipboard().toStdString(), "100 pixels, 50 pixels");
}

INSTANTIATE_TEST_SUITE_P(
    , Interaction, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

} // namespace

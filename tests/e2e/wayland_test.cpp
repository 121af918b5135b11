// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a Wayland session (sway, headless), through XWayland, beside a native
// Wayland program (foot) that XWayland knows nothing of.
#include "screen_reading.h"
#include "test_picture.h"
#include "wayland_session.h"

#include "ruler/scales/orientation.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int breadth = 39;

bool eventually(const std::function<bool()> &holds, int timeoutMs = 3000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!holds()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

class WaylandRulers : public testing::Test
{
protected:
    explicit WaylandRulers(
        WaylandSession::Portal portal = WaylandSession::Portal::On, qreal outputScale = 1)
        : session(portal)
        , m_outputScale(outputScale)
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_WAYLAND(session);
        if (m_outputScale != 1)
            session.setOutputScale(m_outputScale);
        // Side by side, a third of the screen each: a program on XWayland, foot, and a
        // native Qt program.
        startPicture(u"X11 picture"_s, u"xcb"_s);
        session.start(u"foot"_s, { u"--log-level=warning"_s });
        ASSERT_TRUE(session.windowRect(u"foot"_s)) << "foot did not come";
        startPicture(u"Native picture"_s, u"wayland"_s);
        writePrefs();
        process = session.start(QStringLiteral(LINOMET_EXECUTABLE));
        for (auto &[title, rect] : { std::pair { u"X11 picture"_s, &x11Rect },
                 std::pair { u"foot"_s, &footRect }, std::pair { u"Native picture"_s, &nativeRect },
                 std::pair { u"hRuler"_s, &hRect }, std::pair { u"vRuler"_s, &vRect } }) {
            const std::optional<QRect> found = session.windowRect(title);
            ASSERT_TRUE(found) << qPrintable(title) << " did not come";
            *rect = *found;
        }
        ASSERT_LT(x11Rect.right(), footRect.left());
        ASSERT_LT(footRect.right(), nativeRect.left());
    }

    // The test picture on that Qt platform: a native window or one on XWayland.
    void startPicture(const QString &title, const QString &platform)
    {
        QProcessEnvironment environment = session.environment();
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
        session.start(QStringLiteral(LINOMET_TEST_PICTURE), { title }, environment);
        // Each new window splits the one before: the next one waits for this one.
        EXPECT_TRUE(session.windowRect(title)) << qPrintable(title) << " did not come";
    }

    // A program that ran before: no about page at the start.
    void writePrefs() const
    {
        const QString config = session.environment().value(u"XDG_CONFIG_HOME"_s);
        QDir().mkpath(config);
        QFile file(config + u"/Linomet Preferences"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT "\n");
    }

    // Where a ruler's tick line is once the screen has settled, reading the compositor's
    // picture until it holds `expected` or the time is up.
    QList<int> tickLines(Orientation o, const QList<int> &expected, int timeoutMs = 3000) const
    {
        const QRect bounds = o == Orientation::Horizontal ? hRect : vRect;
        QList<int> found;
        const QDeadlineTimer deadline(timeoutMs);
        do {
            found = screen::tickLines(session.screenshot(), bounds, o);
            if (found == expected)
                break;
            QThread::msleep(50);
        } while (!deadline.hasExpired());
        return found;
    }

    WaylandSession session;
    QProcess *process = nullptr;
    QRect x11Rect;
    QRect footRect;
    QRect nativeRect;
    QRect hRect;
    QRect vRect;

private:
    qreal m_outputScale;
};

TEST_F(WaylandRulers, TheReadOutStandsStillOverANativeWindow)
{
    // Over another program's X11 window XWayland sees the pointer.
    const QPoint overX11(x11Rect.center().x(), vRect.top() + 140);
    session.movePointer(overX11);
    const QList<int> seen { 140 };
    ASSERT_EQ(tickLines(Orientation::Vertical, seen), seen);

    // Over foot, XWayland's pointer stays where it last was, and so does the tick.
    const QPoint overFoot(footRect.left() + 20, vRect.top() + 40);
    ASSERT_TRUE(footRect.contains(overFoot));
    session.movePointer(overFoot);
    QThread::msleep(500);
    EXPECT_EQ(tickLines(Orientation::Vertical, seen, 0), seen);
}

TEST_F(WaylandRulers, TheRulersKeepTheirBreadth)
{
    EXPECT_EQ(hRect.height(), breadth);
    EXPECT_EQ(vRect.width(), breadth);
}

// Measure mode, entered with Ctrl+M in a ruler.
class WaylandMeasure : public WaylandRulers
{
protected:
    using WaylandRulers::WaylandRulers;

    void enterMeasureMode()
    {
        // Over the ruler, which takes the focus as the pointer comes.
        session.movePointer({ hRect.left() + 200, hRect.top() + 10 });
        QElapsedTimer clock;
        clock.start();
        session.tapKey(u"m"_s, { u"ctrl"_s });
        const std::optional<QRect> overlay = session.windowRect(u"Measure"_s);
        ASSERT_TRUE(overlay) << "no overlay";
        std::cout << "overlay in the compositor's tree " << clock.elapsed()
                  << " ms after the key's start (wtype waits 300 ms before it)\n";
        EXPECT_EQ(*overlay, QRect(QPoint(0, 0), session.layoutSize()));
        ASSERT_TRUE(session.windowRect(u"hRuler"_s) && session.windowRect(u"vRuler"_s));
    }

    // A click over the native test picture's box, with the mode on, copies its size.
    void expectClickInTheBoxCopiesItsSize() const
    {
        // Clicked at once after the first motion over the new overlay, the press came from a
        // stale place XWayland reported; a hand that pauses and moves on, as here, is seen.
        const QPoint inBox = nativeRect.topLeft() + test_picture::boxAt + QPoint(30, 20);
        session.movePointer(inBox);
        QThread::msleep(300);
        session.movePointer(inBox + QPoint(1, 1));
        session.click();
        const QString expected = u"%1 × %2 pixels"_s.arg(test_picture::boxSize.width())
                                     .arg(test_picture::boxSize.height());
        EXPECT_TRUE(eventually([&] { return clipboard().trimmed() == expected; }))
            << "copied: " << qPrintable(clipboard());
    }

    QString clipboard() const
    {
        return session.run({ u"xclip"_s, u"-o"_s, u"-selection"_s, u"clipboard"_s });
    }
};

TEST_F(WaylandMeasure, TheReadOutFollowsOverANativeWindowAndEscapeLeaves)
{
    ASSERT_NO_FATAL_FAILURE(enterMeasureMode());
    const QPoint overFoot(footRect.left() + 20, vRect.top() + 40);
    session.movePointer(overFoot);
    EXPECT_EQ(tickLines(Orientation::Vertical, { 40 }), QList<int> { 40 });

    session.tapKey(u"Escape"_s);
    EXPECT_TRUE(session.waitUntilGone(u"Measure"_s));
}

TEST_F(WaylandMeasure, AClickOverABoxInANativeWindowCopiesItsSize)
{
    ASSERT_NO_FATAL_FAILURE(enterMeasureMode());
    expectClickInTheBoxCopiesItsSize();
}

TEST_F(WaylandMeasure, ASecondLaunchWithMeasureTurnsTheModeOnAndOff)
{
    // What a desktop's own keyboard shortcut runs.
    for (const bool on : { true, false }) {
        SCOPED_TRACE(on ? "on" : "off");
        QProcess *second = session.start(QStringLiteral(LINOMET_EXECUTABLE), { u"--measure"_s });
        ASSERT_TRUE(second->waitForFinished(5000));
        EXPECT_EQ(second->exitCode(), 0);
        if (on)
            EXPECT_TRUE(session.windowRect(u"Measure"_s));
        else
            EXPECT_TRUE(session.waitUntilGone(u"Measure"_s));
    }
    EXPECT_EQ(process->state(), QProcess::Running);
}

// A scaled output: the portal's frame has twice the pixels of XWayland's screen.
class WaylandMeasureScaled : public WaylandMeasure
{
protected:
    WaylandMeasureScaled()
        : WaylandMeasure(WaylandSession::Portal::On, 2)
    { }
};

TEST_F(WaylandMeasureScaled, AClickOverABoxInANativeWindowCopiesItsSize)
{
    ASSERT_NO_FATAL_FAILURE(enterMeasureMode());
    expectClickInTheBoxCopiesItsSize();
}

// Without the portal the overlay shows the live screen; the rulers still follow everywhere.
class WaylandMeasureWithoutPortal : public WaylandMeasure
{
protected:
    WaylandMeasureWithoutPortal()
        : WaylandMeasure(WaylandSession::Portal::Off)
    { }
};

TEST_F(WaylandMeasureWithoutPortal, TheLiveOverlayStillFollowsOverANativeWindow)
{
    ASSERT_NO_FATAL_FAILURE(enterMeasureMode());
    for (const int along : { 40, 90 }) {
        session.movePointer({ footRect.left() + 20, vRect.top() + along });
        EXPECT_EQ(tickLines(Orientation::Vertical, { along }), QList<int> { along });
    }
}

} // namespace

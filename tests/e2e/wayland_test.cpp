// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a Wayland session (sway, headless), through XWayland, beside a native
// Wayland program (foot) that XWayland knows nothing of.
#include "screen_reading.h"
#include "wayland_session.h"

#include "ruler/scales/orientation.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int breadth = 39;

class WaylandRulers : public testing::Test
{
protected:
    void SetUp() override
    {
        LINOMET_REQUIRE_WAYLAND(session);
        // Side by side: foot, a native program, on the left half, and a program on
        // XWayland on the right half.
        session.start(u"foot"_s, { u"--log-level=warning"_s });
        const std::optional<QRect> foot = session.windowRect(u"foot"_s);
        ASSERT_TRUE(foot) << "foot did not come";
        session.start(QStringLiteral(LINOMET_TEST_PICTURE), { u"X11 picture"_s });
        const std::optional<QRect> x11 = session.windowRect(u"X11 picture"_s);
        ASSERT_TRUE(x11) << "the X11 test picture did not come";
        footRect = *foot;
        x11Rect = *x11;
        writePrefs();
        process = session.start(QStringLiteral(LINOMET_EXECUTABLE));
        const std::optional<QRect> h = session.windowRect(u"hRuler"_s);
        const std::optional<QRect> v = session.windowRect(u"vRuler"_s);
        ASSERT_TRUE(h && v) << "the rulers did not come";
        hRect = *h;
        vRect = *v;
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

    // Where the horizontal ruler's tick line is once the screen has settled, reading the
    // compositor's picture until it holds `expected` or the time is up.
    QList<int> hTickLines(const QList<int> &expected, int timeoutMs = 3000) const
    {
        QList<int> found;
        const QDeadlineTimer deadline(timeoutMs);
        do {
            found = screen::tickLines(session.screenshot(), hRect, Orientation::Horizontal);
            if (found == expected)
                break;
            QThread::msleep(50);
        } while (!deadline.hasExpired());
        return found;
    }

    WaylandSession session;
    QProcess *process = nullptr;
    QRect footRect;
    QRect x11Rect;
    QRect hRect;
    QRect vRect;
};

TEST_F(WaylandRulers, TheReadOutStandsStillOverANativeWindow)
{
    // Over another program's X11 window XWayland sees the pointer.
    const int y = hRect.top() - 100;
    const QPoint overX11(hRect.right() - 100, y);
    ASSERT_TRUE(x11Rect.contains(overX11));
    session.movePointer(overX11);
    const QList<int> seen { overX11.x() - hRect.left() };
    ASSERT_EQ(hTickLines(seen), seen);

    // Over foot, XWayland's pointer stays where it last was, and so does the tick.
    const QPoint overFoot(hRect.left() + 100, y);
    ASSERT_TRUE(footRect.contains(overFoot));
    session.movePointer(overFoot);
    QThread::msleep(500);
    EXPECT_EQ(hTickLines(seen, 0), seen);
}

TEST_F(WaylandRulers, TheRulersKeepTheirBreadth)
{
    EXPECT_EQ(hRect.height(), breadth);
    EXPECT_EQ(vRect.width(), breadth);
}

} // namespace

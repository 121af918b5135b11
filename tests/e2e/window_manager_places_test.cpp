// SPDX-License-Identifier: GPL-3.0-or-later
// A window manager that keeps a ruler on the screen: the ruler's place is what the screen
// shows, and every move starts from there.

#include "desktop_session.h"
#include "linomet_session.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

// Grouped rulers near the right edge of the 1280x800 screen, the horizontal one in front.
class WindowManagerPlaces : public LinometTest
{
protected:
    static constexpr QRect hStart { 1000, 40, 599, 39 };
    static constexpr QRect vStart { 1100, 100, 39, 599 };

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        session.writePrefs(u"PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT
                           "\nfrontmost\nhRuler\nGroupRulers\ntrue\n"
                           "hRuler\n1000,40,599,39\nvRuler\n1100,100,39,599\n"_s);
        ASSERT_NO_FATAL_FAILURE(launchWithRulers());
        ASSERT_TRUE(session.settlesAt(h, hStart)) << shown(session.bounds(h));
        ASSERT_TRUE(session.settlesAt(v, vStart)) << shown(session.bounds(v));
        ASSERT_TRUE(handedOverAndBack(h, v));
    }
    void TearDown() override
    {
        if (process)
            session.quit(process);
    }

    void steps(const QString &key, int count)
    {
        session.xdotool(
            { u"key"_s, u"--delay"_s, u"15"_s, u"--repeat"_s, QString::number(count), key });
    }
    // Where the window comes to rest.
    QRect settled(const QString &window)
    {
        QRect last = session.bounds(window);
        for (int i = 0; i < 20; ++i) {
            QThread::msleep(300);
            const QRect now = session.bounds(window);
            if (now == last)
                break;
            last = now;
        }
        return last;
    }
    // Expects each ruler to come to rest that far from where it was.
    void expectMovedBy(QPoint by, const QRect &hBefore, const QRect &vBefore)
    {
        EXPECT_TRUE(session.settlesAt(h, hBefore.translated(by)))
            << "hRuler was at " << shown(hBefore) << ", now " << shown(session.bounds(h));
        EXPECT_TRUE(session.settlesAt(v, vBefore.translated(by)))
            << "vRuler was at " << shown(vBefore) << ", now " << shown(session.bounds(v));
    }
};

// Openbox stops each ruler where a part of it stays on the screen; without a window manager
// both go on beyond the edge.
TEST_P(WindowManagerPlaces, StepsTheWindowManagerRefusedAreNotTakenBack)
{
    steps(u"Right"_s, 300);
    const QRect hStopped = settled(h);
    const QRect vStopped = settled(v);
    steps(u"Left"_s, 300);
    expectMovedBy({ -300, 0 }, hStopped, vStopped);
}

TEST_P(WindowManagerPlaces, ADragStartsFromWhereTheRulerStopped)
{
    // Far enough for openbox to stop the horizontal ruler, while without a window manager
    // its zero end still shows.
    steps(u"Right"_s, 250);
    const QRect hStopped = settled(h);
    const QRect vStopped = settled(v);
    ASSERT_LT(hStopped.left(), 1265) << shown(hStopped);
    QStringList drag { u"mousemove"_s, u"1265"_s, u"60"_s, u"mousedown"_s, u"1"_s };
    for (int x = 1255; x >= 1165; x -= 10)
        drag << u"sleep"_s << u"0.02"_s << u"mousemove"_s << QString::number(x) << u"60"_s;
    session.xdotool(drag << u"sleep"_s << u"0.1"_s << u"mouseup"_s << u"1"_s);
    expectMovedBy({ -100, 0 }, hStopped, vStopped);
}

// The zero ends at the pointer as far as the window manager lets them go. Aligning again
// there asks for places it refused already; the next steps start from where the rulers are.
TEST_P(WindowManagerPlaces, AligningNearTheCornerStartsFromWhereTheRulersLanded)
{
    desktop::movePointer(session.x(), { 1250, 770 });
    keys({ u"o"_s });
    const QRect hLanded = settled(h);
    const QRect vLanded = settled(v);
    EXPECT_EQ(hLanded.bottom(), 769) << shown(hLanded);
    EXPECT_EQ(vLanded.right(), 1249) << shown(vLanded);
    if (GetParam() == WM::None) {
        EXPECT_EQ(hLanded.left(), 1251) << shown(hLanded);
        EXPECT_EQ(vLanded.top(), 771) << shown(vLanded);
    }
    keys({ u"o"_s });
    expectMovedBy({}, hLanded, vLanded);
    steps(u"Left"_s, 100);
    expectMovedBy({ -100, 0 }, hLanded, vLanded);
    steps(u"Up"_s, 100);
    expectMovedBy({ -100, -100 }, hLanded, vLanded);
}

// What is stored is the place the screen showed.
TEST_P(WindowManagerPlaces, ThePlaceStoredIsThePlaceShown)
{
    steps(u"Right"_s, 300);
    const QRect hStopped = settled(h);
    const QRect vStopped = settled(v);
    session.quit(std::exchange(process, nullptr));
    const auto stored = [](const QRect &r) {
        return u"%1,%2,%3,%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    EXPECT_EQ(session.storedValue(u"hRuler"_s), stored(hStopped));
    EXPECT_EQ(session.storedValue(u"vRuler"_s), stored(vStopped));
}

INSTANTIATE_TEST_SUITE_P(
    , WindowManagerPlaces, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

} // namespace

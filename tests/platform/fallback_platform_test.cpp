// SPDX-License-Identifier: GPL-3.0-or-later
// The portable platform, on Qt's offscreen platform: keys and focus as our own windows see
// them.

#include "platform/fallback_platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the event loop in slices of up to 10 ms until the condition holds or two seconds have
// passed. The condition is asked once more at the end, so one that comes true in the last slice
// still counts. It runs many times and must change nothing itself.
bool waitUntil(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(2000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

class FallbackPlatformTest : public testing::Test
{
protected:
    // sendEvent delivers before it returns, so a test can read keyboard() on its next line. The
    // platform is never handed m_window, and the window need not be shown or active for the key to
    // count. The event carries no modifiers even for Control or Shift: the key code alone has to
    // tell them.
    void send(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&m_window, &event);
    }

    void showActive()
    {
        m_window.show();
        m_window.requestActivate();
        // Activation may arrive only with later events, hence the wait. A failed ASSERT leaves
        // just this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(waitUntil([this] { return QGuiApplication::focusWindow() == &m_window; }));
    }

    FallbackPlatform m_platform;
    QWindow m_window;
};

TEST_F(FallbackPlatformTest, CreateOffXcbGivesTheFallback)
{
    const auto platform = Platform::create();
    // The cast gives null for another kind of platform as well as for no platform at all, so
    // either one fails here.
    EXPECT_NE(dynamic_cast<FallbackPlatform *>(platform.get()), nullptr);
}

TEST_F(FallbackPlatformTest, KeysOurWindowsSeePressedAreDownUntilReleased)
{
    struct Case
    {
        int qtKey;
        PhysicalKey key;
    };
    // Qt reports Tab pressed with Shift as Key_Backtab, so both codes have to end at the one
    // physical Tab. AltGr, Super and Meta share OtherModifier.
    const Case cases[] = {
        { Qt::Key_Tab, PhysicalKey::Tab },
        { Qt::Key_Backtab, PhysicalKey::Tab },
        { Qt::Key_H, PhysicalKey::H },
        { Qt::Key_V, PhysicalKey::V },
        { Qt::Key_Space, PhysicalKey::Space },
        { Qt::Key_Slash, PhysicalKey::Slash },
        { Qt::Key_Control, PhysicalKey::Control },
        { Qt::Key_Shift, PhysicalKey::Shift },
        { Qt::Key_Alt, PhysicalKey::Alt },
        { Qt::Key_AltGr, PhysicalKey::OtherModifier },
        { Qt::Key_Super_R, PhysicalKey::OtherModifier },
        { Qt::Key_Meta, PhysicalKey::OtherModifier },
        { Qt::Key_Left, PhysicalKey::Left },
        { Qt::Key_Right, PhysicalKey::Right },
        { Qt::Key_Up, PhysicalKey::Up },
        { Qt::Key_Down, PhysicalKey::Down },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.qtKey);
        send(QEvent::KeyPress, c.qtKey);
        KeyboardSnapshot expected;
        expected.setDown(c.key);
        // Comparing whole snapshots also catches a second key wrongly set along with the expected
        // one.
        EXPECT_EQ(m_platform.keyboard(), expected);
        // Held keys repeat as release-press pairs; the key stays down.
        send(QEvent::KeyRelease, c.qtKey, true);
        EXPECT_EQ(m_platform.keyboard(), expected);
        send(QEvent::KeyRelease, c.qtKey);
        EXPECT_FALSE(m_platform.keyboard().any());
    }
}

TEST_F(FallbackPlatformTest, OtherKeysAreNotReported)
{
    for (int key : { Qt::Key_A, Qt::Key_7, Qt::Key_Menu, Qt::Key_Escape }) {
        send(QEvent::KeyPress, key);
        EXPECT_FALSE(m_platform.keyboard().any()) << key;
    }
}

TEST_F(FallbackPlatformTest, KeysAreHeldTogether)
{
    send(QEvent::KeyPress, Qt::Key_Control);
    send(QEvent::KeyPress, Qt::Key_Slash);
    send(QEvent::KeyRelease, Qt::Key_Slash);
    const KeyboardSnapshot keys = m_platform.keyboard();
    EXPECT_TRUE(keys.isDown(PhysicalKey::Control));
    EXPECT_FALSE(keys.isDown(PhysicalKey::Slash));
}

TEST_F(FallbackPlatformTest, FocusIsOursWhileOurWindowIsActiveAndNobodysAfterItHides)
{
    EXPECT_EQ(m_platform.focusOwner(), FocusOwner::Nobody);
    showActive();
    EXPECT_EQ(m_platform.focusOwner(), FocusOwner::Ours);
    // Nothing waits between this call and the checks: the window must be hidden and the focus
    // given up by the time it returns.
    m_platform.hideKeepingFocus(&m_window);
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_EQ(m_platform.focusOwner(), FocusOwner::Nobody);
}

TEST_F(FallbackPlatformTest, KeysAreForgottenWhenTheApplicationTurnsInactive)
{
    // No release follows, as when the key is let go over another application's window. Without the
    // reset, H would count as held from then on.
    send(QEvent::KeyPress, Qt::Key_H);
    // What Qt sends when the application state changes.
    QApplicationStateChangeEvent active(Qt::ApplicationActive);
    // Turning active must keep the key, which shows that the reset below comes from the inactive
    // state and not from just any state change.
    QCoreApplication::sendEvent(qApp, &active);
    EXPECT_TRUE(m_platform.keyboard().isDown(PhysicalKey::H));
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &inactive);
    EXPECT_FALSE(m_platform.keyboard().any());
}

TEST_F(FallbackPlatformTest, BringToFrontShowsAndActivates)
{
    m_platform.bringToFront(&m_window);
    EXPECT_TRUE(m_window.isVisible());
    // The window is visible at once, but its focus may take some rounds of events.
    EXPECT_TRUE(waitUntil([this] { return QGuiApplication::focusWindow() == &m_window; }));
}

TEST_F(FallbackPlatformTest, NoBandOnAScreenWithoutPanel)
{
    EXPECT_EQ(m_platform.menuBarBandHeight(*QGuiApplication::primaryScreen()), 0);
}

} // namespace

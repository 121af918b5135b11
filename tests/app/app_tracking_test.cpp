// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "dialogs/tips_window.h"
#include "dialogs/unit_converter.h"
#include "tracking/timer_window.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class AppTracking : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        startUngrouped();
        timer = app->timerWindow();
        timer->stop(); // the test runs the ticks itself
    }

    // One tick with these keys held.
    void tick(std::initializer_list<PhysicalKey> keys = {})
    {
        platform->keys = {};
        for (PhysicalKey key : keys)
            platform->keys.setDown(key);
        timer->Action();
        QTest::qWait(5);
    }
    bool activates(QWidget *window)
    {
        return QTest::qWaitFor([window] { return window && window->isActiveWindow(); });
    }

    TimerWindow *timer = nullptr;
};

TEST_F(AppTracking, HoldingHTogglesTheHorizontalRulerOnce)
{
    tick({ PhysicalKey::H });
    EXPECT_FALSE(app->hRuler()->isVisible());
    tick({ PhysicalKey::H });
    tick({ PhysicalKey::H });
    EXPECT_FALSE(app->hRuler()->isVisible());
    tick();
    tick({ PhysicalKey::H });
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_TRUE(app->vRuler()->isVisible());
}

// Alt+Tab as a person types it, letting go of Alt before the Tab.
TEST_F(AppTracking, AChordsKeyHeldAMomentAfterItsModifierDoesNothing)
{
    for (PhysicalKey modifier :
        { PhysicalKey::Alt, PhysicalKey::Control, PhysicalKey::OtherModifier }) {
        tick({ modifier });
        tick({ modifier, PhysicalKey::Tab });
        tick({ PhysicalKey::Tab });
        tick();
        tick({ modifier });
        tick({ PhysicalKey::V }); // the modifier went up between two ticks
        tick();
    }
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_TRUE(app->vRuler()->isVisible());
    QTest::qWait(TimerWindow::chordAfterModifierMs);
    tick({ PhysicalKey::V });
    EXPECT_FALSE(app->vRuler()->isVisible()) << "on its own, later";
}

TEST_F(AppTracking, TabTwiceRestoresExactlyTheVisibleRulers)
{
    tick({ PhysicalKey::V });
    tick();
    ASSERT_FALSE(app->vRuler()->isVisible());
    tick({ PhysicalKey::Tab });
    EXPECT_FALSE(app->hRuler()->isVisible());
    tick();
    tick({ PhysicalKey::Tab });
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_FALSE(app->vRuler()->isVisible());
}

TEST_F(AppTracking, TabTwiceGivesTheKeysBackToTheRulerThatWasInFront)
{
    tick({ PhysicalKey::Space });
    ASSERT_TRUE(activates(app->vRuler()));
    tick();
    tick({ PhysicalKey::Tab });
    ASSERT_FALSE(app->vRuler()->isVisible());
    tick();
    tick({ PhysicalKey::Tab });
    EXPECT_TRUE(activates(app->vRuler()));
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_EQ(app->FrontMost(), app->vRuler());
}

TEST_F(AppTracking, SpaceBringsTheOtherRulerForward)
{
    tick({ PhysicalKey::Space });
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->vRuler()->isActiveWindow(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->FrontMost() == app->vRuler(); }));
    tick();
    tick({ PhysicalKey::Space });
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->hRuler()->isActiveWindow(); }));
}

TEST_F(AppTracking, KeysActOnlyWhileActiveAndListening)
{
    app->showUnitConverter();
    ASSERT_TRUE(activates(app->unitConverter()));
    tick({ PhysicalKey::H });
    EXPECT_TRUE(app->hRuler()->isVisible());
    app->hideWindow(*app->unitConverter());
    app->showWindow(*app->hRuler());
    ASSERT_TRUE(activates(app->hRuler()));
    tick();

    // The key went down in another program: the same tick learns that and ignores it.
    platform->focus = FocusOwner::OtherProgram;
    tick({ PhysicalKey::H });
    EXPECT_FALSE(app->activated());
    EXPECT_TRUE(app->hRuler()->isVisible());
}

// Qt activates the window coming to the front before it deactivates the one that leaves, so
// going straight from one window with fields to another must not give the keys back.
TEST_F(AppTracking, TheKeysStayWithTheFieldsWhileAWindowWithFieldsIsInFront)
{
    app->showUnitConverter();
    ASSERT_TRUE(activates(app->unitConverter()));
    for (int round = 0; round < 2; ++round) {
        app->showTipsPage(TipsWindow::UnitConversionTab);
        ASSERT_TRUE(activates(app->tipsWindow()));
        EXPECT_FALSE(app->keyListening()) << "from the converter to the settings page";
        app->showWindow(*app->unitConverter());
        ASSERT_TRUE(activates(app->unitConverter()));
        EXPECT_FALSE(app->keyListening()) << "from the settings page to the converter";
    }
    app->showTipsPage(TipsWindow::ShortcutsTab);
    ASSERT_TRUE(activates(app->tipsWindow()));
    EXPECT_TRUE(app->keyListening()) << "a page without fields";
    app->showWindow(*app->hRuler());
    ASSERT_TRUE(activates(app->hRuler()));
    EXPECT_TRUE(app->keyListening());
}

// H typed into a field and still down when a ruler comes to the front is a key held: it acts
// only when pressed again.
TEST_F(AppTracking, AKeyStillDownFromAFieldDoesNotActWhenTheKeysComeBack)
{
    app->showUnitConverter();
    ASSERT_TRUE(activates(app->unitConverter()));
    tick({ PhysicalKey::H });
    app->hideWindow(*app->unitConverter());
    app->showWindow(*app->hRuler());
    ASSERT_TRUE(activates(app->hRuler()));
    tick({ PhysicalKey::H });
    EXPECT_TRUE(app->hRuler()->isVisible());
    tick();
    tick({ PhysicalKey::H });
    EXPECT_FALSE(app->hRuler()->isVisible());
}

TEST_F(AppTracking, TheMenuBarBandHidesTheReadOut)
{
    platform->band = 30;
    app->setShowMousePosition(true);
    QCursor::setPos(700, 29);
    tick();
    EXPECT_TRUE(timer->MouseIsInMenuBar());
    EXPECT_FALSE(app->showMousePosition());
    QCursor::setPos(700, 30);
    tick();
    EXPECT_FALSE(timer->MouseIsInMenuBar());
    EXPECT_TRUE(app->showMousePosition());
}

TEST_F(AppTracking, TheTickFollowsThePointerAnywhereOnTheScreen)
{
    app->setShowMousePosition(true);
    const QRect h = app->hRuler()->geometry();
    QCursor::setPos(h.left() + 99, h.bottom() + 300);
    tick();
    const TickView view = app->hRuler()->tickView();
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.tickAt, 99);
    EXPECT_EQ(view.text, u"100"_s);
    EXPECT_TRUE(app->hRuler()->findChild<QWidget *>(u"mouseTick"_s)->isVisible());
    EXPECT_EQ(app->hRuler()->findChild<QWidget *>(u"mouseTick"_s)->x(), 99);
}

// A still pointer costs a tick nothing, but a new pixels-per-inch value must still reach the
// read-out: the tick after the change shows the same place in the new inches.
TEST_F(AppTracking, ANewPpiRenewsTheReadOutUnderAStillPointer)
{
    app->setShowMousePosition(true);
    app->menu().route(u"UnitsInches");
    ASSERT_EQ(app->hRuler()->units(), u"inches"_s);
    const QRect h = app->hRuler()->geometry();
    QCursor::setPos(h.left() + 143, h.bottom() + 300);
    tick();
    EXPECT_EQ(app->hRuler()->tickView().text, u"2"_s);

    // What the conversion settings do with a new value.
    app->setPpi(144);
    app->RefreshRulers();
    tick();
    EXPECT_EQ(app->hRuler()->tickView().text, u"1"_s);
    EXPECT_EQ(app->hRuler()->tickView().tickAt, 143) << "the pointer has not moved";
}

// The tracking woken by the window system's announcements instead of a poll.
class AnnouncedTracking : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        writePrefs(
            { { "PrefsExist", "true" }, { "AppVersion", "1.0.0" }, { "GroupRulers", "false" } });
        auto fake = std::make_unique<FakePlatform>();
        platform = fake.get();
        platform->announces = true;
        app = std::make_unique<App>(std::move(fake));
        app->Open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return app->hRuler()->isActiveWindow(); }));
        ASSERT_TRUE(app->timerWindow()->isEventDriven());
        app->setShowMousePosition(true);
    }

    // Longer than the slow check's period: what it would do has been done by then.
    static void pastTheSlowCheck() { QTest::qWait(TrackingSchedule::activeSlowCheckMs * 3 / 2); }

    WindowSystemEvents &events() { return platform->announcements; }
    int hTick() const { return app->hRuler()->tickView().tickAt; }
};

TEST_F(AnnouncedTracking, MotionMovesTheTickAndTheSlowCheckCatchesAWarp)
{
    const QRect h = app->hRuler()->geometry();
    QCursor::setPos(h.left() + 99, h.bottom() + 300);
    Q_EMIT events().pointerMoved();
    EXPECT_TRUE(QTest::qWaitFor([&] { return hTick() == 99; }));

    // Moved without a word: only the slow check sees it.
    QCursor::setPos(h.left() + 150, h.bottom() + 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hTick() == 150; }, 2000));
}

TEST_F(AnnouncedTracking, KeysActOnlyWhenAnnounced)
{
    platform->keys.setDown(PhysicalKey::H);
    pastTheSlowCheck();
    EXPECT_TRUE(app->hRuler()->isVisible()) << "the slow check reads no keys";
    Q_EMIT events().keysChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app->hRuler()->isVisible(); }));

    // Held: the next announcement (another key, or its repeat) does not act again.
    Q_EMIT events().keysChanged();
    pastTheSlowCheck();
    EXPECT_FALSE(app->hRuler()->isVisible());
    platform->keys = {};
    Q_EMIT events().keysChanged();
    QTest::qWait(20);
    platform->keys.setDown(PhysicalKey::H);
    Q_EMIT events().keysChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->hRuler()->isVisible(); }));
}

TEST_F(AnnouncedTracking, TheFocusIsClassifiedWhenAnnouncedAndKeysFollowIt)
{
    ASSERT_TRUE(events().keysWanted());
    platform->focus = FocusOwner::OtherProgram;
    pastTheSlowCheck();
    EXPECT_TRUE(app->activated()) << "nothing asked who has the focus";

    // A key pressed as the focus left: the same run learns of the focus first.
    platform->keys.setDown(PhysicalKey::H);
    Q_EMIT events().keysChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app->activated(); }));
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_FALSE(events().keysWanted()) << "keys are not announced while inactive";

    platform->focus = FocusOwner::Ours;
    Q_EMIT events().focusChanged();
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->activated(); }));
    EXPECT_TRUE(events().keysWanted());
}

} // namespace

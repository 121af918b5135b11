#include "app_fixture.h"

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
    app->setKeyListening(false);
    tick({ PhysicalKey::H });
    EXPECT_TRUE(app->hRuler()->isVisible());
    app->setKeyListening(true);
    tick();

    // The key went down in another program: the same tick learns that and ignores it.
    platform->focus = FocusOwner::OtherProgram;
    tick({ PhysicalKey::H });
    EXPECT_FALSE(app->activated());
    EXPECT_TRUE(app->hRuler()->isVisible());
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

} // namespace

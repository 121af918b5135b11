// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "tracking/timer_window.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks how the whole application reacts to menu commands, focus changes and quitting, by running
// an App on a FakePlatform and a preference file of its own. Each test begins with the rulers
// ungrouped, the vertical one hidden and the horizontal one active. The tests then act through the
// menu, the rulers or the fake's focus and read back visibility, captions or stored preferences.
// Results that arrive through the event loop are waited for; the others are checked at once.
class AppBehaviour : public AppFixture
{
protected:
    void SetUp() override
    {
        // The base points XDG_CONFIG_HOME at the test's folder, and the preferences are written
        // next; both have to happen before start() creates and opens the App.
        AppFixture::SetUp();
        writePrefs({ { "PrefsExist", "true" }, { "AppVersion", "1.0.0" },
            { "GroupRulers", "false" }, { "vRulerVisible", "false" } });
        start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->hRuler()->isActiveWindow(); }));
    }
    QString caption(QStringView item) const { return app->menu().item(item)->text(); }
};

TEST_F(AppBehaviour, TabHidesTheRulersAndBringsBackExactlyThoseThatWereVisible)
{
    // One ruler has to be hidden beforehand, or bringing back the visible ones could not be told
    // from showing both.
    ASSERT_FALSE(app->vRuler()->isVisible());
    app->rulers().ToggleTab();
    EXPECT_FALSE(app->hRuler()->isVisible());
    EXPECT_TRUE(app->rulers().Tabbed());
    app->rulers().ToggleTab();
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_FALSE(app->vRuler()->isVisible());
    EXPECT_FALSE(app->rulers().Tabbed());
}

TEST_F(AppBehaviour, UnitsMenuMarksOnlyTheNamedUnit)
{
    for (const char *units : { "inches", "cm", "", "pixels" }) {
        SCOPED_TRACE(units);
        app->SetUnitsMenu(QString::fromLatin1(units));
        // All four items are looked at after each change, so a mark left over from the previous
        // unit fails as well.
        for (const auto &[unit, item] : { std::pair { "pixels", u"UnitsPixels" },
                 { "inches", u"UnitsInches" }, { "picas", u"UnitsPicas" }, { "cm", u"UnitsCm" } })
            EXPECT_EQ(app->menu().isChecked(item), qstrcmp(units, unit) == 0) << unit;
    }
}

TEST_F(AppBehaviour, ComingBackWithNothingVisibleShowsTheRulerHiddenLast)
{
    app->menu().route(u"RulerHorizontal"); // h is in front: its own item hides it
    // Hiding is noticed only once the event loop runs; the ruler remembered here is the one that
    // activation shows again below.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->rulers().LastRuler() == app->hRuler(); }));
    EXPECT_FALSE(app->anyWindowVisible());

    // The fake only holds the answer; updateActivation() has to be called for the application to
    // ask for it.
    platform->focus = FocusOwner::OtherProgram;
    app->updateActivation();
    EXPECT_FALSE(app->activated());
    EXPECT_EQ(app->timerWindow()->period(), TimerWindow::inactivePeriodMs);

    platform->focus = FocusOwner::Nobody; // the root or the window manager: no change
    app->updateActivation();
    EXPECT_FALSE(app->activated());

    platform->focus = FocusOwner::Ours;
    app->updateActivation();
    EXPECT_TRUE(app->activated());
    EXPECT_EQ(app->timerWindow()->period(), TimerWindow::activePeriodMs);
    EXPECT_TRUE(app->hRuler()->isVisible());
}

TEST_F(AppBehaviour, RulerItemsHideTheFrontRulerAndShowTheOther)
{
    // The caption tells what the command would do now: hide the front ruler, bring a visible one
    // forward, or show a hidden one.
    EXPECT_EQ(caption(u"RulerHorizontal"), u"Hide Horizontal Ruler"_s);
    app->menu().route(u"RulerVertical"); // not the front ruler's item: the application shows it
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->vRuler()->isActiveWindow(); }));
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_EQ(caption(u"RulerHorizontal"), u"Bring Horizontal Ruler Forward"_s);
    EXPECT_EQ(caption(u"RulerVertical"), u"Hide Vertical Ruler"_s);

    // The vertical ruler is in front now, so the same command that showed it hides it.
    app->menu().route(u"RulerVertical");
    EXPECT_FALSE(app->vRuler()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return caption(u"RulerVertical") == u"Show Vertical Ruler"_s;
    })) << caption(u"RulerVertical").toStdString();
}

TEST_F(AppBehaviour, EnablingFollowsTheFrontWindow)
{
    app->menu().updateEnabling();
    for (QStringView item :
        { u"RulerHorizontal", u"RulerVertical", u"OptionsShowMousePosition", u"OptionsGroupRulers",
            u"RulerClose", u"UnitsPixels", u"UnitsCycleUnits", u"FileQuit" })
        EXPECT_TRUE(app->menu().item(item)->isEnabled()) << item.toString().toStdString();
    // Commands that nothing serves yet stay unavailable.
    for (QStringView item : { u"EditUndo", u"EditCut", u"EditPaste", u"EditClear" })
        EXPECT_FALSE(app->menu().item(item)->isEnabled()) << item.toString().toStdString();
}

TEST_F(AppBehaviour, ToggleMousePositionFlipsTheMarkAndTheCursorOnly)
{
    const bool before = app->menu().isChecked(u"OptionsShowMousePosition");
    const bool showing = app->showMousePosition();
    app->menu().route(u"OptionsShowMousePosition");
    EXPECT_NE(app->menu().isChecked(u"OptionsShowMousePosition"), before);
    // The menu mark and showMousePosition() are separate states: the command flips the first and
    // must leave the second alone.
    EXPECT_EQ(app->showMousePosition(), showing);
}

TEST_F(AppBehaviour, ChangesAreSavedSoonWithoutQuitting)
{
    const QDateTime written = QFileInfo(prefsPath()).lastModified();
    app->hRuler()->move(123, 45);
    // Nothing calls quit() here, so the new position can reach the file only through a save made
    // while running, within five seconds.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return storedValue(u"hRuler"_s) == u"123,45,599,39"_s; }, 5000))
        << storedValue(u"hRuler"_s).toStdString();
    EXPECT_EQ(storedValue(u"PrefsExist"_s), u"true"_s);
    // Equal times are accepted, as two writes may fall within one step of the file system's clock.
    EXPECT_GE(QFileInfo(prefsPath()).lastModified(), written);
}

TEST_F(AppBehaviour, QuitSavesOnceAndCreatesNoWindow)
{
    // A QPointer turns null when the ruler is deleted, which is what the end of the test looks
    // for.
    QPointer<Ruler> h = app->hRuler();
    app->quit();
    app->quit();
    // Read without running the event loop, so quit() itself must have saved, with the visibility
    // from before the windows closed.
    EXPECT_EQ(storedValue(u"hRulerVisible"_s), u"true"_s);
    EXPECT_EQ(storedValue(u"vRulerVisible"_s), u"false"_s);
    EXPECT_EQ(storedValue(u"frontmost"_s), u"hRuler"_s);
    // Gives the event loop a turn, in which the closed windows are deleted.
    QTest::qWait(1);
    EXPECT_TRUE(h.isNull()); // closed windows go away ...
    EXPECT_EQ(app->hRuler(), nullptr); // ... and closing brings none back
}

} // namespace

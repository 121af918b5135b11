// SPDX-License-Identifier: GPL-3.0-or-later
// The help window inside the application: its openers, start-up, quit, and what it asks of
// the application.

#include "app_fixture.h"

#include "dialogs/tips_window.h"
#include "tracking/timer_window.h"

#include <QLineEdit>
#include <QRadioButton>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the whole application and watches how it and its help window act on each other. A test
// writes a preferences file, starts the application from it, then opens the window by a menu item,
// the help key or the polling timer, and reads the outcome from the windows, the rulers or the
// stored values. The file must be complete before start(), and most steps wait for the right
// window to become active, since menu items and keys depend on which one is in front. Tests that
// set physical keys stop the timer and call its Action() themselves.
class HelpInTheApp : public AppFixture
{
protected:
    // A run that is not the first and not a new version: no help window unasked.
    void startAsUsual(std::initializer_list<std::pair<const char *, const char *>> more = {})
    {
        // The file holds a name and its value on alternate lines. The version given here is the
        // one that opens no help window at start-up.
        std::vector<std::pair<const char *, const char *>> entries { { "PrefsExist", "true" },
            { "AppVersion", "1.0.0" }, { "GroupRulers", "false" } };
        entries.insert(entries.end(), more.begin(), more.end());
        QFile file(prefsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const auto &[name, value] : entries)
            file.write(QByteArray(name) + '\n' + value + '\n');
        // Closing writes the buffered lines to disk before the application starts.
        file.close();
        start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->hRuler()->isActiveWindow(); }));
    }
    // Asked of the application each time, because closing the window ends it and a later opener
    // makes another.
    TipsWindow *tips() { return app->tipsWindow(); }
    bool tipsInFront()
    {
        // Activation comes from the window system some time after the call that asks for it, so
        // this waits instead of checking once.
        return QTest::qWaitFor([&] { return tips()->isVisible() && tips()->isActiveWindow(); });
    }
};

TEST_F(HelpInTheApp, EachOpenerShowsItsPage)
{
    struct Case
    {
        const char *opener;
        int before;
        int after;
    };
    // The two help openers keep the shortcuts and conversion pages but turn the about page to the
    // features. The other two go to their own page wherever the window was.
    const Case cases[] = {
        { "HelpTips", TipsWindow::AboutTab, TipsWindow::FeaturesTab },
        { "HelpTips", TipsWindow::ShortcutsTab, TipsWindow::ShortcutsTab },
        { "HelpTips", TipsWindow::UnitConversionTab, TipsWindow::UnitConversionTab },
        { "Ctrl+/", TipsWindow::AboutTab, TipsWindow::FeaturesTab },
        { "Ctrl+/", TipsWindow::ShortcutsTab, TipsWindow::ShortcutsTab },
        { "AppleAbout", TipsWindow::UnitConversionTab, TipsWindow::AboutTab },
        { "AppleAbout", TipsWindow::FeaturesTab, TipsWindow::AboutTab },
        { "UnitsSettings", TipsWindow::AboutTab, TipsWindow::UnitConversionTab },
        { "UnitsSettings", TipsWindow::ShortcutsTab, TipsWindow::UnitConversionTab },
    };
    startAsUsual();
    EXPECT_FALSE(tips()->isVisible());
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.opener << " from page " << c.before);
        tips()->setCurrentPage(c.before);
        // Compares the characters; a plain == on two char pointers would compare addresses.
        if (QByteArrayView(c.opener) == "Ctrl+/")
            app->showHelp();
        else
            app->menu().route(QString::fromLatin1(c.opener));
        EXPECT_TRUE(tipsInFront());
        EXPECT_EQ(tips()->currentPage(), c.after);
        // Away to a ruler, as the real window system moves the focus when a window hides.
        app->hideWindow(*tips());
        app->showWindow(*app->hRuler());
        // The next round must begin with a ruler active, or its wait could succeed on the focus
        // left over from this one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->hRuler()->isActiveWindow(); }));
    }
}

TEST_F(HelpInTheApp, TheHelpKeyOfThePollingTimerOpensTheFeatures)
{
    startAsUsual();
    // With the timer stopped, the call to Action() below is the one that sees the keys, once.
    app->timerWindow()->stop();
    // Starts on another page, so that arriving at the features shows that the key worked.
    tips()->setCurrentPage(TipsWindow::AboutTab);
    platform->keys.setDown(PhysicalKey::Slash);
    platform->keys.setDown(PhysicalKey::Control);
    app->timerWindow()->Action();
    platform->keys = {};
    EXPECT_TRUE(tipsInFront());
    EXPECT_EQ(tips()->currentPage(), TipsWindow::FeaturesTab);
}

TEST_F(HelpInTheApp, AFirstRunAndANewVersionShowTheAboutPageInFrontOfTheRulers)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<const char *, const char *>> prefs;
        bool shown;
    };
    // The first run has an empty file, without even the PrefsExist entry.
    const Case cases[] = {
        { "first run", {}, true },
        { "new version", { { "PrefsExist", "true" }, { "AppVersion", "0.9" } }, true },
        { "same version", { { "PrefsExist", "true" }, { "AppVersion", "1.0.0" } }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The run before may have stored its own values; each round must start from its own
        // entries alone.
        QFile::remove(prefsPath());
        QFile file(prefsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const auto &[name, value] : c.prefs)
            file.write(QByteArray(name) + '\n' + value + '\n');
        file.close();
        start();
        if (c.shown) {
            EXPECT_TRUE(tipsInFront());
            EXPECT_EQ(tips()->currentPage(), TipsWindow::AboutTab);
            EXPECT_TRUE(app->FrontMost()->isVisible());
        } else {
            // There is no event to wait for when nothing should happen, so the window gets a fixed
            // time in which it could wrongly appear.
            QTest::qWait(400);
            EXPECT_FALSE(tips()->isVisible());
        }
        // Ends this run before the next round replaces the preferences file and starts another.
        app.reset();
    }
}

TEST_F(HelpInTheApp, TheHelpWindowCountsAsAVisibleWindow)
{
    // With the vertical ruler off from the start, hiding the horizontal one leaves no window
    // visible.
    startAsUsual({ { "vRulerVisible", "false" } });
    app->hideWindow(*app->hRuler());
    EXPECT_FALSE(app->anyWindowVisible());
    app->menu().route(u"AppleAbout");
    EXPECT_TRUE(app->anyWindowVisible());
    ASSERT_TRUE(tipsInFront());

    // Coming back from another program with the help window open brings no ruler back.
    ASSERT_EQ(app->rulers().LastRuler(), app->hRuler());
    // Stands in for a switch to another program and back, called directly so that no other program
    // is needed.
    app->Deactivate();
    app->Activate();
    EXPECT_FALSE(app->hRuler()->isVisible());
    EXPECT_FALSE(app->vRuler()->isVisible());
}

TEST_F(HelpInTheApp, WithTheHelpWindowInFrontOnlyItsAndTheApplicationsItemsAreEnabled)
{
    startAsUsual();
    app->menu().route(u"HelpTips");
    ASSERT_TRUE(tipsInFront());
    // Called once the help window is active, because what is enabled depends on the window in
    // front.
    app->menu().updateEnabling();
    for (const auto &[item, enabled] :
        { std::pair(u"RulerClose"_s, true), std::pair(u"OptionsGroupRulers"_s, true),
            std::pair(u"HelpTips"_s, true), std::pair(u"AppleAbout"_s, true),
            std::pair(u"UnitsSettings"_s, true), std::pair(u"EditCopy"_s, false),
            std::pair(u"UnitsInches"_s, false), std::pair(u"RulerChangeLength"_s, false) })
        EXPECT_EQ(app->menu().item(item)->isEnabled(), enabled) << item.toStdString();
    // The close item acts on the window in front: the help window goes and the ruler behind it
    // stays.
    app->menu().route(u"RulerClose");
    EXPECT_FALSE(tips()->isVisible());
    EXPECT_TRUE(app->hRuler()->isVisible());
}

TEST_F(HelpInTheApp, AnArrowKeyOnTheFeaturesPageMovesTheFrontRuler)
{
    startAsUsual();
    const QPoint before = app->hRuler()->pos();
    app->menu().route(u"HelpTips");
    ASSERT_TRUE(tipsInFront());
    // With Shift an arrow key moves the ruler by 10 pixels. The key goes to the help window, which
    // must pass it on to the ruler.
    QTest::keyClick(tips(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(app->hRuler()->pos(), before + QPoint(10, 0));
    // This page leaves the application's key listening on, unlike the settings page in the next
    // test.
    EXPECT_TRUE(app->keyListening());
}

TEST_F(HelpInTheApp, OnTheSettingsPageKeysReachOnlyTheFields)
{
    // The vertical ruler starts hidden, so a V that got through to the application would be
    // noticed.
    startAsUsual({ { "ppiRadio", "ppiRadioCustom" }, { "vRulerVisible", "false" } });
    app->timerWindow()->stop();
    const QPoint before = app->hRuler()->pos();
    app->menu().route(u"UnitsSettings");
    ASSERT_TRUE(tipsInFront());
    EXPECT_FALSE(app->keyListening());
    auto *field = tips()->findChild<QLineEdit *>(u"ppiField"_s);
    ASSERT_TRUE(field);
    // Each key comes as the event the field receives and as the physical key the polling timer
    // reads. The 5 has no physical counterpart here, so for it the timer runs with no key down.
    const std::pair<Qt::Key, std::optional<PhysicalKey>> keys[] = { { Qt::Key_H, PhysicalKey::H },
        { Qt::Key_V, PhysicalKey::V }, { Qt::Key_Space, PhysicalKey::Space },
        { Qt::Key_5, std::nullopt }, { Qt::Key_Right, PhysicalKey::Right } };
    for (const auto &[key, physical] : keys) {
        QTest::keyClick(field, key);
        // The polling timer sees the key down as well.
        platform->keys = {};
        if (physical)
            platform->keys.setDown(*physical);
        app->timerWindow()->Action();
    }
    platform->keys = {};
    // Visibility, place and opacity are as they were at the start, so no key reached the rulers by
    // either path.
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_FALSE(app->vRuler()->isVisible());
    EXPECT_EQ(app->hRuler()->pos(), before);
    EXPECT_EQ(app->hRuler()->alpha(), 90);
    EXPECT_TRUE(tips()->isActiveWindow());
}

TEST_F(HelpInTheApp, ANewPpiRedrawsTheRulersInchScale)
{
    startAsUsual({ { "hUnits", "inches" } });
    // Holds on to the old picture, so that its key can be compared after the ruler has made a new
    // one.
    const QImage before = app->hRuler()->scalePicture(u"inches"_s);
    app->menu().route(u"UnitsSettings");
    ASSERT_TRUE(tipsInFront());
    QTest::mouseClick(tips()->findChild<QRadioButton *>(u"ppiRadioCustom"_s), Qt::LeftButton);
    auto *field = tips()->findChild<QLineEdit *>(u"ppiField"_s);
    field->setText(u"144"_s);
    // Setting the text does not apply it; Return commits the value, and only then is the new ppi
    // checked.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(app->ppi(), 144);
    const QImage after = app->hRuler()->scalePicture(u"inches"_s);
    EXPECT_FALSE(after.isNull());
    // A cache key identifies an image's contents in memory, so a different key means the picture
    // was made again. The pixels themselves are not compared.
    EXPECT_NE(after.cacheKey(), before.cacheKey());
    EXPECT_EQ(app->hRuler()->units(), u"inches"_s);
}

TEST_F(HelpInTheApp, QuitStoresTheHelpWindowAndTheChoiceAppliesAtTheNextStart)
{
    startAsUsual({ { "ppiRadio", "ppiRadioCustom" } });
    app->menu().route(u"UnitsSettings");
    ASSERT_TRUE(tipsInFront());
    tips()->move(200, 210);
    // Read back after the move instead of assuming 200 and 210, as the window system may place the
    // window differently.
    const QRect place = tips()->geometry();
    auto *field = tips()->findChild<QLineEdit *>(u"ppiField"_s);
    // Selected so that the typing replaces the old value instead of adding to it.
    field->selectAll();
    QTest::keyClicks(field, u"110.25"_s); // typed, never committed
    EXPECT_EQ(app->ppi(), 96);
    app->quit();
    // Quitting takes over the text still being typed, while the ppi in use stayed at 96 until
    // then.
    EXPECT_EQ(storedValue(u"customPPI"_s), u"110.25"_s);
    EXPECT_EQ(storedValue(u"screenInches"_s), u"17"_s);
    EXPECT_EQ(storedValue(u"ppiRadio"_s), u"ppiRadioCustom"_s);
    // Left, top, width and height: a window at 200, 210 is stored as "200,210,580,320".
    EXPECT_EQ(storedValue(u"TipsWindow"_s), u"%1,%2,580,320"_s.arg(place.left()).arg(place.top()));

    app.reset();
    start();
    // The second run has only the stored values to go by, so this shows that they are read back
    // and applied.
    EXPECT_EQ(app->ppi(), 110.25);
    EXPECT_EQ(tips()->geometry().topLeft(), place.topLeft());
}

TEST_F(HelpInTheApp, TheCloseButtonEndsTheWindowAndTheNextOpenerMakesANewOne)
{
    startAsUsual();
    app->menu().route(u"AppleAbout");
    ASSERT_TRUE(tipsInFront());
    // A QPointer turns null when its object is deleted, which a plain pointer could not show.
    QPointer<TipsWindow> first = tips();
    first->close();
    // The deletion may come only after control returns to the event loop, so the test waits for
    // it. Opening earlier could find the old window still there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    app->menu().route(u"HelpTips");
    EXPECT_TRUE(tipsInFront());
    EXPECT_EQ(tips()->currentPage(), TipsWindow::FeaturesTab);
}

} // namespace

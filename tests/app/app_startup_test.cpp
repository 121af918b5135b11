// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "dialogs/tips_window.h"
#include "ruler/picture_control.h"

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopeGuard>

using namespace Qt::Literals::StringLiterals;

namespace {

using AppStartup = AppFixture;

bool crossHairShown()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::CrossCursor;
}

TEST_F(AppStartup, FirstRunShowsBothRulersGroupedWithTheCrossHair)
{
    start();
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_TRUE(app->vRuler()->isVisible());
    EXPECT_TRUE(app->menu().isChecked(u"OptionsGroupRulers"));
    EXPECT_TRUE(app->menu().isChecked(u"OptionsShowMousePosition"));
    EXPECT_TRUE(crossHairShown());
    EXPECT_EQ(app->hRuler()->findChild<PictureControl *>(u"LockCanvasArt"_s)->pictureName(),
        u"locklocked"_s);
    EXPECT_EQ(app->hRuler()->findChild<QWidget *>(u"LockCanvas"_s)->toolTip(),
        u"Click to ungroup rulers"_s);
    EXPECT_EQ(app->rulers().partnerOf(*app->hRuler()), app->vRuler());
    EXPECT_EQ(app->rulers().partnerOf(*app->vRuler()), app->hRuler());
    // The empty file exists from the start; the settings reach it at quit.
    EXPECT_TRUE(QFile::exists(prefsPath()));
    app->quit();
    EXPECT_EQ(storedValue(u"PrefsExist"_s), u"true"_s);
    EXPECT_EQ(storedValue(u"AppVersion"_s), u"1.0.0"_s);
    EXPECT_EQ(storedValue(u"hRuler"_s), u"60,40,599,39"_s);
    EXPECT_EQ(storedValue(u"vRuler"_s), u"20,80,39,359"_s);
    EXPECT_EQ(storedValue(u"GroupRulers"_s), u"true"_s);
}

TEST_F(AppStartup, UngroupedSettingShowsTheOpenLock)
{
    writePrefs({ { "GroupRulers", "false" }, { "ShowMousePosition", "false" } });
    start();
    EXPECT_FALSE(app->menu().isChecked(u"OptionsGroupRulers"));
    EXPECT_FALSE(app->menu().isChecked(u"OptionsShowMousePosition"));
    EXPECT_FALSE(crossHairShown());
    for (Ruler *ruler : { app->hRuler(), app->vRuler() })
        EXPECT_EQ(ruler->findChild<PictureControl *>(u"LockCanvasArt"_s)->pictureName(),
            u"lockunlocked"_s);
}

struct Outcome
{
    const char *name;
    const char *version;
    const char *hVisible;
    const char *vVisible;
    bool hShown;
    bool vShown;
    bool aboutShown; // a new version greets the user with the about page
};

TEST_F(AppStartup, AKnownVersionShowsTheFrontRulerEvenIfStoredHidden)
{
    const Outcome outcomes[] = {
        { "same version, h hidden", "1.0.0", "false", "true", false, true, false },
        { "same version, both hidden", "1.0.0", "false", "false", false, true, false },
        { "same version, both visible", "1.0.0", "true", "true", true, true, false },
        { "new version, both hidden", "0.9", "false", "false", false, true, true },
    };
    for (const Outcome &outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        writePrefs({ { "PrefsExist", "true" }, { "AppVersion", outcome.version },
            { "frontmost", "vRuler" }, { "GroupRulers", "false" },
            { "hRulerVisible", outcome.hVisible }, { "vRulerVisible", outcome.vVisible } });
        start();
        EXPECT_EQ(app->hRuler()->isVisible(), outcome.hShown);
        EXPECT_EQ(app->vRuler()->isVisible(), outcome.vShown);
        EXPECT_EQ(app->FrontMost(), app->vRuler());
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->vRuler()->isActiveWindow(); }));
        if (outcome.aboutShown) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return app->tipsWindow()->isActiveWindow(); }));
            EXPECT_EQ(app->tipsWindow()->currentPage(), TipsWindow::AboutTab);
            EXPECT_EQ(app->FrontMost(), app->vRuler());
        } else {
            QTest::qWait(400); // longer than the help window would wait for the rulers
            EXPECT_FALSE(app->tipsWindow()->isVisible());
        }
        app.reset();
    }
}

// The saved choice decides the value, whatever value was stored last, and the help window
// that shows the choice waits until it is asked for.
TEST_F(AppStartup, TheSavedPixelsPerInchChoiceAppliesWithoutAHelpWindow)
{
    writePrefs({ { "PrefsExist", "true" }, { "AppVersion", "1.0.0" }, { "ppi", "72" },
        { "ppiRadio", "ppiRadioCustom" }, { "customPPI", "144" } });
    start();
    EXPECT_EQ(app->ppi(), 144);
    for (const QWidget *window : QApplication::topLevelWidgets())
        EXPECT_NE(window->objectName(), u"TipsWindow"_s);

    app->showTipsPage(TipsWindow::UnitConversionTab);
    auto *custom = app->tipsWindow()->findChild<QRadioButton *>(u"ppiRadioCustom"_s);
    ASSERT_TRUE(custom);
    EXPECT_TRUE(custom->isChecked());
}

TEST_F(AppStartup, ADamagedFrontmostValueMeansTheVerticalRuler)
{
    writePrefs({ { "PrefsExist", "true" }, { "AppVersion", "1.0.0" }, { "GroupRulers", "false" },
        { "frontmost", "\x01garbage" } });
    start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->vRuler()->isActiveWindow(); }));
    EXPECT_EQ(app->FrontMost(), app->vRuler());
}

// LINOMET_AUTOSAVE_MS sets how long after a change the settings are written; a value that
// is no whole number from 0 on keeps the two seconds.
TEST_F(AppStartup, TheAutosaveDelayComesFromTheEnvironment)
{
    const std::pair<const char *, int> cases[] = { { "", 2000 }, { "50", 50 }, { "0", 0 },
        { "-5", 2000 }, { "soon", 2000 }, { "1.5", 2000 } };
    const auto unset = qScopeGuard([] { qunsetenv("LINOMET_AUTOSAVE_MS"); });
    for (const auto &[value, delay] : cases) {
        SCOPED_TRACE(value);
        qputenv("LINOMET_AUTOSAVE_MS", value);
        start();
        EXPECT_EQ(app->autosaveDelay(), delay);
        app.reset();
    }

    qputenv("LINOMET_AUTOSAVE_MS", "50");
    writePrefs({ { "PrefsExist", "true" }, { "AppVersion", "1.0.0" } });
    start();
    app->hRuler()->move(123, 45);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return storedValue(u"hRuler"_s) == u"123,45,599,39"_s; }, 1000))
        << "written within a second, not after two";
}

// Quitting says so once the file holds everything, so that a launch from then on, which
// starts an instance of its own, reads what this one leaves.
TEST_F(AppStartup, QuittingIsToldOnceTheSettingsAreWritten)
{
    start();
    app->hRuler()->move(123, 45);
    QString stored;
    int told = 0;
    QObject::connect(app.get(), &App::quitting, [&] {
        ++told;
        stored = storedValue(u"hRuler"_s);
    });
    app->quit();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(stored, u"123,45,599,39"_s);
}

// Settings that cannot be written are told once, by a message that names the file and the
// reason, while the rulers go on working.
TEST_F(AppStartup, SettingsThatCannotBeSavedAreToldOnce)
{
    const auto unset = qScopeGuard([] { qunsetenv("LINOMET_AUTOSAVE_MS"); });
    qputenv("LINOMET_AUTOSAVE_MS", "20");
    // The configuration folder lies inside a file: it can never be made.
    QFile blocker(configDir.filePath(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", configDir.filePath(u"blocker/config"_s).toLocal8Bit());
    start();
    // A first start, as no file could be read: its help window comes forward last.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->tipsWindow()->isActiveWindow(); }));
    const auto shownMessages = [] {
        QList<QMessageBox *> shown;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *message = qobject_cast<QMessageBox *>(window);
                message && message->isVisible() && message->objectName() == u"SettingsNotSaved"_s)
                shown.append(message);
        }
        return shown;
    };
    app->hRuler()->move(123, 45);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownMessages().isEmpty(); }, 2000));
    const QMessageBox &message = *shownMessages().front();
    EXPECT_TRUE(message.informativeText().contains(
        configDir.filePath(u"blocker/config/Linomet Preferences"_s)))
        << qPrintable(message.informativeText());
    EXPECT_TRUE(message.detailedText().contains(u"cannot create the folder"_s))
        << qPrintable(message.detailedText());
    EXPECT_TRUE(app->hRuler()->isVisible());
    shownMessages().front()->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return message.isActiveWindow(); }, 1000));
    EXPECT_FALSE(app->keyListening()) << "the rulers' single keys do not act while it is in front";
    shownMessages().front()->close();

    app->hRuler()->move(124, 45);
    QTest::qWait(200);
    EXPECT_TRUE(shownMessages().isEmpty()) << "said once a run";
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"
#include "two_screens.h"

#include "dialogs/size_dialog.h"
#include "dialogs/tips_window.h"
#include "tracking/timer_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// The application on two monitors side by side: "main" at ratio 1 and "sharp" at ratio 2.
class AppScreens : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        writePrefs(
            { { "PrefsExist", "true" }, { "AppVersion", "1.0.0" }, { "GroupRulers", "false" },
                { "hRuler", "1300,100,599,39" }, { "vRuler", "20,80,39,359" } });
        start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->hRuler()->isActiveWindow(); }));
    }

    void restart()
    {
        app->saveSettings();
        app.reset();
        start();
    }

    std::array<Ruler *, 2> rulers() { return { app->hRuler(), app->vRuler() }; }
};

TEST_F(AppScreens, KeepRulersOnTopIsAStoredOptionOfBothRulers)
{
    EXPECT_FALSE(app->menu().isChecked(u"OptionsRulersOnTop"));
    EXPECT_EQ(storedValue(u"RulersOnTop"_s), u"<absent>"_s);
    for (bool on : { true, false, true }) {
        SCOPED_TRACE(on);
        app->menu().route(u"OptionsRulersOnTop");
        EXPECT_EQ(app->menu().isChecked(u"OptionsRulersOnTop"), on);
        for (Ruler *ruler : rulers())
            EXPECT_EQ(ruler->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_TRUE(app->hRuler()->isVisible());
        EXPECT_EQ(app->hRuler()->geometry(), QRect(1300, 100, 599, 39));
    }
    restart();
    EXPECT_EQ(storedValue(u"RulersOnTop"_s), u"true"_s);
    EXPECT_TRUE(app->menu().isChecked(u"OptionsRulersOnTop"));
    for (Ruler *ruler : rulers())
        EXPECT_TRUE(ruler->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(AppScreens, DevicePixelsCountOnTheSharpScreenInTheReadOutAndTheCopy)
{
    Ruler *h = app->hRuler();
    ASSERT_EQ(h->devicePixelRatioF(), 2);
    ASSERT_EQ(app->vRuler()->devicePixelRatioF(), 1);
    app->vRuler()->show();
    // On the horizontal ruler's last device column, 1197 device pixels from its zero end.
    platform->pointer
        = QPoint(h->deviceGeometry().left() + 1197, app->vRuler()->deviceGeometry().top() + 49);
    EXPECT_EQ(app->measurementText(), u"599 pixels, 50 pixels"_s);

    app->menu().route(u"OptionsDevicePixels");
    EXPECT_TRUE(app->menu().isChecked(u"OptionsDevicePixels"));
    EXPECT_EQ(app->measurementText(), u"1198 pixels, 50 pixels"_s);
    app->setShowMousePosition(true);
    app->timerWindow()->Action();
    EXPECT_EQ(h->tickView().text, u"1198"_s);

    // A ruler made after a close counts device pixels too.
    const QPointer<Ruler> closed = h;
    h->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
    EXPECT_TRUE(app->hRuler()->devicePixels());

    restart();
    EXPECT_EQ(storedValue(u"DevicePixels"_s), u"true"_s);
    EXPECT_TRUE(app->menu().isChecked(u"OptionsDevicePixels"));
    EXPECT_TRUE(app->hRuler()->devicePixels());
    EXPECT_TRUE(app->vRuler()->devicePixels());
}

// The length dialog speaks the pixels the scale counts.
TEST_F(AppScreens, TheLengthDialogCountsDevicePixelsWhereTheScaleDoes)
{
    app->menu().route(u"OptionsDevicePixels");
    const struct
    {
        Ruler *ruler;
        const char *shown;
        const char *typed;
        QRect resized;
    } cases[] = {
        { app->hRuler(), "1200", "1000", { 1300, 100, 499, 39 } },
        { app->vRuler(), "360", "300", { 20, 80, 39, 299 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ruler->title().toStdString());
        c.ruler->OpenSizeDialog();
        SizeDialog *dialog = app->sizeDialog();
        auto *field = dialog->findChild<QLineEdit *>(u"SizeField"_s);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        field->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(c.ruler->geometry(), c.resized);
    }
}

// The conversion settings speak of the monitor of the ruler in front, while it moves and when
// the other ruler comes to the front.
TEST_F(AppScreens, TheConversionPageNamesTheMonitorOfTheRulerInFront)
{
    app->showTipsPage(TipsWindow::UnitConversionTab);
    auto *inUse = app->tipsWindow()->findChild<QLabel *>(u"screenInUse"_s);
    ASSERT_TRUE(inUse);
    EXPECT_EQ(inUse->text(), u"sharp: 72 pixels per inch"_s);
    app->hRuler()->move(twoScreens::main.topLeft() + QPoint(300, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return inUse->text() == u"main: 72 pixels per inch"_s; }))
        << inUse->text().toStdString();
    app->hRuler()->move(twoScreens::sharp.topLeft() + QPoint(20, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return inUse->text() == u"sharp: 72 pixels per inch"_s; }))
        << inUse->text().toStdString();

    // The vertical ruler, on the main monitor, comes to the front.
    app->vRuler()->show();
    app->showWindow(*app->vRuler());
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->FrontMost() == app->vRuler(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return inUse->text() == u"main: 72 pixels per inch"_s; }))
        << inUse->text().toStdString();
}

TEST_F(AppScreens, TheOptionsAreOfferedWhateverIsInFront)
{
    app->menu().updateEnabling();
    for (QStringView item : { u"OptionsRulersOnTop", u"OptionsDevicePixels" }) {
        EXPECT_TRUE(app->menu().item(item)->isEnabled()) << item.toString().toStdString();
        EXPECT_TRUE(app->menu().item(item)->isCheckable());
    }
}

TEST_F(AppScreens, EachMonitorHasItsOwnMenuBarBand)
{
    TimerWindow *timer = app->timerWindow();
    timer->stop();
    platform->bands[u"sharp"_s] = 30;
    struct Case
    {
        QPoint pointer;
        bool inBand;
    };
    const Case cases[] = {
        { { 1400, 29 }, true },
        { { 1400, 30 }, false },
        { { 100, 10 }, false }, // the main monitor has no panel
        { { 2559, 0 }, true },
        { { 1279, 0 }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x() << ", " << c.pointer.y());
        QCursor::setPos(c.pointer);
        timer->Action();
        EXPECT_EQ(timer->MouseIsInMenuBar(), c.inBand);
    }
}

// The tray's own menu is tested on a real X server with a tray; here none can ever appear.
TEST_F(AppScreens, NoTrayNoTrayIcon)
{
    // The icon comes a moment after the rulers; give it that moment.
    EXPECT_FALSE(QTest::qWaitFor([&] { return app->trayIcon() != nullptr; }, 1000));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The length and transparency dialogs and the unit converter inside the application: their
// openers, the commands they claim, and what the application counts and saves of them.

#include "app_fixture.h"

#include "dialogs/alpha_dialog.h"
#include "dialogs/size_dialog.h"
#include "dialogs/tips_window.h"
#include "dialogs/unit_converter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the dialogs and the converter through the running application: a test starts from known
// settings, opens a window by shortcut or menu route, and checks the rulers, the menu and the
// stored settings afterwards. Activation arrives through the event loop, so the helpers wait for a
// window to be in front before a test types to it or routes a command. A failed ASSERT in a helper
// ends only that helper, and the test body runs on.
class ToolsInTheApp : public AppFixture
{
protected:
    // The horizontal ruler in front, ungrouped, at 90 percent, the vertical one at 50.
    void startAsUsual()
    {
        // Written before start(), which reads them. The stored version matches the running one, so
        // no help window comes up to take the front from the ruler. The two alphas differ so that
        // a test can tell which ruler a value came from.
        writePrefs(
            { { "PrefsExist", "true" }, { "AppVersion", "1.0.0" }, { "GroupRulers", "false" },
                { "hRuler", "60,40,599,39" }, { "hAlpha", "90" }, { "vAlpha", "50" } });
        start();
        ASSERT_TRUE(inFront(app->hRuler()));
    }
    // The user brings the ruler forward again, as a click on it does.
    void backTo(Ruler *ruler)
    {
        app->showWindow(*ruler);
        ASSERT_TRUE(inFront(ruler));
    }
    // Returns a bool so that callers can put it in their own ASSERT_TRUE; a null window fails at
    // once instead of waiting.
    static bool inFront(QWidget *window)
    {
        return window && QTest::qWaitFor([&] { return window->isActiveWindow(); });
    }
    // A shortcut typed to the window in front, as the window system delivers it.
    static void type(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The key goes to the native window, which exists only once the widget has been shown, so
        // call this after inFront().
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
};

TEST_F(ToolsInTheApp, CtrlLOpensTheLengthDialogForTheFrontRulerAndOkResizesIt)
{
    startAsUsual();
    type(app->hRuler(), Qt::Key_L, Qt::ControlModifier);
    SizeDialog *dialog = app->sizeDialog();
    ASSERT_TRUE(inFront(dialog));
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    EXPECT_EQ(dialog->RulerToSize(), app->hRuler());
    auto *field = dialog->findChild<QLineEdit *>(u"SizeField"_s);
    // The stored width 599 reads as a length of 600. The whole text is selected, so the 300 typed
    // below replaces it instead of being added to it.
    EXPECT_EQ(field->selectedText(), u"600"_s);
    EXPECT_FALSE(app->keyListening());

    app->hideWindow(*app->hRuler());
    EXPECT_TRUE(app->anyWindowVisible()) << "the dialog counts as one of our windows";
    app->showWindow(*app->hRuler());
    ASSERT_TRUE(inFront(dialog)) << "modal: it stays in front";
    QTest::keyClicks(field, u"300"_s);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    // The length 300 becomes the width 299, one less, just as 600 stood for 599; position and
    // height stay.
    EXPECT_EQ(app->hRuler()->geometry(), QRect(60, 40, 299, 39));
    EXPECT_TRUE(app->keyListening());
    EXPECT_EQ(app->sizeDialog(), dialog) << "one dialog, only hidden";
}

// With the transparency dialog in front, Group Rulers toggles grouping exactly once, and the
// rulers grouped just now both take the dialog's value.
TEST_F(ToolsInTheApp, GroupRulersInFrontOfTheTransparencyDialogTogglesOnce)
{
    startAsUsual();
    type(app->hRuler(), Qt::Key_K, Qt::ControlModifier);
    AlphaDialog *dialog = app->alphaDialog();
    ASSERT_TRUE(inFront(dialog));
    EXPECT_EQ(dialog->RulerToChange(), app->hRuler());
    EXPECT_EQ(dialog->findChild<QSlider *>(u"AlphaSlider"_s)->value(), 90);
    EXPECT_FALSE(app->keyListening());

    // Toggling twice would leave the rulers ungrouped again, which the menu check below would
    // catch.
    type(dialog, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(app->menu().isChecked(u"OptionsGroupRulers"));
    EXPECT_EQ(app->hRuler()->alpha(), 90);
    // This ruler started at 50, so 90 shows that grouping passed the value on.
    EXPECT_EQ(app->vRuler()->alpha(), 90);
    type(dialog, Qt::Key_4);
    EXPECT_EQ(app->hRuler()->alpha(), 40);
    EXPECT_EQ(app->vRuler()->alpha(), 40);
}

TEST_F(ToolsInTheApp, TheTransparencyDialogsCloseButtonClosesItAndTheNextOpeningStartsAfresh)
{
    startAsUsual();
    app->rulers().setGrouped(true);
    app->menu().route(u"RulerTransparency");
    // A QPointer turns null when the dialog is deleted, which the wait after close() relies on; a
    // plain pointer would dangle.
    const QPointer<AlphaDialog> first = app->alphaDialog();
    ASSERT_TRUE(inFront(first));
    EXPECT_EQ(app->vRuler()->alpha(), 90) << "grouped: the opening value went to both";
    first->close();
    EXPECT_TRUE(app->keyListening());
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    // Changed while no dialog is open: the next one must show 30, not the 90 the first one opened
    // with.
    app->hRuler()->SetAlpha(30);
    backTo(app->hRuler());
    app->menu().route(u"RulerTransparency");
    ASSERT_TRUE(inFront(app->alphaDialog()));
    EXPECT_EQ(app->alphaDialog()->findChild<QSlider *>(u"AlphaSlider"_s)->value(), 30);
    EXPECT_EQ(app->vRuler()->alpha(), 30);
}

TEST_F(ToolsInTheApp, TheUnitsMenuOffersTheConverterWhicheverWindowIsInFront)
{
    startAsUsual();
    app->menu().updateEnabling();
    EXPECT_TRUE(app->menu().item(u"UnitsUnitConverter")->isEnabled());
    EXPECT_TRUE(app->menu().item(u"UnitsUnitConverter")->shortcut().isEmpty());
    app->menu().route(u"UnitsUnitConverter");
    UnitConverter *converter = app->unitConverter();
    ASSERT_TRUE(inFront(converter));
    EXPECT_FALSE(app->keyListening());
    // The enabling is worked out anew because the window in front has changed: closing applies to
    // the converter, while changing a length needs a ruler.
    app->menu().updateEnabling();
    EXPECT_TRUE(app->menu().item(u"UnitsUnitConverter")->isEnabled());
    EXPECT_TRUE(app->menu().item(u"RulerClose")->isEnabled());
    EXPECT_FALSE(app->menu().item(u"RulerChangeLength")->isEnabled());

    converter->findChild<QPushButton *>(u"ButtonConverterSettings"_s)->click();
    ASSERT_TRUE(inFront(app->tipsWindow()));
    EXPECT_EQ(app->tipsWindow()->currentPage(), TipsWindow::UnitConversionTab);
}

TEST_F(ToolsInTheApp, CloseWindowClosesTheConverterAndItsPlaceIsSavedAndCountedAsVisible)
{
    startAsUsual();
    app->menu().route(u"UnitsUnitConverter");
    const QPointer<UnitConverter> converter = app->unitConverter();
    ASSERT_TRUE(inFront(converter));
    app->hideWindow(*app->hRuler());
    EXPECT_TRUE(app->anyWindowVisible());
    converter->move(250, 150);
    // Read back rather than assumed, since a window manager may adjust the requested position.
    const QRect place = converter->geometry();
    app->quit();
    EXPECT_EQ(storedValue(u"UnitConverter"_s), u"%1,%2,376,90"_s.arg(place.x()).arg(place.y()));
}

TEST_F(ToolsInTheApp, ANewConverterOpensWhereTheLastOneWasClosed)
{
    startAsUsual();
    app->menu().route(u"UnitsUnitConverter");
    const QPointer<UnitConverter> first = app->unitConverter();
    ASSERT_TRUE(inFront(first));
    first->move(250, 150);
    // Taken before the close, because the window is deleted soon after it.
    const QRect place = first->geometry();
    app->menu().route(u"RulerClose");
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    EXPECT_TRUE(app->keyListening());
    backTo(app->hRuler());
    app->menu().route(u"UnitsUnitConverter");
    ASSERT_TRUE(inFront(app->unitConverter()));
    EXPECT_EQ(app->unitConverter()->geometry(), place);
    EXPECT_TRUE(app->hRuler()->isVisible()) << "Close Window went to the converter only";
}

TEST_F(ToolsInTheApp, GroupingFromTheHelpWindowLeavesItInFront)
{
    startAsUsual();
    app->vRuler()->show();
    app->showTipsPage(TipsWindow::ShortcutsTab);
    ASSERT_TRUE(inFront(app->tipsWindow()));
    app->menu().route(u"OptionsGroupRulers");
    ASSERT_TRUE(app->rulers().grouped());
    // Gives any delayed activation time to happen; checked at once, the help window could still be
    // in front only because nothing had run yet.
    QTest::qWait(300);
    EXPECT_TRUE(app->tipsWindow()->isActiveWindow());
    EXPECT_FALSE(app->rulers().handingOver());
}

} // namespace

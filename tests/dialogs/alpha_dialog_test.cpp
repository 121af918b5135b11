// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_fixture.h"
#include "dialogs/alpha_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

using namespace Qt::Literals::StringLiterals;

namespace {

// Counts the application's own handling of the commands that reach it.
class ApplicationCommands final : public MenuTarget
{
public:
    // Records the command and returns false, so the list shows what got past the dialog to the
    // application's target.
    bool handleMenu(QStringView item) override
    {
        handled.append(item.toString());
        return false;
    }
    void enableMenuItems(Menu &) override { }

    QStringList handled;
};

class AlphaDialogTest : public DialogFixture
{
protected:
    // Opened as a ruler's transparency command opens it.
    void openFrom(Ruler &ruler)
    {
        // The ruler must be set before the activation, because it is the activation that moves the
        // slider to that ruler's value. A failed ASSERT in this helper ends the helper but not the
        // test that called it.
        ASSERT_TRUE(somethingElseInFront()); // the ruler whose command opens it
        dialog.setRulerToChange(&ruler);
        ASSERT_TRUE(activated(dialog));
    }
    QSlider *slider() const { return dialog.findChild<QSlider *>(u"AlphaSlider"_s); }
    QString alphaText() const { return dialog.findChild<QLabel *>(u"AlphaText"_s)->text(); }
    // Moves the slider as a drag does, through its position with continuous reporting.
    void dragTo(int value)
    {
        // With tracking on, the value already follows the position while the slider is held down,
        // so the ruler changes during the drag and not just at the release.
        slider()->setSliderDown(true);
        slider()->setSliderPosition(value);
        slider()->setSliderDown(false);
    }
    // The horizontal ruler comes first and the vertical one second, in all comparisons below.
    std::pair<int, int> alphas() { return { h().alpha(), v().alpha() }; }

    // One dialog serves a whole test and is hidden and activated again, so tests can see what it
    // carries over from one opening to the next.
    AlphaDialog dialog { host, host.rulers.pair };
};

TEST_F(AlphaDialogTest, IsAFixedModalDialogWithASliderFromTenToAHundred)
{
    EXPECT_EQ(dialog.windowTitle(), u"Change Ruler Transparency"_s);
    EXPECT_EQ(dialog.size(), QSize(276, 156));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "not resizable";
    EXPECT_TRUE(dialog.isModal());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(slider()->minimum(), 10);
    EXPECT_EQ(slider()->maximum(), 100);
    // Before any ruler has been set the slider stands at its maximum, which the grouped test below
    // relies on.
    EXPECT_EQ(slider()->value(), 100);
    EXPECT_TRUE(slider()->hasTracking());
    EXPECT_EQ(alphaText(), u"100% "_s);
    EXPECT_TRUE(dialog.findChild<QPushButton *>(u"PushButton1"_s)->isDefault());
    // The places are relative to the dialog's top-left corner, as x, y, width and height.
    const std::pair<const char *, QRect> places[] = {
        { "StaticText2", { 20, 14, 200, 20 } },
        { "AlphaText", { 199, 14, 60, 20 } },
        { "AlphaSlider", { 20, 38, 236, 16 } },
        { "StaticText1", { 16, 66, 240, 40 } },
        { "PushButton1", { 104, 118, 69, 20 } },
    };
    for (const auto &[name, place] : places) {
        auto *control = dialog.findChild<QWidget *>(QLatin1StringView(name));
        ASSERT_TRUE(control) << name;
        EXPECT_EQ(control->geometry(), place) << name;
    }
}

TEST_F(AlphaDialogTest, UngroupedTheSliderStartsAtTheOpeningRulerAndChangesOnlyIt)
{
    setGrouped(false);
    h().SetAlpha(90);
    // Different from the other ruler's 90, so that a write to the wrong ruler would show.
    v().SetAlpha(70);
    openFrom(h());
    EXPECT_EQ(slider()->value(), 90);
    EXPECT_EQ(alphaText(), u"90% "_s);
    dragTo(40);
    EXPECT_EQ(alphas(), std::pair(40, 70));
    EXPECT_EQ(alphaText(), u"40% "_s);
    EXPECT_DOUBLE_EQ(h().windowOpacity(), 0.4);
    EXPECT_EQ(dialog.alpha(), 40);
}

TEST_F(AlphaDialogTest, GroupedOpeningMovesTheSliderAndSetsBothRulers)
{
    setGrouped(true);
    h().SetAlpha(90);
    v().SetAlpha(50);
    // Makes sure that the 50 found after opening comes from the opening and was not there before.
    ASSERT_EQ(slider()->value(), 100);
    openFrom(v());
    EXPECT_EQ(slider()->value(), 50);
    // Opening alone has already brought the partner from 90 to 50: when grouped, both rulers take
    // the opener's value before any key or drag.
    EXPECT_EQ(alphas(), std::pair(50, 50));
    QTest::keyClick(slider(), Qt::Key_3);
    EXPECT_EQ(alphas(), std::pair(30, 30));
    EXPECT_EQ(alphaText(), u"30% "_s);
}

TEST_F(AlphaDialogTest, EveryActivationReadsTheOpeningRulerAgain)
{
    setGrouped(false);
    h().SetAlpha(90);
    v().SetAlpha(60);
    openFrom(h());
    // This hides the dialog without destroying it, so the second opening has to replace the slider
    // value of 90 left by the first.
    dialog.reject();
    openFrom(v());
    EXPECT_EQ(slider()->value(), 60);
    EXPECT_EQ(alphas(), std::pair(90, 60));
}

// 1 to 9 give tens of percent, 0 gives 100; no other key moves the slider, and no key is
// swallowed.
TEST_F(AlphaDialogTest, DigitKeysSetTheSliderInTensOfPercent)
{
    struct Case
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int value;
    };
    // Keys that must do nothing expect 20, the value set before each press. The digit 2 is not
    // among the cases, as its effect could not be told from no effect.
    const Case cases[] = {
        { "0", Qt::Key_0, {}, 100 },
        { "1", Qt::Key_1, {}, 10 },
        { "5", Qt::Key_5, {}, 50 },
        { "9", Qt::Key_9, {}, 90 },
        { "keypad 7", Qt::Key_7, Qt::KeypadModifier, 70 },
        { "a", Qt::Key_A, {}, 20 },
        { "space", Qt::Key_Space, {}, 20 },
        { "percent", Qt::Key_Percent, Qt::ShiftModifier, 20 },
        { "ctrl+5", Qt::Key_5, Qt::ControlModifier, 20 },
        { "alt+5", Qt::Key_5, Qt::AltModifier, 20 },
    };
    setGrouped(false);
    h().SetAlpha(20);
    openFrom(h());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        slider()->setValue(20);
        // The event is built here rather than sent with keyClick, so that its accepted flag can be
        // read afterwards. It starts out accepted, so the final check shows that the key was
        // passed on.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(slider(), &press);
        EXPECT_EQ(slider()->value(), c.value);
        EXPECT_EQ(h().alpha(), c.value);
        EXPECT_FALSE(press.isAccepted()) << "no key is swallowed";
    }
}

TEST_F(AlphaDialogTest, OkReturnEnterAndEscapeOnlyHideIt)
{
    const std::pair<const char *, std::function<void()>> ways[] = {
        { "OK", [&] { dialog.findChild<QPushButton *>(u"PushButton1"_s)->click(); } },
        { "Return", [&] { QTest::keyClick(slider(), Qt::Key_Return); } },
        { "Enter", [&] { QTest::keyClick(slider(), Qt::Key_Enter); } },
        { "Escape", [&] { QTest::keyClick(slider(), Qt::Key_Escape); } },
    };
    setGrouped(false);
    for (const auto &[way, dismiss] : ways) {
        SCOPED_TRACE(way);
        // Without this reset the 40 from the round before would still be there and the last check
        // would prove nothing.
        h().SetAlpha(90);
        openFrom(h());
        QTest::keyClick(slider(), Qt::Key_4);
        dismiss();
        EXPECT_FALSE(dialog.isVisible());
        // The slider changes the ruler at once, so Escape does not bring back the 90 either.
        EXPECT_EQ(h().alpha(), 40) << "nothing to cancel";
    }
}

// The dialog claims Group Rulers while it is in front: grouping toggles once, and rulers
// grouped just now both take the dialog's value.
TEST_F(AlphaDialogTest, GroupRulersInFrontOfTheDialogGroupsOnceAndSharesTheValue)
{
    ApplicationCommands application;
    // The menu outlives this local target, so the target is taken out again at the end of the
    // test.
    host.menu().setApplicationTarget(&application);
    setGrouped(false);
    h().SetAlpha(80);
    v().SetAlpha(30);
    openFrom(h());
    host.menu().updateEnabling();
    EXPECT_TRUE(host.menu().item(u"OptionsGroupRulers")->isEnabled());
    QTest::keyClick(slider(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(host.menu().isChecked(u"OptionsGroupRulers"));
    // The partner takes the dialog's 80 in place of its own 30 at the moment of grouping, without
    // the slider moving.
    EXPECT_EQ(alphas(), std::pair(80, 80));
    // If this handler ran as well, the one key press could toggle the grouping twice and leave it
    // as it was.
    EXPECT_TRUE(application.handled.isEmpty()) << "the application's handler does not run";

    // Ungrouping leaves the partner at the shared value; from here on only the opener changes.
    host.menu().route(u"OptionsGroupRulers");
    EXPECT_FALSE(host.menu().isChecked(u"OptionsGroupRulers"));
    QTest::keyClick(slider(), Qt::Key_6);
    EXPECT_EQ(alphas(), std::pair(60, 80));
    EXPECT_FALSE(dialog.handleMenu(u"RulerClose")) << "other commands pass on";
    host.menu().setApplicationTarget(nullptr);
}

TEST_F(AlphaDialogTest, ARulerClosedMeanwhileIsLeftAlone)
{
    setGrouped(true);
    openFrom(v());
    // The dialog still has this ruler as its opener. The key press below must therefore move the
    // slider without reaching for the destroyed ruler.
    delete host.rulers.v.data();
    QTest::keyClick(slider(), Qt::Key_2);
    EXPECT_EQ(slider()->value(), 20);
    // Although the rulers were grouped, the surviving one does not take the 20.
    EXPECT_EQ(h().alpha(), 90) << "the ruler that opened it is gone";
}

} // namespace

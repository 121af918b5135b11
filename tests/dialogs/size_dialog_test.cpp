// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_fixture.h"
#include "dialogs/size_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the ruler length dialog through its real widgets and checks what it does to the ruler
// behind it. openFor hands over length, unit and target ruler, runs init and waits for activation;
// typeAndOk then replaces the text and clicks OK, and the tests read the outcome off the ruler.
// The two lengths differ by one: a window side of 599 is shown as 600, and a typed 600 gives 599
// again. One dialog object serves a whole test, so the loops set the ruler up afresh for each row.
class SizeDialogTest : public DialogFixture
{
protected:
    // Opened as a ruler opens it: its length plus one and its unit, then init.
    void openFor(Ruler &ruler, const QString &units = u"pixels"_s)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, and it compiles
        // only because the helper returns void.
        ASSERT_TRUE(somethingElseInFront()); // the ruler whose command opens it
        dialog.setRulerLength(ruler.length() + 1.0);
        dialog.setUnits(units);
        dialog.setRulerToSize(&ruler);
        dialog.init();
        // The focus widget is null until a window of the application is active, so the focus
        // checks and the typing need this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QLineEdit *field() const { return dialog.findChild<QLineEdit *>(u"SizeField"_s); }
    QPushButton *button(const QString &name) const { return dialog.findChild<QPushButton *>(name); }
    // Types over the selected length and presses OK.
    void typeAndOk(const QString &text)
    {
        // Selecting and deleting first matters for empty text: keyClicks then sends nothing, and
        // without the Backspace the old length would stay in the field and be applied.
        field()->selectAll();
        QTest::keyClick(field(), Qt::Key_Backspace);
        QTest::keyClicks(field(), text);
        button(u"SizeButton"_s)->click();
    }

    // Built from the fixture's host, which as a base class member exists before the dialog and is
    // destroyed after it.
    SizeDialog dialog { host };
};

TEST_F(SizeDialogTest, IsAFixedModalDialogWithItsControlsWhereDesigned)
{
    EXPECT_EQ(dialog.windowTitle(), u"Change Ruler Length"_s);
    EXPECT_EQ(dialog.size(), QSize(292, 93));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "not resizable";
    EXPECT_TRUE(dialog.isModal());
    // Only the title bar button is absent; the dialog can still be closed by code, as later tests
    // do.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    const std::pair<const char *, QRect> places[] = {
        { "EnterLabel", { 15, 14, 150, 20 } },
        { "SizeField", { 168, 13, 60, 22 } },
        { "UnitLabel", { 237, 14, 60, 20 } },
        { "CancelButton", { 126, 52, 69, 20 } },
        { "SizeButton", { 207, 52, 69, 20 } },
    };
    for (const auto &[name, place] : places) {
        auto *control = dialog.findChild<QWidget *>(QLatin1StringView(name));
        // Stops at a missing control, since the next line would go through a null pointer.
        ASSERT_TRUE(control) << name;
        EXPECT_EQ(control->geometry(), place) << name;
    }
    // The default button is the one Return presses while the focus is in the field.
    EXPECT_TRUE(button(u"SizeButton"_s)->isDefault());
    EXPECT_FALSE(button(u"CancelButton"_s)->isDefault());
}

// The field shows the length in the ruler's unit, all selected, and the label names the unit.
TEST_F(SizeDialogTest, InitShowsTheLengthInTheRulersUnitSelected)
{
    struct Case
    {
        Orientation orientation;
        int side;
        const char *units;
        double ppi;
        QString shown;
    };
    // The shown number is the side plus one, converted at the row's pixels per inch. At 72, 360
    // pixels are 5 inches or 30 picas, and 600 pixels are 8.333 inches; at 96 the same 600 are
    // 6.25 inches. 5000 pixels at 72 are 416 picas of 12 points and 8 points over, hence 416p8.
    const Case cases[] = {
        { Orientation::Horizontal, 599, "pixels", 72, u"600"_s },
        { Orientation::Vertical, 359, "pixels", 72, u"360"_s },
        { Orientation::Vertical, 359, "picas", 72, u"30p0"_s },
        { Orientation::Horizontal, 599, "inches", 72, u"8.333"_s },
        { Orientation::Horizontal, 599, "inches", 96, u"6.25"_s },
        { Orientation::Horizontal, 599, "cm", 72, u"21.167"_s },
        { Orientation::Horizontal, 4999, "picas", 72, u"416p8"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.units) + " at " + std::to_string(c.side));
        // Must be set before openFor, because the length is converted while the dialog opens. The
        // value stays in the host, so a row can't rely on a default.
        host.ppiValue = c.ppi;
        Ruler &ruler = c.orientation == Orientation::Horizontal ? h() : v();
        ruler.resize(ruler.design().withLength(ruler.size(), c.side));
        openFor(ruler, QLatin1StringView(c.units));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(field()->text(), c.shown);
        EXPECT_EQ(field()->selectedText(), c.shown);
        EXPECT_EQ(dialog.findChild<QLabel *>(u"UnitLabel"_s)->text(), QLatin1StringView(c.units));
        EXPECT_EQ(QApplication::focusWidget(), field());
        // Dismisses the dialog so that the next row opens it anew with another ruler or unit.
        dialog.reject();
    }
}

TEST_F(SizeDialogTest, AnUnknownUnitLeavesTheFieldAsItWas)
{
    // A first opening in pixels puts 600 in the field. It ends with reject and not close, because
    // close would empty the field and leave nothing to compare.
    openFor(h());
    dialog.reject();
    openFor(h(), u"furlongs"_s);
    EXPECT_EQ(field()->text(), u"600"_s);
    EXPECT_EQ(field()->selectedText(), u"600"_s);
    typeAndOk(u"300"_s);
    // Zero pixels less one is -1, which is pinned to the lower limit of 199.
    EXPECT_EQ(h().width(), 199) << "an unknown unit converts to 0 pixels";
}

// OK converts the typed text to pixels in the ruler's unit, drops the fraction, takes one off
// for the window side and pins it to the ruler's limits. Nothing is reported, whatever the text.
TEST_F(SizeDialogTest, OkAppliesTheTypedLengthWithinTheLimits)
{
    struct Case
    {
        Orientation orientation;
        const char *units;
        QString typed;
        int side;
    };
    // At 72 pixels per inch, 8.333 inches are 599.976 pixels, cut to 599, so the side is 598; 10
    // cm are 283.46, giving 282. In picas, 40p6 is 40 times 12 plus 6, or 486, giving 485. Reading
    // stops at the first character that doesn't fit: 8p4 in inches counts as 8 and gives 575, and
    // 2,5 cm counts as 2, which falls below the limit. Text without a number ends at 199.
    const Case cases[] = {
        { Orientation::Horizontal, "pixels", u"600"_s, 599 },
        { Orientation::Horizontal, "pixels", u"300"_s, 299 },
        { Orientation::Horizontal, "pixels", u"700.9"_s, 699 },
        { Orientation::Horizontal, "pixels", u"  450"_s, 449 },
        { Orientation::Horizontal, "pixels", u"450abc"_s, 449 },
        { Orientation::Horizontal, "pixels", u"200"_s, 199 },
        { Orientation::Horizontal, "pixels", u"5000"_s, 4999 },
        { Orientation::Horizontal, "pixels", u"100"_s, 199 },
        { Orientation::Horizontal, "pixels", u"10000"_s, 4999 },
        { Orientation::Horizontal, "pixels", u"abc"_s, 199 },
        { Orientation::Horizontal, "pixels", QString(), 199 },
        { Orientation::Horizontal, "pixels", u"-500"_s, 199 },
        { Orientation::Horizontal, "pixels", u"-99999999999999999999"_s, 199 },
        { Orientation::Horizontal, "pixels", u"1e400"_s, 199 },
        { Orientation::Horizontal, "pixels", QString(400, u'9'), 4999 },
        { Orientation::Horizontal, "inches", u"8.333"_s, 598 },
        { Orientation::Horizontal, "inches", u"5"_s, 359 },
        { Orientation::Horizontal, "inches", u"8p4"_s, 575 },
        { Orientation::Horizontal, "cm", u"10"_s, 282 },
        { Orientation::Horizontal, "cm", u"2,5"_s, 199 },
        { Orientation::Vertical, "picas", u"40p6"_s, 485 },
        { Orientation::Vertical, "picas", u"30"_s, 359 },
        { Orientation::Vertical, "picas", u"p300"_s, 299 },
        { Orientation::Vertical, "picas", u"-40p6"_s, 199 },
        { Orientation::Vertical, "pixels", u"1000"_s, 999 },
        { Orientation::Vertical, "pixels", u"0"_s, 199 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.units) + " \"" + c.typed.left(20).toStdString() + '"');
        Ruler &ruler = c.orientation == Orientation::Horizontal ? h() : v();
        // The previous row left the ruler at another length, so it goes back to its designed size,
        // at a known place for the position check below.
        ruler.setGeometry(QRect(QPoint(70, 50), ruler.design().designSize));
        openFor(ruler, QLatin1StringView(c.units));
        typeAndOk(c.typed);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(ruler.length(), c.side);
        EXPECT_EQ(ruler.pos(), QPoint(70, 50)) << "grows and shrinks at its far end";
        EXPECT_EQ(ruler.size(), ruler.design().withLength(ruler.design().designSize, c.side));
    }
}

TEST_F(SizeDialogTest, ReturnAndEnterPressOk)
{
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        // Undoes the 320 left by the first key, so the second key has to resize the ruler itself.
        h().resize(599, 39);
        openFor(h());
        // Typed without clearing the field: this relies on init having selected the old length, so
        // that 321 replaces 600 instead of being added to it.
        QTest::keyClicks(field(), u"321"_s);
        QTest::keyClick(field(), key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(h().width(), 320);
    }
}

TEST_F(SizeDialogTest, CancelEscapeAndClosingLeaveTheRulerAsItWas)
{
    const std::pair<const char *, std::function<void()>> ways[] = {
        { "Cancel", [&] { button(u"CancelButton"_s)->click(); } },
        { "Escape", [&] { QTest::keyClick(field(), Qt::Key_Escape); } },
        { "close", [&] { dialog.close(); } },
    };
    for (const auto &[way, dismiss] : ways) {
        SCOPED_TRACE(way);
        h().resize(599, 39);
        openFor(h());
        // Gives the dialog a changed value to throw away; had it been applied, the width would be
        // 299.
        QTest::keyClicks(field(), u"300"_s);
        dismiss();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(h().width(), 599);
    }
}

TEST_F(SizeDialogTest, ClosingEmptiesTheFieldAndTheNextOpeningFillsItAgain)
{
    openFor(h(), u"inches"_s);
    dialog.close();
    EXPECT_EQ(field()->text(), QString());
    openFor(h(), u"inches"_s);
    EXPECT_EQ(field()->text(), u"8.333"_s);
}

TEST_F(SizeDialogTest, OkResizesTheRulerThatOpenedTheDialog)
{
    openFor(v());
    typeAndOk(u"500"_s);
    EXPECT_EQ(v().height(), 499);
    EXPECT_EQ(h().width(), 599);
}

TEST_F(SizeDialogTest, ARulerClosedMeanwhileLeavesOkNothingToResize)
{
    openFor(*host.rulers.h);
    // Deletes the target while the dialog is open. OK must notice this before it touches the
    // ruler, and must still close the dialog. h() has nothing to return from here on.
    delete host.rulers.h.data();
    typeAndOk(u"300"_s);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SizeDialogTest, TheFieldTakesNoLineBreak)
{
    openFor(h());
    // Each line break character becomes one space, so the pair \r\n leaves two spaces before the
    // 5.
    QGuiApplication::clipboard()->setText(u"300\n400\r\n5"_s);
    field()->selectAll();
    field()->paste();
    EXPECT_EQ(field()->text(), u"300 400  5"_s);
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(h().width(), 299) << "the number before the break counts";

    openFor(h());
    // The paragraph separator is replaced too, and also when the text is set by code and not
    // pasted.
    field()->setText(u"400\u2029"_s);
    EXPECT_EQ(field()->text(), u"400 "_s);
}

} // namespace

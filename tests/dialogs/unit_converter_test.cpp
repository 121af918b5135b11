// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_fixture.h"
#include "dialogs/tips_window.h"
#include "dialogs/unit_converter.h"
#include "prefs/easy_prefs.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

// Exercises the unit converter window: what it shows at first, what its conversions give, what
// triggers them, and what it stores on closing. The constructor opens the window without showing
// it; show() brings it to the front, type() and choose() fill it in, and result() reads the
// outcome. Typing leaves the result alone, while choosing a different unit converts at once, so
// the order of these calls matters. The accessors look the controls up anew, so they keep working
// after a test has replaced the window.
class UnitConverterTest : public DialogFixture
{
protected:
    // Member initialisers run before this body, so the converter already exists here.
    UnitConverterTest() { converter->Open(); }

    void show() { ASSERT_TRUE(activated(*converter)); }
    QLineEdit *amount() const { return converter->findChild<QLineEdit *>(u"AmountField"_s); }
    QComboBox *unit(const QString &name) const { return converter->findChild<QComboBox *>(name); }
    QLineEdit *resultField() const { return converter->findChild<QLineEdit *>(u"ResultField"_s); }
    QString result() const { return resultField()->text(); }
    QPushButton *button(const QString &name) const
    {
        return converter->findChild<QPushButton *>(name);
    }
    // Types over the selected amount, as a user does after a conversion.
    void type(const QString &text)
    {
        amount()->selectAll();
        QTest::keyClicks(amount(), text);
    }
    void choose(const QString &from, const QString &to)
    {
        // Choosing the unit that is already set changes nothing and so converts nothing. A real
        // change converts whatever amount is in the field at that moment.
        unit(u"FromUnit"_s)->setCurrentText(from);
        unit(u"ToUnit"_s)->setCurrentText(to);
    }

    // Held by pointer so that a test can close this window and put a new one in its place.
    std::unique_ptr<UnitConverter> converter = std::make_unique<UnitConverter>(host);
};

TEST_F(UnitConverterTest, IsAFixedWindowWithItsControlsWhereDesigned)
{
    EXPECT_EQ(converter->windowTitle(), u"Unit Converter"_s);
    EXPECT_EQ(converter->size(), QSize(376, 90));
    EXPECT_EQ(converter->minimumSize(), converter->maximumSize()) << "not resizable";
    EXPECT_FALSE(converter->isModal());
    EXPECT_TRUE(converter->windowFlags() & Qt::WindowCloseButtonHint);
    const std::pair<const char *, QRect> places[] = {
        { "AmountField", { 20, 14, 60, 22 } },
        { "FromUnit", { 92, 15, 80, 20 } },
        { "ResultField", { 206, 15, 60, 20 } },
        { "ToUnit", { 278, 15, 80, 20 } },
        { "ButtonConverterSettings", { 20, 51, 155, 20 } },
        { "ButtonConvert", { 270, 51, 90, 20 } },
    };
    for (const auto &[name, place] : places) {
        auto *control = converter->findChild<QWidget *>(QLatin1StringView(name));
        ASSERT_TRUE(control) << name;
        EXPECT_EQ(control->geometry(), place) << name;
    }
    // Both menus hold the same units in the same order. The trigger test below relies on it when
    // it picks row 1, inches.
    for (const QString &name : { u"FromUnit"_s, u"ToUnit"_s }) {
        QStringList rows;
        for (int row = 0; row < unit(name)->count(); ++row)
            rows << unit(name)->itemText(row);
        EXPECT_EQ(rows, QStringList({ u"pixels"_s, u"inches"_s, u"picas"_s, u"cm"_s }));
    }
    EXPECT_TRUE(button(u"ButtonConvert"_s)->isDefault());
    EXPECT_EQ(button(u"ButtonConverterSettings"_s)->text(), u"Conversion Settings\u2026"_s);
}

TEST_F(UnitConverterTest, TheFirstShowingConvertsZeroPixelsToPixelsWithTheAmountSelected)
{
    show();
    EXPECT_EQ(amount()->text(), u"0"_s);
    EXPECT_EQ(amount()->selectedText(), u"0"_s);
    EXPECT_EQ(unit(u"FromUnit"_s)->currentText(), u"pixels"_s);
    EXPECT_EQ(unit(u"ToUnit"_s)->currentText(), u"pixels"_s);
    EXPECT_EQ(result(), u"0"_s);
    EXPECT_EQ(QApplication::focusWidget(), amount());
}

TEST_F(UnitConverterTest, ConvertsBetweenAnyTwoUnits)
{
    struct Case
    {
        QString amount;
        QString from;
        QString to;
        double ppi;
        QString result;
    };
    // At 72 pixels per inch a pixel is a point: 100 pixels are 8 picas of 12 points and 4 over, so
    // 8p4, and 3p6 is 36 plus 6, so 42. Fractions and negative amounts are kept, as 12.5 and -72
    // show. Text without a number counts as 0, written 0p0 in picas, and reading stops at a line
    // break.
    const Case cases[] = {
        { u"144"_s, u"pixels"_s, u"inches"_s, 72, u"2"_s },
        { u"1"_s, u"inches"_s, u"cm"_s, 72, u"2.54"_s },
        { u"6"_s, u"picas"_s, u"pixels"_s, 72, u"72"_s },
        { u"100"_s, u"pixels"_s, u"picas"_s, 72, u"8p4"_s },
        { u"3p6"_s, u"picas"_s, u"pixels"_s, 72, u"42"_s },
        { u"1"_s, u"inches"_s, u"pixels"_s, 96, u"96"_s },
        { u"12.5"_s, u"pixels"_s, u"pixels"_s, 72, u"12.5"_s },
        { u"-1"_s, u"inches"_s, u"pixels"_s, 72, u"-72"_s },
        { u"abc"_s, u"inches"_s, u"cm"_s, 72, u"0"_s },
        { u"abc"_s, u"pixels"_s, u"picas"_s, 72, u"0p0"_s },
        { u"5\n5"_s, u"pixels"_s, u"pixels"_s, 72, u"5"_s },
    };
    show();
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.amount + u' ' + c.from + u" to "_s + c.to).toStdString());
        host.ppiValue = c.ppi;
        // May already convert the previous row's amount, so the result is read only after the
        // click below, with this row's amount in place.
        choose(c.from, c.to);
        amount()->setText(c.amount);
        button(u"ButtonConvert"_s)->click();
        EXPECT_EQ(result(), c.result);
        EXPECT_EQ(amount()->selectedText(), amount()->text()) << "ready to be typed over";
    }
}

// A number wider than the designed field widens it and the window: both of its ends show
// without scrolling, and it can be selected and copied.
TEST_F(UnitConverterTest, TheResultShowsTheWholeNumberToSelectAndCopy)
{
    struct Case
    {
        QString amount;
        QString from;
        QString to;
        QString result;
    };
    // The last row is short on purpose: after three wide numbers the field and the window must
    // shrink back to their designed sizes, which is checked after the loop.
    const Case cases[] = {
        { u"1000000"_s, u"inches"_s, u"pixels"_s, u"72000000"_s },
        { u"1000000000000"_s, u"pixels"_s, u"inches"_s, u"13888888888.889"_s },
        { u"-1000000000000"_s, u"picas"_s, u"cm"_s, u"-423333333333.333"_s },
        { u"1"_s, u"inches"_s, u"pixels"_s, u"72"_s },
    };
    show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.result.toStdString());
        choose(c.from, c.to);
        amount()->setText(c.amount);
        button(u"ButtonConvert"_s)->click();
        QLineEdit *field = resultField();
        ASSERT_EQ(result(), c.result);
        EXPECT_TRUE(field->isReadOnly());
        // Neither end is scrolled out of sight: a click at either edge of the field reaches
        // the number's first or last character.
        field->setCursorPosition(0);
        field->grab(); // QLineEdit places its text when it paints
        // The position is counted in characters: 0 at the left edge, and the full length of the
        // number at the right one.
        EXPECT_EQ(field->cursorPositionAt({ 1, field->height() / 2 }), 0);
        EXPECT_EQ(
            field->cursorPositionAt({ field->width() - 2, field->height() / 2 }), c.result.size());
        const QRect toUnit = unit(u"ToUnit"_s)->geometry();
        // The field has grown to the right, so the unit menu must have moved along, and the window
        // must have widened enough to hold it.
        EXPECT_GT(toUnit.left(), field->geometry().right());
        EXPECT_TRUE(converter->rect().contains(toUnit));
        EXPECT_TRUE(converter->rect().contains(button(u"ButtonConvert"_s)->geometry()));
        EXPECT_TRUE(field->toolTip().isEmpty()) << "nothing is cut";

        field->setFocus();
        // A read-only field still takes the keys for selecting and copying, once it has the focus.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.result);
    }
    EXPECT_EQ(converter->size(), QSize(376, 90)) << "a short number fits as designed";
    EXPECT_EQ(resultField()->geometry(), QRect(206, 15, 60, 20));
}

// Typing converts only when asked; a unit change converts at once.
TEST_F(UnitConverterTest, ConvertsOnReturnEnterConvertAUnitChangeAndReactivation)
{
    const std::pair<const char *, std::function<void()>> triggers[] = {
        { "Return", [&] { QTest::keyClick(amount(), Qt::Key_Return); } },
        { "Enter", [&] { QTest::keyClick(amount(), Qt::Key_Enter); } },
        { "Return in a unit menu", [&] { QTest::keyClick(unit(u"ToUnit"_s), Qt::Key_Return); } },
        { "Convert", [&] { button(u"ButtonConvert"_s)->click(); } },
        { "from unit", [&] { unit(u"FromUnit"_s)->setCurrentIndex(1); } },
        { "to unit", [&] { unit(u"ToUnit"_s)->setCurrentIndex(1); } },
        { "reactivation",
            [&] {
                // The window must lose the front first; showing it while it is already active
                // would be no reactivation. The ASSERT ends only this lambda.
                ASSERT_TRUE(somethingElseInFront());
                show();
            } },
    };
    for (const auto &[name, trigger] : triggers) {
        SCOPED_TRACE(name);
        // The unit triggers leave inches behind, so both units go back to pixels, which makes the
        // expected 144 the same for every trigger.
        choose(u"pixels"_s, u"pixels"_s);
        show();
        type(u"144"_s);
        button(u"ButtonConvert"_s)->click();
        type(u"72"_s);
        EXPECT_EQ(result(), u"144"_s) << "typing alone does not convert";
        trigger();
        // Only a change is checked, because the results differ: most triggers give 72, while 72
        // inches give 5184 pixels and 72 pixels give 1 inch.
        EXPECT_NE(result(), u"144"_s);
        EXPECT_EQ(amount()->selectedText(), u"72"_s);
    }
}

TEST_F(UnitConverterTest, ComingBackAfterThePixelsPerInchChangedShowsTheNewResult)
{
    show();
    choose(u"inches"_s, u"pixels"_s);
    type(u"2"_s);
    QTest::keyClick(amount(), Qt::Key_Return);
    EXPECT_EQ(result(), u"144"_s);
    button(u"ButtonConverterSettings"_s)->click();
    // The window doesn't open the settings itself; it asks the host for that page of the help
    // window, and the fake host records the request.
    EXPECT_EQ(host.tipsPages, QList<int>({ TipsWindow::UnitConversionTab }));
    ASSERT_TRUE(somethingElseInFront());
    host.setPpi(96);
    show();
    // Nobody pressed Convert: coming to the front again converts the same 2 inches, now at 96
    // pixels per inch.
    EXPECT_EQ(result(), u"192"_s);
}

TEST_F(UnitConverterTest, TheKeysBelongToTheFieldsWhileItIsInFront)
{
    show();
    EXPECT_FALSE(host.keyListening());
    ASSERT_TRUE(somethingElseInFront());
    EXPECT_TRUE(host.keyListening());
    show();
    EXPECT_FALSE(host.keyListening());
    // Closed while it is active, so closing must turn key listening on again without another
    // window coming to the front.
    converter->close();
    EXPECT_TRUE(host.keyListening());
}

TEST_F(UnitConverterTest, CloseWindowClosesItAndPassesTheCommandOn)
{
    show();
    host.menu().updateEnabling();
    EXPECT_TRUE(host.menu().item(u"RulerClose")->isEnabled());
    EXPECT_FALSE(host.menu().item(u"EditCopy")->isEnabled());
    // The window closes itself but returns false, so the command stays open to other handlers.
    EXPECT_FALSE(converter->handleMenu(u"RulerClose"));
    EXPECT_FALSE(converter->isVisible());
    // Closing by the menu command stores the place just as close() does.
    EXPECT_EQ(host.prefs().GetPrefRect("UnitConverter", {}), converter->geometry());
}

// Closing stores the place; a new window opens there with the start values.
TEST_F(UnitConverterTest, ANewWindowOpensWhereTheLastOneWasClosed)
{
    show();
    choose(u"picas"_s, u"cm"_s);
    type(u"12"_s);
    converter->move(300, 200);
    // Read back after the move, as the window system may not place the window exactly where it was
    // asked to.
    const QRect closedAt = converter->geometry();
    converter->close();
    // The place is stored as text in the order left, top, width, height.
    EXPECT_EQ(host.prefs().GetPrefString("UnitConverter", {}),
        u"%1,%2,376,90"_s.arg(closedAt.x()).arg(closedAt.y()));

    converter = std::make_unique<UnitConverter>(host);
    converter->Open();
    EXPECT_EQ(converter->geometry(), closedAt);
    // Only the place is carried over; the amount 12 and the units picas and cm are gone.
    EXPECT_EQ(amount()->text(), u"0"_s);
    EXPECT_EQ(unit(u"FromUnit"_s)->currentText(), u"pixels"_s);
    EXPECT_EQ(unit(u"ToUnit"_s)->currentText(), u"pixels"_s);
}

TEST_F(UnitConverterTest, WithoutAStoredPlaceOrOneOffEveryScreenItOpensOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(converter->geometry().center(), screen.center()) << "design place";
    EXPECT_EQ(converter->size(), QSize(376, 90));

    // The stored size is wrong as well as the place. The window takes neither: it is brought onto
    // the screen and keeps its fixed size.
    host.prefs().SetPrefString("UnitConverter", u"-5000,-5000,900,900"_s);
    converter = std::make_unique<UnitConverter>(host);
    converter->Open();
    EXPECT_TRUE(screen.contains(converter->geometry())) << converter->geometry().x();
    EXPECT_EQ(converter->size(), QSize(376, 90)) << "not resizable";
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_fixture.h"
#include "dialogs/alpha_dialog.h"
#include "dialogs/size_dialog.h"
#include "dialogs/unit_converter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// One of the three windows that take the keys, opened as the application opens it.
struct Kind
{
    // Also the suffix of the parameterized test names, so it must be unique and made of letters,
    // digits and underscores.
    const char *name;
    // Returns a window that the caller owns and has to delete before the host goes away.
    std::function<QWidget *(FakeDialogHost &)> open;
};

// The order matters: the last test in this file takes the first two entries as the modal dialogs.
const Kind kinds[] = {
    { "SizeDialog",
        [](FakeDialogHost &host) -> QWidget * {
            // The length, the units and the ruler are set before init(), which here also brings
            // the window up. The other two kinds need showWindow() for that.
            auto *dialog = new SizeDialog(host);
            dialog->setRulerLength(600);
            dialog->setUnits(u"pixels"_s);
            dialog->setRulerToSize(host.rulers.h.get());
            dialog->init();
            return dialog;
        } },
    { "AlphaDialog",
        [](FakeDialogHost &host) -> QWidget * {
            auto *dialog = new AlphaDialog(host, host.rulers.pair);
            dialog->setRulerToChange(host.rulers.h.get());
            host.showWindow(*dialog);
            return dialog;
        } },
    { "UnitConverter",
        [](FakeDialogHost &host) -> QWidget * {
            auto *converter = new UnitConverter(host);
            converter->Open();
            host.showWindow(*converter);
            return converter;
        } },
};

// DialogFixture already is a test class, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second testing::Test base.
class DialogEventsTest : public DialogFixture, public testing::WithParamInterface<Kind>
{
protected:
    // The window goes before the fixture's host, which it was built on. Deleting is harmless if
    // the pointer is already null.
    void TearDown() override { delete window.data(); }

    void open()
    {
        window = GetParam().open(host);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    bool isDialog() const { return qobject_cast<QDialog *>(window.data()); }
    // The control that has the focus, which typed keys go to.
    QWidget *focused() const { return QApplication::focusWidget(); }

    // Becomes null by itself if the window is destroyed, so neither the tear-down nor a later
    // round touches a dead window.
    QPointer<QWidget> window;
};

// The polling timer's keys stay off from the activation on and come back however the window
// goes away, so that a letter or digit typed into it never acts as a global key.
TEST_P(DialogEventsTest, KeyListeningIsOffWhileItIsActiveAndBackOnHoweverItGoes)
{
    std::vector<std::pair<const char *, std::function<void()>>> ways {
        { "close", [&] { window->close(); } },
        { "Escape", [&] { QTest::keyClick(focused(), Qt::Key_Escape); } },
    };
    if (isDialog()) {
        ways.emplace_back("Return", [&] { QTest::keyClick(focused(), Qt::Key_Return); });
        for (const char *button : { "SizeButton", "CancelButton", "PushButton1" }) {
            if (auto *found = window->findChild<QPushButton *>(QLatin1StringView(button)))
                ways.emplace_back(button, [found] { found->click(); });
        }
    }
    for (const auto &[way, dismiss] : ways) {
        SCOPED_TRACE(way);
        // The first round builds the window and later ones bring the same one back, so switching
        // key listening off is also checked for a repeated activation.
        if (!window)
            open();
        else
            ASSERT_TRUE(activated(*window));
        EXPECT_FALSE(host.keyListening());
        dismiss();
        // Which result is right depends on whether the window went away. Escape leaves the
        // converter open and active, so the keys must stay off there.
        if (!window->isVisible())
            EXPECT_TRUE(host.keyListening());
        else
            EXPECT_FALSE(host.keyListening()) << "the converter is no dialog: Escape stays in it";
        // Has no effect on a window already dismissed. For the converter still open after Escape,
        // it is one more way to go, and it too must bring the keys back.
        window->hide();
        EXPECT_TRUE(host.keyListening());
    }
}

TEST_P(DialogEventsTest, ClosingItLeavesTheKeysWithTheWindowInFrontThatTookThem)
{
    open();
    QWidget settings; // the help window's settings page, come to the front meanwhile
    // Marks this plain widget as a window that takes the keys, as the three kinds are. Closing one
    // such window must not turn listening on while another is active.
    host.setTakesKeys(settings, true);
    host.showWindow(settings);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&settings));
    window->close();
    EXPECT_FALSE(host.keyListening());
}

TEST_P(DialogEventsTest, ThePointerShowsTheArrowOverItAndTheCrossHairBackAfter)
{
    open();
    // The second round shows that leaving does not switch the cross hair on regardless: it comes
    // back only when the tick marks are on.
    for (const bool ticksOn : { true, false }) {
        SCOPED_TRACE(ticksOn ? "tick marks on" : "tick marks off");
        host.menu().setChecked(u"OptionsShowMousePosition", ticksOn);
        // Switched on by hand before both the enter and the move, so that each event has to hide
        // it again on its own.
        host.crossHair = true;
        // The events are made and sent directly, so the result does not depend on where the real
        // pointer is.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), window->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(window, &enter);
        EXPECT_FALSE(host.crossHair);
        host.crossHair = true;
        QMouseEvent move(QEvent::MouseMove, QPointF(8, 8), window->mapToGlobal(QPointF(8, 8)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &move);
        EXPECT_FALSE(host.crossHair) << "moving over it";
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window, &leave);
        EXPECT_EQ(host.crossHair, ticksOn);
    }
}

// The empty prefix keeps the names short: they end in the window's name, such as /SizeDialog,
// instead of a number.
INSTANTIATE_TEST_SUITE_P(, DialogEventsTest, testing::ValuesIn(kinds),
    [](const testing::TestParamInfo<Kind> &info) { return std::string(info.param.name); });

// While either dialog is open, keys typed to a ruler window are held back, and keys typed
// into the dialog go nowhere else.
TEST_F(DialogFixture, KeysReachNoRulerWhileADialogIsOpen)
{
    h().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h()));
    // Sent to the window handle and not to the widget, so that the key takes the route on which Qt
    // holds back input for windows blocked by a modal dialog.
    QTest::keyClick(h().windowHandle(), Qt::Key_Right);
    // Without this control the empty lists below would prove nothing, as the ruler might never
    // have received keys at all.
    ASSERT_EQ(host.rulers.keys, QList<int>({ Qt::Key_Right })) << "the ruler takes keys";
    for (const Kind &kind : { kinds[0], kinds[1] }) {
        SCOPED_TRACE(kind.name);
        // Owned by the round, so the first dialog is gone before the second one opens.
        const std::unique_ptr<QWidget> dialog(kind.open(host));
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        host.rulers.keys.clear();
        for (const Qt::Key key : { Qt::Key_Right, Qt::Key_5, Qt::Key_H })
            QTest::keyClick(h().windowHandle(), key);
        EXPECT_TRUE(host.rulers.keys.isEmpty()) << "held back from the ruler";
        // The same keys again, now where the user would really type them. The dialog may use them
        // itself, but neither a ruler's key list nor the host's may grow.
        for (const Qt::Key key : { Qt::Key_Right, Qt::Key_5, Qt::Key_H })
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(host.rulers.keys.isEmpty()) << "typed into the dialog";
        EXPECT_TRUE(host.movedKeys.isEmpty()) << "typed into the dialog";
    }
}

} // namespace

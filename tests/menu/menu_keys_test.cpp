// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_target.h"
#include "menu/menu.h"
#include "qt_printers.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// One attached, active window that is the active target; no application target, so the log
// shows exactly what the window received.
class MenuKeys : public testing::Test
{
protected:
    // The window is attached and then activated, since the items' shortcuts have window context
    // and reach it only while it is active. A failed wait here is fatal, and googletest then skips
    // the test body.
    void SetUp() override
    {
        window.move(100, 100);
        menu.attachTo(&window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Listing the names alone changes no action: updateEnabling() has to run afterwards, so that
    // the menu asks the active window, which then enables each listed item.
    void enableEverything()
    {
        for (const QAction *item : allItems(menu))
            window.enables.append(item->objectName());
        menu.updateEnabling();
    }

    // Sends only the first chord of the sequence, split into key and modifiers: Ctrl+Shift+P
    // becomes Key_P with Control and Shift. That is enough as long as the items' shortcuts are
    // single chords.
    void press(const QKeySequence &shortcut)
    {
        const QKeyCombination key = shortcut[0];
        // Without a text: QTest cannot spell every key, and shortcuts match by key alone.
        QTest::sendKeyEvent(QTest::Click, &window, key.key(), QString(), key.keyboardModifiers());
    }

    // Declared before the window, which keeps its address. Members are destroyed in reverse order,
    // so the window goes first, then the menu, then the log.
    QStringList log;
    Menu menu;
    FakeWindow window { u"window"_s, &log };
};

// The log is cleared before each key press and must then hold exactly one entry, so a shortcut
// that reaches the wrong item fails, and so does one that fires twice. Items without a shortcut
// are passed over by the inner loop.
TEST_F(MenuKeys, EnabledItemsShortcutsReachRoute)
{
    enableEverything();
    for (const QAction *item : allItems(menu)) {
        for (const QKeySequence &shortcut : item->shortcuts()) {
            SCOPED_TRACE(shortcut.toString().toStdString());
            log.clear();
            press(shortcut);
            EXPECT_EQ(log, QStringList { u"window:"_s + item->objectName() });
        }
    }
}

TEST_F(MenuKeys, DisabledItemsShortcutsDoNothing)
{
    // The window's enables list is still empty here, so this leaves FileQuit as the one enabled
    // item.
    menu.updateEnabling();
    for (const QAction *item : allItems(menu)) {
        for (const QKeySequence &shortcut : item->shortcuts()) {
            SCOPED_TRACE(shortcut.toString().toStdString());
            log.clear();
            press(shortcut);
            if (item->objectName() == "FileQuit"_L1)
                EXPECT_EQ(log, QStringList { u"window:FileQuit"_s })
                    << "quitting is never disabled";
            else
                EXPECT_TRUE(log.isEmpty());
        }
    }
}

TEST_F(MenuKeys, ShortcutsOfAWindowNotAttachedDoNothing)
{
    FakeWindow other(u"other"_s, &log);
    // Filled before the window becomes active: this test never calls updateEnabling(), so the menu
    // picks up the list when the activation changes.
    for (const QAction *item : allItems(menu))
        other.enables.append(item->objectName());
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Shows that the item is enabled for this window. The empty log below therefore comes from the
    // window not being attached, not from a disabled item.
    ASSERT_TRUE(menu.item(u"EditCopy")->isEnabled());

    QTest::keyClick(&other, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(log.isEmpty());
}

// Check marks are state owned by the handlers: choosing an item must not flip its mark
// behind their back, whether it comes from the menu or from its shortcut.
TEST_F(MenuKeys, TriggeringACheckableItemLeavesItsMarkToTheHandler)
{
    enableEverything();
    const QStringList checkable { u"UnitsPixels"_s, u"UnitsInches"_s, u"UnitsPicas"_s, u"UnitsCm"_s,
        u"OptionsShowMousePosition"_s, u"OptionsGroupRulers"_s };
    bool markSeenByHandler = false;
    // Reads the mark while the command is being handled; the check after the trigger could not
    // tell whether it was wrong for a moment in between.
    window.onHandle = [&](QStringView item) { markSeenByHandler = menu.isChecked(item); };

    for (const QString &name : checkable) {
        QAction *action = menu.item(name);
        for (bool viaShortcut : { false, true }) {
            for (bool mark : { false, true }) {
                SCOPED_TRACE(QString(name + (viaShortcut ? u" shortcut "_s : u" trigger "_s)
                    + (mark ? u"checked"_s : u"unchecked"_s))
                                 .toStdString());
                // Qt toggles a checkable action before it emits triggered. With the mark set to
                // false here, Qt makes it true, and the menu must have it back at false by the
                // time the handler looks.
                menu.setChecked(name, mark);
                log.clear();
                if (viaShortcut)
                    press(action->shortcut());
                else
                    action->trigger();
                // Fatal, because without a delivered command markSeenByHandler would still hold
                // the value from the previous round.
                ASSERT_EQ(log, QStringList { u"window:"_s + name });
                EXPECT_EQ(markSeenByHandler, mark);
                EXPECT_EQ(menu.isChecked(name), mark);
            }
        }
    }
}

// Catches both ways of losing a flip. Starting from false, if Qt's own toggle stayed in place the
// handler would turn true back into false; if the menu put the old mark back after the handler,
// the result would be false too. Only a mark restored before the handler runs ends as true.
TEST_F(MenuKeys, AHandlerThatFlipsTheMarkFlipsItOnce)
{
    enableEverything();
    window.onHandle = [&](QStringView item) { menu.setChecked(item, !menu.isChecked(item)); };
    for (bool mark : { false, true }) {
        menu.setChecked(u"OptionsShowMousePosition", mark);
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(menu.isChecked(u"OptionsShowMousePosition"), !mark);
    }
}

TEST_F(MenuKeys, ContextMenuOpensOnRightClickMenuKeyAndShiftF10)
{
    struct Request
    {
        const char *label;
        std::function<void(QWidget &)> ask;
    };
    const Request requests[] = {
        { "right click",
            [](QWidget &w) {
                // Through the QWindow, as the platform delivers it: Qt turns the press into a
                // context menu request only there.
                QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, { 20, 20 });
            } },
        { "Menu key",
            [](QWidget &w) {
                QTest::sendKeyEvent(QTest::Click, &w, Qt::Key_Menu, QString(), {});
            } },
        { "Shift+F10", [](QWidget &w) { QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier); } },
    };
    QMenu *contextMenu = menu.contextMenu();
    int shown = 0;
    // Counts openings, because visibility alone cannot show that one request opened the menu
    // twice.
    QObject::connect(contextMenu, &QMenu::aboutToShow, [&] { ++shown; });

    for (const Request &request : requests) {
        SCOPED_TRACE(request.label);
        shown = 0;
        request.ask(window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return contextMenu->isVisible(); }));
        EXPECT_EQ(shown, 1);
        // The next request has to start from a closed menu, or its wait for visibility would
        // succeed at once without anything having opened.
        contextMenu->hide();
    }
}

TEST_F(MenuKeys, KeyboardContextMenuOpensAtThePointerOverTheWindowElseAtItsCorner)
{
    struct Request
    {
        const char *label;
        std::function<void(QWidget &)> ask;
    };
    const Request requests[] = {
        { "Shift+F10", [](QWidget &w) { QTest::keyClick(&w, Qt::Key_F10, Qt::ShiftModifier); } },
        // What X11 makes of the Menu key: a request at the pointer, wherever the pointer is.
        { "platform request",
            [](QWidget &w) {
                // The position is the pointer's in window coordinates and may lie outside the
                // window. For the second case it is (300, 200), and the menu is still expected at
                // the corner.
                QContextMenuEvent request(
                    QContextMenuEvent::Keyboard, w.mapFromGlobal(QCursor::pos()), QCursor::pos());
                QApplication::sendEvent(&w, &request);
            } },
    };
    struct Case
    {
        const char *label;
        QPoint pointer;
        QPoint menuAt;
    };
    const QPoint corner = window.mapToGlobal(QPoint(0, 0));
    // FakeWindow is 200 by 40, so an offset of (30, 10) is inside it and (300, 200) is outside.
    // Both points are global, as QCursor::setPos() and the menu's position are.
    const Case cases[] = {
        { "pointer over the window", corner + QPoint(30, 10), corner + QPoint(30, 10) },
        { "pointer elsewhere", corner + QPoint(300, 200), corner },
    };
    QMenu *contextMenu = menu.contextMenu();
    for (const Request &request : requests) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(request.label) + ", " + c.label);
            // Must come before the request, which reads the pointer position as it is made.
            QCursor::setPos(c.pointer);
            request.ask(window);
            ASSERT_TRUE(QTest::qWaitFor([&] { return contextMenu->isVisible(); }));
            EXPECT_EQ(contextMenu->pos(), c.menuAt);
            contextMenu->hide();
        }
    }
}

} // namespace

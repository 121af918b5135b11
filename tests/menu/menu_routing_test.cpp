// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_target.h"
#include "menu/menu.h"
#include "menu/menu_items.h"
#include "qt_printers.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks which target receives a command and which items end up enabled, mostly with fake targets
// that write to a shared log. The tests wire a Menu to an application target and to an active
// target, given by a provider or found as the active window. They then route a command, recompute
// the enabling or open a menu, and compare the log or the enabled items with what is expected.
// Where windows decide, each test waits for the activation first, since the window system reports
// it later.
struct RoutingCase
{
    const char *label;
    bool hasActive;
    bool activeClaims;
    bool hasApp;
    // The whole log in call order, so it also shows which target was asked first.
    QStringList expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoutingCase.
void PrintTo(const RoutingCase &c, std::ostream *os)
{
    *os << c.label;
}

class MenuRouting : public testing::TestWithParam<RoutingCase>
{
};

TEST_P(MenuRouting, ActiveTargetFirstThenApplicationUnlessClaimed)
{
    const RoutingCase &c = GetParam();
    QStringList log;
    // Both targets exist in every case; the flags only decide whether the menu gets to know them.
    FakeTarget app(u"app"_s, &log);
    FakeTarget active(u"active"_s, &log);
    if (c.activeClaims)
        active.claims = { u"EditCopy"_s };
    // The application claiming must not matter: nothing runs after it.
    app.claims = { u"EditCopy"_s };

    Menu menu;
    if (c.hasApp)
        menu.setApplicationTarget(&app);
    // The provider may answer null, and the command then goes straight to the application target.
    menu.setActiveTargetProvider([&]() -> MenuTarget * { return c.hasActive ? &active : nullptr; });
    menu.route(u"EditCopy");
    EXPECT_EQ(log, c.expected);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// or underscores. In ActivePasses the active target declines, so both targets are logged; in
// ActiveClaims the application never hears of the command.
INSTANTIATE_TEST_SUITE_P(Cases, MenuRouting,
    testing::Values(RoutingCase { "ActiveClaims", true, true, true, { u"active:EditCopy"_s } },
        RoutingCase {
            "ActivePasses", true, false, true, { u"active:EditCopy"_s, u"app:EditCopy"_s } },
        RoutingCase { "NoActiveTarget", false, false, true, { u"app:EditCopy"_s } },
        RoutingCase { "NoAppActivePasses", true, false, false, { u"active:EditCopy"_s } },
        RoutingCase { "NoAppNoActive", false, false, false, {} }),
    [](const testing::TestParamInfo<RoutingCase> &info) { return info.param.label; });

// A window closed by an earlier test can remain the active one until its events are processed, and
// it would change which target is found.
bool waitForNoActiveWindow()
{
    return QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; });
}

// Without a provider the active window is the active target, when it is a MenuTarget at all.
TEST(MenuDefaultTarget, ActiveWindowServesFirstWhenItIsATarget)
{
    QStringList log;
    FakeTarget app(u"app"_s, &log);
    Menu menu;
    menu.setApplicationTarget(&app);

    ASSERT_TRUE(waitForNoActiveWindow());
    menu.route(u"RulerVertical");
    EXPECT_EQ(log, QStringList { u"app:RulerVertical"_s }) << "no active window";

    log.clear();
    QWidget plain;
    plain.show();
    plain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    menu.route(u"RulerVertical");
    EXPECT_EQ(log, QStringList { u"app:RulerVertical"_s }) << "active window is no target";

    log.clear();
    // Its claims list is empty, so it passes the command on and the application target is logged
    // second.
    FakeWindow window(u"window"_s, &log);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    menu.route(u"RulerVertical");
    EXPECT_EQ(log, (QStringList { u"window:RulerVertical"_s, u"app:RulerVertical"_s }));
}

TEST(MenuEnabling, AllOffThenApplicationThenActiveTarget)
{
    QStringList log;
    FakeTarget app(u"app"_s, &log);
    FakeTarget active(u"active"_s, &log);
    app.enables = { u"RulerHorizontal"_s, u"OptionsGroupRulers"_s, u"HelpTips"_s };
    active.enables = { u"EditCopy"_s, u"UnitsCm"_s };
    // Runs after the application's enabling, so it wins.
    active.disables = { u"HelpTips"_s };

    Menu menu;
    menu.setApplicationTarget(&app);
    menu.setActiveTargetProvider([&] { return &active; });
    // Starts from the opposite state, so that updateEnabling() has to switch off what no target
    // asks for.
    for (QAction *item : allItems(menu))
        item->setEnabled(true);

    menu.updateEnabling();
    // HelpTips is missing because the application enables it and the active target then disables
    // it. FileQuit is present though neither target lists it. The names come in menu order, not in
    // the order of the enables lists.
    EXPECT_EQ(enabledItems(menu),
        (QStringList { u"RulerHorizontal"_s, u"FileQuit"_s, u"EditCopy"_s, u"UnitsCm"_s,
            u"OptionsGroupRulers"_s }));

    // With no active target nothing disables HelpTips any more, so the application's choice
    // stands.
    menu.setActiveTargetProvider([] { return nullptr; });
    menu.updateEnabling();
    EXPECT_EQ(enabledItems(menu),
        (QStringList {
            u"RulerHorizontal"_s, u"FileQuit"_s, u"OptionsGroupRulers"_s, u"HelpTips"_s }));

    menu.setApplicationTarget(nullptr);
    menu.updateEnabling();
    EXPECT_EQ(enabledItems(menu), QStringList { u"FileQuit"_s }) << "only quitting is automatic";
}

TEST(MenuEnabling, FollowsTheActiveWindow)
{
    QStringList log;
    Menu menu;
    FakeWindow ruler(u"ruler"_s, &log);
    FakeWindow help(u"help"_s, &log);
    ruler.enables = { u"EditCopy"_s };
    help.enables = { u"RulerClose"_s };
    menu.attachTo(&ruler);
    menu.attachTo(&help);

    const QStringList rulerEnabled { u"FileQuit"_s, u"EditCopy"_s };
    const QStringList helpEnabled { u"RulerClose"_s, u"FileQuit"_s };

    ruler.show();
    help.show();
    // Goes back to the first window at the end, to show that what the second one enabled is also
    // taken away again. Nothing here calls updateEnabling(); the change of active window has to be
    // enough.
    for (FakeWindow *window : { &ruler, &help, &ruler }) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        SCOPED_TRACE(window == &ruler ? "ruler" : "help");
        EXPECT_EQ(enabledItems(menu), window == &ruler ? rulerEnabled : helpEnabled);
    }
}

// A context menu opened on a ruler while another window is active serves that ruler: its
// items are enabled for it and its commands go to it; afterwards the active window serves again.
TEST(MenuEnabling, TheContextMenuServesTheWindowItWasOpenedOn)
{
    QStringList log;
    Menu menu;
    FakeWindow ruler(u"ruler"_s, &log);
    FakeWindow help(u"help"_s, &log);
    ruler.enables = { u"RulerHorizontal"_s, u"EditCopy"_s };
    help.enables = { u"RulerClose"_s };
    menu.attachTo(&ruler);
    menu.attachTo(&help);
    ruler.show();
    help.show();
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));

    // Emitting the signal directly opens the menu without a click that could activate the ruler,
    // so the help window is still the active one.
    Q_EMIT ruler.customContextMenuRequested({ 10, 10 });
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.contextMenu()->isVisible(); }));
    EXPECT_EQ(
        enabledItems(menu), (QStringList { u"RulerHorizontal"_s, u"FileQuit"_s, u"EditCopy"_s }));
    QTest::keyClick(menu.contextMenu(), Qt::Key_Down); // the Ruler menu
    QTest::keyClick(menu.contextMenu(), Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return); // its first item
    EXPECT_EQ(log, QStringList { u"ruler:RulerHorizontal"_s });

    // Once the menu is gone, the active window serves again, not the ruler.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu.contextMenu()->isVisible(); }));
    help.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    // Waits, because the enabling may be recomputed only some time after the menu has disappeared.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return enabledItems(menu) == QStringList { u"RulerClose"_s, u"FileQuit"_s };
    })) << enabledItems(menu).join(u' ').toStdString();
    log.clear();
    // The help window never enabled this item: route() delivers by target and does not look at the
    // enabled state.
    menu.route(MenuItem::RulerHorizontal);
    EXPECT_EQ(log, QStringList { u"help:RulerHorizontal"_s });
}

// Align Rulers and Copy Measurement chosen from the context menu act where the right button
// went down, not where the pointer went to choose them; a shortcut acts at the pointer.
TEST(MenuCommandPoint, WhereThePointerWasAtTheContextMenuWhileItsItemIsChosen)
{
    // Records commandPoint() from inside the handler, since the point at stake is the one valid
    // while the command runs.
    struct PointTarget : MenuTarget
    {
        Menu *menu = nullptr;
        QList<QPoint> points;
        bool handleMenu(QStringView) override
        {
            points << menu->commandPoint();
            return false;
        }
        void enableMenuItems(Menu &enabled) override
        {
            // Without this the item would stay disabled, and Return could not choose it.
            enabled.setEnabled(MenuItem::RulerHorizontal);
        }
    } app;
    Menu menu;
    app.menu = &menu;
    menu.setApplicationTarget(&app);
    QPoint pointer(130, 140);
    menu.setPointerSource([&] { return pointer; });
    QWidget window;
    window.setGeometry(100, 100, 300, 100);
    menu.attachTo(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // The window is placed at (100, 100), so the local point (30, 40) is (130, 140) on the screen,
    // where the pointer source also puts the pointer.
    Q_EMIT window.customContextMenuRequested({ 30, 40 });
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.contextMenu()->isVisible(); }));
    pointer = { 900, 700 }; // on its way to the item
    QTest::keyClick(menu.contextMenu(), Qt::Key_Down); // the Ruler menu
    QTest::keyClick(menu.contextMenu(), Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return); // its first item
    EXPECT_EQ(app.points, QList<QPoint> { QPoint(130, 140) });

    // Lets the event loop finish closing the context menu, so that the next trigger counts as a
    // command made without it.
    QTest::qWait(10);
    menu.item(MenuItem::RulerHorizontal)->trigger(); // as its shortcut does
    // value() gives a default point when the second command was not recorded, so the test fails
    // here instead of reading past the list.
    EXPECT_EQ(app.points.value(1), QPoint(900, 700));
}

// A target may change what it serves without the active window changing; opening any menu
// must show the current state.
TEST(MenuEnabling, RecomputedBeforeAnyMenuShows)
{
    QStringList log;
    FakeTarget active(u"active"_s, &log);
    Menu menu;
    menu.setActiveTargetProvider([&] { return &active; });

    // The context menu itself comes first, followed by its submenus in bar order. The items below
    // are paired with them by index: EditCopy for the whole context menu, then one item from each
    // submenu.
    QList<QMenu *> menus { menu.contextMenu() };
    for (const QAction *menuAction : menu.contextMenu()->actions())
        menus.append(menuAction->menu());

    const QStringList items { u"EditCopy"_s, u"RulerClose"_s, u"EditPaste"_s, u"UnitsPicas"_s,
        u"OptionsAlignRulers"_s, u"AppleAbout"_s };
    ASSERT_EQ(menus.size(), items.size());
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QMenu *shown = menus[i];
        SCOPED_TRACE(shown->objectName().toStdString());
        const QString &item = items[i];
        // Neither a window activation nor updateEnabling() follows this change, so showing the
        // menu is the only thing that can bring it in.
        active.enables = { item };
        shown->popup(QPoint(10, 10));
        EXPECT_TRUE(menu.item(item)->isEnabled());
        // Also proves that the item from the previous round was switched off again.
        EXPECT_EQ(enabledItems(menu).size(), 2) << "the item and FileQuit";
        shown->hide();
    }
}

} // namespace

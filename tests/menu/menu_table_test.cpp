// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu.h"
#include "qt_printers.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Compares the real menu bar with a table written out by hand. expectedBar() holds the menus and
// their items in display order, and the tests walk it beside the actions of a fresh Menu, pairing
// them by index or looking them up by name. Adding, moving or renaming an item therefore means
// changing the table as well.
struct ExpectedItem
{
    const char *name;
    QString caption; // empty for a separator
    QList<QKeySequence> shortcuts = {};
    bool checkable = false;
};

struct ExpectedMenu
{
    const char *name;
    QString caption;
    // Separators count as entries and take up an index like the other items.
    std::vector<ExpectedItem> items;
};

// Qt::CTRL stands for the Command key on macOS, so the same table holds there.
QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

// Keeps apart items that share a letter: Ctrl+C is EditCopy, while Ctrl+Shift+C is UnitsCm.
QKeySequence ctrlShift(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | key);
}

// Built on the first call and kept for the rest of the run, so callers may hold references into
// it.
const std::vector<ExpectedMenu> &expectedBar()
{
    static const std::vector<ExpectedMenu> bar = {
        { "UntitledMenu8", u"Ruler"_s,
            {
                { "RulerHorizontal", u"Horizontal"_s, { ctrl(Qt::Key_1) } },
                { "RulerVertical", u"Vertical"_s, { ctrl(Qt::Key_2) } },
                { "UntitledMenu10", {} },
                { "RulerTransparency", u"Change Transparency\u2026"_s, { ctrl(Qt::Key_K) } },
                { "RulerChangeLength", u"Change Ruler Length\u2026"_s, { ctrl(Qt::Key_L) } },
                { "RulerResetPlaces", u"Reset Ruler Places"_s },
                { "UntitledMenu9", {} },
                { "RulerClose", u"Close Window"_s, { ctrl(Qt::Key_W) } },
                { "FileQuit", u"Quit Linomet"_s, { ctrl(Qt::Key_Q) } },
            } },
        { "UntitledMenu6", u"Edit"_s,
            {
                { "EditUndo", u"Undo"_s, { ctrl(Qt::Key_Z) } },
                { "UntitledMenu7", {} },
                { "EditCut", u"Cut"_s, { ctrl(Qt::Key_X) } },
                { "EditCopy", u"Copy Measurement"_s, { ctrl(Qt::Key_C) } },
                { "EditPaste", u"Paste"_s, { ctrl(Qt::Key_V) } },
                { "EditClear", u"Clear"_s },
            } },
        { "UntitledMenu3", u"Units"_s,
            {
                { "UnitsPixels", u"Pixels"_s, { ctrlShift(Qt::Key_P) }, true },
                { "UnitsInches", u"Inches"_s, { ctrlShift(Qt::Key_I) }, true },
                { "UnitsPicas", u"Picas"_s, { ctrlShift(Qt::Key_K) }, true },
                { "UnitsCm", u"Centimeters"_s, { ctrlShift(Qt::Key_C) }, true },
                { "UntitledMenu5", {} },
                { "UnitsCycleUnits", u"Cycle Units"_s, { ctrl(Qt::Key_U) } },
                { "UntitledMenu4", {} },
                { "UnitsSettings", u"Conversion Settings\u2026"_s, { ctrl(Qt::Key_Semicolon) } },
                { "UnitsUnitConverter", u"Unit Converter\u2026"_s },
            } },
        { "UntitledMenu1", u"Options"_s,
            {
                { "OptionsShowMousePosition", u"Show Interactive Tick Marks"_s, { ctrl(Qt::Key_T) },
                    true },
                { "OptionsGroupRulers", u"Group Rulers"_s, { ctrl(Qt::Key_G) }, true },
                { "UntitledMenu2", {} },
                { "OptionsAlignRulers", u"Align Rulers at Mouse Location"_s, { ctrl(Qt::Key_O) } },
                { "UntitledMenu13", {} },
                { "OptionsRulersOnTop", u"Keep Rulers on Top"_s, {}, true },
                { "OptionsDevicePixels", u"Measure Device Pixels"_s, {}, true },
                { "UntitledMenu14", {} },
                { "OptionsMeasureMode", u"Measure Mode"_s, { ctrl(Qt::Key_M) } },
            } },
        { "UntitledMenu0", u"Help "_s,
            {
                { "HelpTips", u"Linomet Help\u2026"_s, { ctrl(Qt::Key_Question) } },
                { "AppleAbout", u"About Linomet\u2026"_s },
                { "UntitledMenu12", {} },
            } },
    };
    return bar;
}

TEST(MenuTable, BarHoldsEveryMenuAndItemInOrder)
{
    Menu menu;
    const QList<QAction *> menuActions = menu.contextMenu()->actions();
    const auto &bar = expectedBar();
    // Fatal, as is the item count further down, because the loops use the table's index on the
    // menu's own lists.
    ASSERT_EQ(menuActions.size(), qsizetype(bar.size()));

    for (size_t m = 0; m < bar.size(); ++m) {
        const ExpectedMenu &expected = bar[m];
        SCOPED_TRACE(expected.name);
        const QMenu *submenu = menuActions[m]->menu();
        ASSERT_NE(submenu, nullptr);
        EXPECT_EQ(submenu->objectName(), QLatin1StringView(expected.name));
        // An exact comparison: the space at the end of the Help menu's title counts.
        EXPECT_EQ(submenu->title(), expected.caption);

        const QList<QAction *> items = submenu->actions();
        ASSERT_EQ(items.size(), qsizetype(expected.items.size()));
        for (size_t i = 0; i < expected.items.size(); ++i) {
            const ExpectedItem &want = expected.items[i];
            const QAction *got = items[i];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got->objectName(), QLatin1StringView(want.name));
            // A table entry without a caption stands for a separator, so this checks the kind of
            // entry in both directions.
            EXPECT_EQ(got->isSeparator(), want.caption.isEmpty());
            if (!got->isSeparator()) {
                EXPECT_EQ(got->text(), want.caption);
            }
            // Compares whole lists, so an item with no shortcut in the table, such as EditClear,
            // must have none, and a second, unlisted shortcut fails too.
            EXPECT_EQ(got->shortcuts(), want.shortcuts);
            EXPECT_EQ(got->isCheckable(), want.checkable);
            // With window context a shortcut fires only in an active window that carries the
            // action, not throughout the application.
            EXPECT_EQ(got->shortcutContext(), Qt::WindowShortcut);
            // Holds for separators as well: UntitledMenu10 is found by name like a real item. The
            // pointers are compared, so the lookup must return the very action shown in the menu.
            EXPECT_EQ(menu.item(QString::fromLatin1(want.name)), got);
        }
    }
}

// The names of the menus themselves, such as UntitledMenu8, are not answered although those of
// separators are. Lookup is case-sensitive, so rulerhorizontal finds nothing, and an unknown name
// gives null.
TEST(MenuTable, ItemLookupAnswersOnlyItemNames)
{
    Menu menu;
    for (const char *name : { "UntitledMenu8", "UntitledMenu0", "", "rulerhorizontal", "Bogus" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(menu.item(QString::fromLatin1(name)), nullptr);
    }
}

// On macOS Qt moves items into the application menu by guessing from their captions;
// only the about and the quit item belong there.
TEST(MenuTable, OnlyAboutAndQuitCarryApplicationMenuRoles)
{
    Menu menu;
    for (const auto &expected : expectedBar()) {
        for (const auto &want : expected.items) {
            SCOPED_TRACE(want.name);
            const QString name = QString::fromLatin1(want.name);
            // Qt gives a new action TextHeuristicRole, the role that guesses by caption. Expecting
            // NoRole for the remaining entries, separators included, thus requires the menu to set
            // it on each of them explicitly.
            const QAction::MenuRole role = name == "AppleAbout"_L1 ? QAction::AboutRole
                : name == "FileQuit"_L1                            ? QAction::QuitRole
                                                                   : QAction::NoRole;
            EXPECT_EQ(menu.item(name)->menuRole(), role);
        }
    }
}

} // namespace

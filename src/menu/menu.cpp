// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/menu.h"

#include "menu/menu_items.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QLatin1StringView>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

enum class Kind { Menu, Item, Checkable, Separator };

struct Entry
{
    Kind kind;
    QStringView name;
    const char *caption = nullptr;
    const char *shortcut = ""; // portable text
    QAction::MenuRole role = QAction::NoRole;
};

// The menus left to right, each followed by its items top to bottom. Ctrl is the command
// modifier; on macOS Qt maps it to the Command key itself.
// Ctrl+? is typed as Ctrl+Shift+/ on most layouts; the xcb key mapper matches that against
// Ctrl+? because Shift is needed to produce the question mark.
const Entry menuTable[] = {
    { Kind::Menu, u"UntitledMenu8", QT_TRANSLATE_NOOP("Menu", "Ruler") },
    { Kind::Item, MenuItem::RulerHorizontal, QT_TRANSLATE_NOOP("Menu", "Horizontal"), "Ctrl+1" },
    { Kind::Item, MenuItem::RulerVertical, QT_TRANSLATE_NOOP("Menu", "Vertical"), "Ctrl+2" },
    { Kind::Separator, u"UntitledMenu10" },
    { Kind::Item, MenuItem::RulerTransparency, QT_TRANSLATE_NOOP("Menu", "Change Transparency…"),
        "Ctrl+K" },
    { Kind::Item, MenuItem::RulerChangeLength, QT_TRANSLATE_NOOP("Menu", "Change Ruler Length…"),
        "Ctrl+L" },
    { Kind::Item, MenuItem::RulerResetPlaces, QT_TRANSLATE_NOOP("Menu", "Reset Ruler Places") },
    { Kind::Separator, u"UntitledMenu9" },
    { Kind::Item, MenuItem::RulerClose, QT_TRANSLATE_NOOP("Menu", "Close Window"), "Ctrl+W" },
    { Kind::Item, MenuItem::FileQuit, QT_TRANSLATE_NOOP("Menu", "Quit Linomet"), "Ctrl+Q",
        QAction::QuitRole },

    { Kind::Menu, u"UntitledMenu6", QT_TRANSLATE_NOOP("Menu", "Edit") },
    { Kind::Item, MenuItem::EditUndo, QT_TRANSLATE_NOOP("Menu", "Undo"), "Ctrl+Z" },
    { Kind::Separator, u"UntitledMenu7" },
    { Kind::Item, MenuItem::EditCut, QT_TRANSLATE_NOOP("Menu", "Cut"), "Ctrl+X" },
    { Kind::Item, MenuItem::EditCopy, QT_TRANSLATE_NOOP("Menu", "Copy Measurement"), "Ctrl+C" },
    { Kind::Item, MenuItem::EditPaste, QT_TRANSLATE_NOOP("Menu", "Paste"), "Ctrl+V" },
    { Kind::Item, MenuItem::EditClear, QT_TRANSLATE_NOOP("Menu", "Clear") },

    { Kind::Menu, u"UntitledMenu3", QT_TRANSLATE_NOOP("Menu", "Units") },
    { Kind::Checkable, MenuItem::UnitsPixels, QT_TRANSLATE_NOOP("Menu", "Pixels"), "Ctrl+Shift+P" },
    { Kind::Checkable, MenuItem::UnitsInches, QT_TRANSLATE_NOOP("Menu", "Inches"), "Ctrl+Shift+I" },
    { Kind::Checkable, MenuItem::UnitsPicas, QT_TRANSLATE_NOOP("Menu", "Picas"), "Ctrl+Shift+K" },
    { Kind::Checkable, MenuItem::UnitsCm, QT_TRANSLATE_NOOP("Menu", "Centimeters"),
        "Ctrl+Shift+C" },
    { Kind::Separator, u"UntitledMenu5" },
    { Kind::Item, MenuItem::UnitsCycleUnits, QT_TRANSLATE_NOOP("Menu", "Cycle Units"), "Ctrl+U" },
    { Kind::Separator, u"UntitledMenu4" },
    { Kind::Item, MenuItem::UnitsSettings, QT_TRANSLATE_NOOP("Menu", "Conversion Settings…"),
        "Ctrl+;" },
    { Kind::Item, MenuItem::UnitsUnitConverter, QT_TRANSLATE_NOOP("Menu", "Unit Converter…") },

    { Kind::Menu, u"UntitledMenu1", QT_TRANSLATE_NOOP("Menu", "Options") },
    { Kind::Checkable, MenuItem::OptionsShowMousePosition,
        QT_TRANSLATE_NOOP("Menu", "Show Interactive Tick Marks"), "Ctrl+T" },
    { Kind::Checkable, MenuItem::OptionsGroupRulers, QT_TRANSLATE_NOOP("Menu", "Group Rulers"),
        "Ctrl+G" },
    { Kind::Separator, u"UntitledMenu2" },
    { Kind::Item, MenuItem::OptionsAlignRulers,
        QT_TRANSLATE_NOOP("Menu", "Align Rulers at Mouse Location"), "Ctrl+O" },
    { Kind::Separator, u"UntitledMenu13" },
    { Kind::Checkable, MenuItem::OptionsRulersOnTop,
        QT_TRANSLATE_NOOP("Menu", "Keep Rulers on Top") },
    { Kind::Checkable, MenuItem::OptionsDevicePixels,
        QT_TRANSLATE_NOOP("Menu", "Measure Device Pixels") },
    { Kind::Separator, u"UntitledMenu14" },
    { Kind::Item, MenuItem::OptionsMeasureMode, QT_TRANSLATE_NOOP("Menu", "Measure Mode"),
        "Ctrl+M" },

    { Kind::Menu, u"UntitledMenu0", QT_TRANSLATE_NOOP("Menu", "Help ") },
    { Kind::Item, MenuItem::HelpTips, QT_TRANSLATE_NOOP("Menu", "Linomet Help…"), "Ctrl+?" },
    { Kind::Item, MenuItem::AppleAbout, QT_TRANSLATE_NOOP("Menu", "About Linomet…"), "",
        QAction::AboutRole },
    { Kind::Separator, u"UntitledMenu12" },
};

// Quitting must stay possible whatever window is in front.
constexpr QStringView alwaysEnabledItem = MenuItem::FileQuit;

// The context menu opens at the pointer when it is over the window. A request from the
// keyboard may come with the pointer anywhere on the screen: the menu then opens at the
// window's corner, so that it never appears far from the window it belongs to.
QPoint contextMenuPosition(const QWidget *window, QPoint pointer)
{
    if (window->rect().contains(window->mapFromGlobal(pointer)))
        return pointer;
    return window->mapToGlobal(QPoint(0, 0));
}

} // namespace

Menu::Menu(QObject *parent)
    : QObject(parent)
    , m_contextMenu(std::make_unique<QMenu>())
    , m_activeTarget([]() -> MenuTarget * {
        // A window just hidden may count as active until the focus has moved on; it is no
        // longer in front.
        QWidget *active = QApplication::activeWindow();
        return active && active->isVisible() ? dynamic_cast<MenuTarget *>(active) : nullptr;
    })
    , m_pointer([] { return QCursor::pos(); })
{
    connect(m_contextMenu.get(), &QMenu::aboutToShow, this, &Menu::updateEnabling);
    // A chosen item hides the menu first and is triggered right after, in the same event;
    // the point is forgotten only once that is done.
    connect(m_contextMenu.get(), &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] {
            m_contextMenuPoint.reset();
            m_contextMenuWindow.clear();
            updateEnabling();
        });
    });

    QMenu *menu = nullptr;
    for (const Entry &entry : menuTable) {
        const QStringView name = entry.name;
        if (entry.kind == Kind::Menu) {
            menu = m_contextMenu->addMenu(tr(entry.caption));
            menu->setObjectName(name);
            connect(menu, &QMenu::aboutToShow, this, &Menu::updateEnabling);
            continue;
        }
        auto *action = new QAction(this);
        action->setObjectName(name);
        action->setMenuRole(entry.role);
        if (entry.kind == Kind::Separator) {
            action->setSeparator(true);
        } else {
            action->setText(tr(entry.caption));
            action->setShortcut(QKeySequence::fromString(
                QLatin1StringView(entry.shortcut), QKeySequence::PortableText));
            action->setShortcutContext(Qt::WindowShortcut);
            action->setShortcutVisibleInContextMenu(true);
            action->setCheckable(entry.kind == Kind::Checkable);
            connect(action, &QAction::triggered, this,
                [this, action](bool checked) { trigger(action, checked); });
        }
        menu->addAction(action);
        m_items.push_back({ action, name, name == alwaysEnabledItem });
    }

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Menu::updateEnabling);
    updateEnabling();
}

Menu::~Menu() = default;

QAction *Menu::item(QStringView name) const
{
    const auto found
        = std::ranges::find_if(m_items, [name](const Item &item) { return item.name == name; });
    return found == m_items.end() ? nullptr : found->action;
}

QMenu *Menu::contextMenu() const
{
    return m_contextMenu.get();
}

void Menu::attachTo(QWidget *window)
{
    for (const Item &item : m_items)
        window->addAction(item.action);

    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this,
        [this, window](QPoint pos) { showContextMenu(window, window->mapToGlobal(pos)); });

    auto *keys = new QShortcut(window);
    keys->setKeys({ QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu) });
    keys->setContext(Qt::WindowShortcut);
    connect(keys, &QShortcut::activated, this,
        [this, window] { showContextMenu(window, QCursor::pos()); });
}

void Menu::setApplicationTarget(MenuTarget *app)
{
    m_app = app;
}

void Menu::setActiveTargetProvider(std::function<MenuTarget *()> provider)
{
    m_activeTarget = std::move(provider);
}

void Menu::route(QStringView name)
{
    if (MenuTarget *active = activeTarget(); active && active->handleMenu(name))
        return;
    if (m_app)
        m_app->handleMenu(name);
}

QPoint Menu::commandPoint() const
{
    return m_contextMenuPoint.value_or(m_pointer());
}

void Menu::setPointerSource(std::function<QPoint()> pointer)
{
    m_pointer = std::move(pointer);
}

void Menu::updateEnabling()
{
    for (const Item &item : m_items)
        item.action->setEnabled(item.alwaysEnabled);
    if (m_app)
        m_app->enableMenuItems(*this);
    if (MenuTarget *active = activeTarget())
        active->enableMenuItems(*this);
}

void Menu::setEnabled(QStringView name, bool on)
{
    if (QAction *action = item(name))
        action->setEnabled(on);
}

bool Menu::isChecked(QStringView name) const
{
    const QAction *action = item(name);
    return action && action->isChecked();
}

void Menu::setChecked(QStringView name, bool on)
{
    if (QAction *action = item(name))
        action->setChecked(on);
}

void Menu::setText(QStringView name, const QString &caption)
{
    if (QAction *action = item(name))
        action->setText(caption);
}

void Menu::trigger(QAction *action, bool checked)
{
    // A check mark is state that the handlers set themselves; Qt has already flipped it.
    if (action->isCheckable())
        action->setChecked(!checked);
    route(action->objectName());
}

void Menu::showContextMenu(QWidget *window, QPoint pointer)
{
    // The menu opens on the right press: the pointer is still where it went down.
    m_contextMenuPoint = m_pointer();
    m_contextMenuWindow = window;
    m_contextMenu->popup(contextMenuPosition(window, pointer));
}

MenuTarget *Menu::activeTarget() const
{
    // Another window may still be active while the menu opened on a ruler shows.
    if (auto *opened = dynamic_cast<MenuTarget *>(m_contextMenuWindow.data()))
        return opened;
    return m_activeTarget ? m_activeTarget() : nullptr;
}

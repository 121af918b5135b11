// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu/menu_items.h"
#include "menu/menu_target.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// The program's one menu bar: every item is a QAction named after the item, built once and
// shared by all windows. A chosen item goes to the active window's target first and, unless
// that target claims it, to the application's; from the context menu, the target first is the
// window it was opened on, active or not.
class Menu final : public QObject
{
    Q_OBJECT

public:
    explicit Menu(QObject *parent = nullptr);
    ~Menu() override;

    // The item of that name (its objectName), nullptr when there is none.
    QAction *item(QStringView name) const;
    // The whole bar as one menu: the five menus as submenus, with their captions.
    QMenu *contextMenu() const;

    // Makes the window answer every item's shortcut while it is active, and open the context
    // menu on a right click, the Menu key and Shift+F10.
    void attachTo(QWidget *window);

    void setApplicationTarget(MenuTarget *app);
    // Who serves the items first; by default the active window, when it is a MenuTarget.
    void setActiveTargetProvider(std::function<MenuTarget *()> provider);

    void route(QStringView name);
    // Where a command chosen now acts: where the pointer was when the context menu opened,
    // while an item is chosen from it; otherwise where it is, as for a shortcut.
    QPoint commandPoint() const;
    // Where the pointer is, in the coordinates the commands want; QCursor::pos() unless set.
    void setPointerSource(std::function<QPoint()> pointer);
    // Recomputes from scratch which items are enabled; Qt's shortcut matching skips the others.
    void updateEnabling();

    void setEnabled(QStringView name, bool on = true);
    bool isChecked(QStringView name) const;
    void setChecked(QStringView name, bool on);
    void setText(QStringView name, const QString &caption);

private:
    struct Item
    {
        QAction *action;
        QStringView name; // the action's objectName, without copying it on each lookup
        bool alwaysEnabled;
    };

    void trigger(QAction *action, bool checked);
    void showContextMenu(QWidget *window, QPoint pointer);
    MenuTarget *activeTarget() const;

    std::unique_ptr<QMenu> m_contextMenu;
    std::vector<Item> m_items;
    MenuTarget *m_app = nullptr;
    std::function<MenuTarget *()> m_activeTarget;
    std::function<QPoint()> m_pointer;
    std::optional<QPoint> m_contextMenuPoint;
    QPointer<QWidget> m_contextMenuWindow;
};

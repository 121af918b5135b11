// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu/menu.h"

#include <QAction>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// Writes "<name>:<item>" to a shared log for each command that reaches it, claims the items
// listed in claims, and enables (then disables) the listed items when asked.
class FakeTarget : public MenuTarget
{
public:
    FakeTarget(QString name, QStringList *log)
        : m_name(std::move(name))
        , m_log(log)
    { }

    bool handleMenu(QStringView item) override
    {
        m_log->append(m_name + u':' + item);
        if (onHandle)
            onHandle(item);
        return claims.contains(item);
    }

    void enableMenuItems(Menu &menu) override
    {
        for (const QString &name : enables)
            menu.setEnabled(name);
        for (const QString &name : disables)
            menu.setEnabled(name, false);
    }

    QStringList claims;
    QStringList enables;
    QStringList disables;
    std::function<void(QStringView)> onHandle;

private:
    QString m_name;
    QStringList *m_log;
};

class FakeWindow : public QWidget, public FakeTarget
{
public:
    FakeWindow(QString name, QStringList *log)
        : FakeTarget(std::move(name), log)
    {
        resize(200, 40);
    }
};

// Every item of the bar, separators left out, in menu order.
inline QList<QAction *> allItems(const Menu &menu)
{
    QList<QAction *> items;
    for (const QAction *menuAction : menu.contextMenu()->actions()) {
        for (QAction *item : menuAction->menu()->actions()) {
            if (!item->isSeparator())
                items.append(item);
        }
    }
    return items;
}

inline QStringList enabledItems(const Menu &menu)
{
    QStringList names;
    for (const QAction *item : allItems(menu)) {
        if (item->isEnabled())
            names.append(item->objectName());
    }
    return names;
}

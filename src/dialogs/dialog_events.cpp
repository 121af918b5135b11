// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialog_events.h"

#include "dialogs/dialog_host.h"
#include "menu/menu.h"

#include <QEvent>
#include <QWidget>

DialogEvents::DialogEvents(QWidget &window, DialogHost &host)
    : QObject(&window)
    , m_host(host)
{
    window.setMouseTracking(true);
    window.installEventFilter(this);
}

bool DialogEvents::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        takeKeys(true);
        break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
    case QEvent::Close:
        takeKeys(false);
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        m_host.setCrossHairCursor(false);
        break;
    case QEvent::Leave:
        m_host.setCrossHairCursor(m_host.menu().isChecked(MenuItem::OptionsShowMousePosition));
        break;
    default:
        break;
    }
    return false;
}

void DialogEvents::takeKeys(bool take)
{
    // Only what this window took is given back: another window of ours in front may have
    // taken the keys for its own field meanwhile.
    if (take == m_keysTaken)
        return;
    m_keysTaken = take;
    m_host.setKeyListening(!take);
}

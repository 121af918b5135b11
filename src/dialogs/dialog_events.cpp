// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialog_events.h"

#include "dialogs/dialog_host.h"
#include "menu/menu.h"

#include <QEvent>
#include <QWidget>

// Attaches itself to the window, which as its parent also deletes it, and turns pointer enter,
// move and leave events there into cursor requests to the host.
DialogEvents::DialogEvents(QWidget &window, DialogHost &host)
    : QObject(&window)
    , m_host(host)
{
    window.setMouseTracking(true);
    window.installEventFilter(this);
    m_host.setTakesKeys(window, true);
}

bool DialogEvents::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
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
    // False lets the event go on to the window, so watching takes nothing away.
    return false;
}

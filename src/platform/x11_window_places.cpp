// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_window_places.h"

#include "platform/x11_connection.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

X11WindowPlaces::X11WindowPlaces(const X11Connection &x)
    : m_x(x)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowPlaces::~X11WindowPlaces()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

std::optional<QRect> X11WindowPlaces::geometry(WId window)
{
    if (const auto known = m_known.constFind(window); known != m_known.cend())
        return *known;
    const std::optional<QRect> asked = m_x.geometryOnRoot(window);
    if (asked)
        m_known.insert(window, *asked);
    return asked;
}

// Qt asks for the structure events of its windows. A window manager that moves a window's
// frame tells the window with a ConfigureNotify of its own (ICCCM 4.1.5), so every move
// reaches the window as one.
bool X11WindowPlaces::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_known.isEmpty() || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_CONFIGURE_NOTIFY:
        m_known.remove(static_cast<const xcb_configure_notify_event_t *>(message)->window);
        break;
    case XCB_MAP_NOTIFY:
        m_known.remove(static_cast<const xcb_map_notify_event_t *>(message)->window);
        break;
    case XCB_REPARENT_NOTIFY:
        m_known.remove(static_cast<const xcb_reparent_notify_event_t *>(message)->window);
        break;
    case XCB_DESTROY_NOTIFY:
        m_known.remove(static_cast<const xcb_destroy_notify_event_t *>(message)->window);
        break;
    default:
        break;
    }
    return false;
}

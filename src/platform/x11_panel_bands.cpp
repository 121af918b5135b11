// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_panel_bands.h"

#include "platform/x11_connection.h"

#include <QCoreApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cmath>

// Keeps the clients' top struts in a cache and derives from them the height of a screen's band in
// Qt's logical pixels. bandOn() fills the cache when it is empty; the event filter empties it when
// the root's _NET_WORKAREA or _NET_CLIENT_LIST changes, so the next call asks the server again.
X11PanelBands::X11PanelBands(const X11Connection &x)
    : m_x(x)
    , m_netWorkArea(XInternAtom(x.display(), "_NET_WORKAREA", False))
    , m_netClientList(XInternAtom(x.display(), "_NET_CLIENT_LIST", False))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11PanelBands::~X11PanelBands()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

int X11PanelBands::bandOn(const QScreen &screen) const
{
    // An empty list counts as filled, so a desktop without struts is not asked at every call.
    if (!m_struts) {
        m_struts.emplace();
        for (const std::vector<long> &values : m_x.clientStruts()) {
            if (const auto strut = topStrutOf(values))
                m_struts->push_back(*strut);
        }
    }
    // Qt keeps a screen's top-left corner at its place on the root and scales its size.
    const qreal ratio = screen.devicePixelRatio();
    // At ratio 2 a 1920x1080 screen at 3840,0 becomes 3840x2160 at the same corner; a band of 55
    // device pixels is 27.5 logical ones, rounded up to 28.
    const QRect logical = screen.geometry();
    const QRect monitor(logical.topLeft(), (QSizeF(logical.size()) * ratio).toSize());
    return int(std::ceil(topBandOn(monitor, *m_struts) / ratio));
}

bool X11PanelBands::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    if (change->window == m_x.root()
        && (change->atom == m_netWorkArea || change->atom == m_netClientList))
        m_struts.reset();
    return false;
}

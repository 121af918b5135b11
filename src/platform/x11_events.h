// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window_system_events.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <memory>

struct xcb_connection_t;

// The window system's announcements on X11, read from the events Qt's own xcb connection
// receives: XInput 2 raw motion on the root window (every motion of a device, over any
// window), raw keys while wanted, the pointer over our windows (a warp moves it there
// without raw motion), focus changes of our windows and of the root, and the root's
// _NET_ACTIVE_WINDOW, _NET_WORKAREA and client list.
class X11Events final : public WindowSystemEvents, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Null where the server offers no XInput 2 to this connection, or where the environment
    // sets LINOMET_NO_XINPUT2: the tracking then polls.
    static std::unique_ptr<X11Events> create(xcb_connection_t *connection, std::uint32_t root);
    ~X11Events() override;

    void setKeysWanted(bool wanted) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    X11Events(xcb_connection_t *connection, std::uint32_t root, std::uint8_t xinputOpcode);
    // True when the server accepted the selection.
    bool selectRawEvents(bool keys) const;
    void watchRootFocus() const;

    xcb_connection_t *m_connection;
    std::uint32_t m_root;
    std::uint8_t m_xinputOpcode;
    std::uint32_t m_netActiveWindow;
    std::uint32_t m_netWorkArea;
    std::uint32_t m_netClientList;
};

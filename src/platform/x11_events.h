// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window_system_events.h"
#include "platform/x11_pointer_watch.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QPoint>
#include <QSocketNotifier>

#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;

// The window system's announcements on X11. XInput 2 raw motion on the root window (every
// motion of a device, over any window) and raw keys while wanted come on a connection of
// our own, which the main thread reads itself: on Qt's connection every event and every
// reply first wakes Qt's reader thread, which then wakes the main thread, and the pointer
// is asked at each motion. The rest is read from the events Qt's connection receives: the
// pointer over our windows (a warp moves it there without raw motion), focus changes of
// our windows and of the root, and the root's _NET_ACTIVE_WINDOW, _NET_WORKAREA and client
// list. Where the server keeps time for us (SYNC), a third connection watches the pointer at
// a slow rate.
class X11Events final : public WindowSystemEvents, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Null where the server offers no XInput 2, where no second connection can be opened,
    // or where the environment sets LINOMET_NO_XINPUT2: the tracking then polls.
    static std::unique_ptr<X11Events> create(
        xcb_connection_t *qtConnection, const char *displayName, std::uint32_t root);
    ~X11Events() override;

    // The pointer on the root window, in the server's pixels; nothing once the server is gone.
    // Asked of the server, unless the watch has just told it and nothing moved since.
    std::optional<QPoint> pointer();

    void setKeysWanted(bool wanted) override;
    void setHeld(bool held) override;
    bool watchPointer(int periodMs) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    X11Events(xcb_connection_t *qtConnection, xcb_connection_t *own, std::uint32_t root,
        std::uint8_t xinputOpcode);
    // True when the server accepted the selection.
    bool selectRawEvents(bool keys, bool checked) const;
    void watchRootFocus() const;
    // Everything our connection has received or the socket holds, gathered.
    void readOwnEvents();
    // What was gathered, unless held.
    void announceGathered();
    void moved();

    xcb_connection_t *m_qtConnection;
    xcb_connection_t *m_own;
    std::unique_ptr<QSocketNotifier> m_ownReadable;
    std::unique_ptr<X11PointerWatch> m_watch; // null without the SYNC extension
    std::uint32_t m_root;
    std::uint8_t m_xinputOpcode;
    std::uint32_t m_netActiveWindow;
    std::uint32_t m_netWorkArea;
    std::uint32_t m_netClientList;
    std::optional<QPoint> m_looked; // the watch's last answer, until something moves
    QElapsedTimer m_lookedAt;
    bool m_held = false;
    bool m_motionGathered = false;
    bool m_keysGathered = false;
};

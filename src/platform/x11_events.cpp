// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_events.h"

#include <QCoreApplication>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <cstring>

namespace {

std::uint32_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const std::uint32_t atom = reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

constexpr std::uint32_t bit(int xinputEvent)
{
    return std::uint32_t(1) << xinputEvent;
}

} // namespace

std::unique_ptr<X11Events> X11Events::create(xcb_connection_t *connection, std::uint32_t root)
{
    if (qEnvironmentVariableIsSet("LINOMET_NO_XINPUT2"))
        return nullptr;
    const xcb_query_extension_reply_t *xinput = xcb_get_extension_data(connection, &xcb_input_id);
    if (!xinput || !xinput->present)
        return nullptr;
    std::unique_ptr<X11Events> events(new X11Events(connection, root, xinput->major_opcode));
    // Qt has announced its XInput 2 version on this connection, or the server refuses XInput
    // 2 selections.
    if (!events->selectRawEvents(false))
        return nullptr;
    events->watchRootFocus();
    QCoreApplication::instance()->installNativeEventFilter(events.get());
    return events;
}

X11Events::X11Events(xcb_connection_t *connection, std::uint32_t root, std::uint8_t xinputOpcode)
    : m_connection(connection)
    , m_root(root)
    , m_xinputOpcode(xinputOpcode)
    , m_netActiveWindow(internAtom(connection, "_NET_ACTIVE_WINDOW"))
    , m_netWorkArea(internAtom(connection, "_NET_WORKAREA"))
    , m_netClientList(internAtom(connection, "_NET_CLIENT_LIST"))
{ }

X11Events::~X11Events()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

void X11Events::setKeysWanted(bool wanted)
{
    if (wanted == keysWanted())
        return;
    WindowSystemEvents::setKeysWanted(wanted);
    selectRawEvents(wanted);
    xcb_flush(m_connection);
}

bool X11Events::selectRawEvents(bool keys) const
{
    struct
    {
        xcb_input_event_mask_t header;
        std::uint32_t mask;
    } selection { { XCB_INPUT_DEVICE_ALL_MASTER, 1 }, bit(XCB_INPUT_RAW_MOTION) };
    if (keys)
        selection.mask |= bit(XCB_INPUT_RAW_KEY_PRESS) | bit(XCB_INPUT_RAW_KEY_RELEASE);
    const auto cookie
        = xcb_input_xi_select_events_checked(m_connection, m_root, 1, &selection.header);
    xcb_generic_error_t *error = xcb_request_check(m_connection, cookie);
    std::free(error);
    return !error;
}

void X11Events::watchRootFocus() const
{
    // The root's event mask is per client, and Qt's connection has one of its own there: add
    // to it. Without a window manager nothing else tells that another program took the focus
    // from the root.
    const auto cookie = xcb_get_window_attributes(m_connection, m_root);
    xcb_get_window_attributes_reply_t *attributes
        = xcb_get_window_attributes_reply(m_connection, cookie, nullptr);
    if (!attributes)
        return;
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_FOCUS_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

bool X11Events::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_GE_GENERIC: {
        const auto *generic = static_cast<const xcb_ge_generic_event_t *>(message);
        if (generic->extension != m_xinputOpcode)
            return false;
        switch (generic->event_type) {
        case XCB_INPUT_RAW_MOTION:
            Q_EMIT pointerMoved();
            return true; // selected by us alone
        case XCB_INPUT_RAW_KEY_PRESS:
        case XCB_INPUT_RAW_KEY_RELEASE:
            if (keysWanted())
                Q_EMIT keysChanged();
            return true;
        case XCB_INPUT_MOTION:
        case XCB_INPUT_ENTER:
        case XCB_INPUT_LEAVE:
            Q_EMIT pointerMoved();
            return false;
        default:
            return false;
        }
    }
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        Q_EMIT pointerMoved();
        return false;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        Q_EMIT focusChanged();
        return false;
    case XCB_PROPERTY_NOTIFY: {
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        if (change->window != m_root)
            return false;
        if (change->atom == m_netActiveWindow)
            Q_EMIT focusChanged();
        else if (change->atom == m_netWorkArea || change->atom == m_netClientList)
            Q_EMIT screenChanged();
        return false;
    }
    default:
        return false;
    }
}

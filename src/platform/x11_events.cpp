// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_events.h"

#include <QCoreApplication>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Turns X events into the signals of WindowSystemEvents. Events taken from m_own, by
// readOwnEvents() or by pointer(), only set the two gathered flags, and announceGathered() makes
// one signal of each flag unless held. Events on Qt's connection pass through nativeEventFilter()
// and signal at once. Motion on either path drops m_looked, so that pointer() asks the server
// again. Instances come from create(), which checks the extension, selects the events and installs
// the filter.
std::uint32_t internAtom(xcb_connection_t *connection, const char *name)
{
    // False creates the atom if no client has yet, so the number also matches a property that is
    // first set later.
    const auto cookie = xcb_intern_atom(connection, false, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const std::uint32_t atom = reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// XInput 2 numbers its mask bits by event type: raw motion is type 17, which gives 0x20000. One
// 32-bit word covers types 0 to 31.
constexpr std::uint32_t bit(int xinputEvent)
{
    return std::uint32_t(1) << xinputEvent;
}

// A connection of our own that speaks XInput 2, or null.
xcb_connection_t *connectWithXInput2(const char *displayName)
{
    xcb_connection_t *connection = xcb_connect(displayName, nullptr);
    // A failed connection must not be asked for its extensions; it falls through to the disconnect
    // below, which also releases it.
    const xcb_query_extension_reply_t *xinput = xcb_connection_has_error(connection)
        ? nullptr
        : xcb_get_extension_data(connection, &xcb_input_id);
    bool speaks = false;
    if (xinput && xinput->present) {
        // A client says which XInput 2 it speaks before it may select XInput 2 events.
        xcb_input_xi_query_version_reply_t *version = xcb_input_xi_query_version_reply(
            connection, xcb_input_xi_query_version(connection, 2, 2), nullptr);
        speaks = version && version->major_version >= 2;
        std::free(version);
    }
    if (speaks)
        return connection;
    xcb_disconnect(connection);
    return nullptr;
}

// What an event on our own connection tells.
enum class Told { Nothing, Motion, Keys };

Told told(const xcb_generic_event_t *event, std::uint8_t xinputOpcode, bool keysWanted)
{
    // The top bit only marks an event sent by another client with SendEvent, so it is masked off
    // before the type is compared.
    if ((event->response_type & ~0x80) != XCB_GE_GENERIC)
        return Told::Nothing;
    const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
    // Generic events are shared by several extensions, and event_type has a meaning only within
    // the one named here.
    if (generic->extension != xinputOpcode)
        return Told::Nothing;
    switch (generic->event_type) {
    case XCB_INPUT_RAW_MOTION:
        return Told::Motion;
    case XCB_INPUT_RAW_KEY_PRESS:
    case XCB_INPUT_RAW_KEY_RELEASE:
        // Key events already on their way when the keys were deselected still arrive, and are
        // dropped here.
        return keysWanted ? Told::Keys : Told::Nothing;
    default:
        return Told::Nothing;
    }
}

} // namespace

std::unique_ptr<X11Events> X11Events::create(
    xcb_connection_t *qtConnection, const char *displayName, std::uint32_t root)
{
    if (qEnvironmentVariableIsSet("LINOMET_NO_XINPUT2"))
        return nullptr;
    xcb_connection_t *own = connectWithXInput2(displayName);
    if (!own)
        return nullptr;
    const std::uint8_t opcode = xcb_get_extension_data(own, &xcb_input_id)->major_opcode;
    std::unique_ptr<X11Events> events(new X11Events(qtConnection, own, root, opcode));
    // The one checked selection: a refusal shows here, and returning destroys the object, which
    // closes the connection it took over.
    if (!events->selectRawEvents(false, true))
        return nullptr;
    events->watchRootFocus();
    events->m_watch = X11PointerWatch::create(displayName, root);
    if (events->m_watch) {
        X11Events *self = events.get();
        // The answer is stored before the signal goes out, so that a listener calling pointer()
        // gets it without a round trip.
        connect(self->m_watch.get(), &X11PointerWatch::answered, self, [self](QPoint pointer) {
            self->m_looked = pointer;
            self->m_lookedAt.start();
            Q_EMIT self->pointerLooked();
        });
    }
    QCoreApplication::instance()->installNativeEventFilter(events.get());
    return events;
}

X11Events::X11Events(xcb_connection_t *qtConnection, xcb_connection_t *own, std::uint32_t root,
    std::uint8_t xinputOpcode)
    : m_qtConnection(qtConnection)
    , m_own(own)
    , m_ownReadable(
          std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(own), QSocketNotifier::Read))
    , m_root(root)
    , m_xinputOpcode(xinputOpcode)
    , m_netActiveWindow(internAtom(qtConnection, "_NET_ACTIVE_WINDOW"))
    , m_netWorkArea(internAtom(qtConnection, "_NET_WORKAREA"))
    , m_netClientList(internAtom(qtConnection, "_NET_CLIENT_LIST"))
{
    connect(m_ownReadable.get(), &QSocketNotifier::activated, this, [this] { readOwnEvents(); });
}

X11Events::~X11Events()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
    // The notifier watches the connection's descriptor, so it goes before the disconnect closes
    // that descriptor.
    m_ownReadable.reset();
    xcb_disconnect(m_own);
}

std::optional<QPoint> X11Events::pointer()
{
    // The run that the watch's look asked for needs no question of its own.
    constexpr int freshMs = 2;
    // The exchange empties m_looked whether or not it is fresh, so one look serves one call at
    // most: at 2 ms it is returned, at 3 ms the server is asked.
    if (const std::optional<QPoint> looked = std::exchange(m_looked, std::nullopt);
        looked && m_lookedAt.elapsed() <= freshMs)
        return looked;
    if (xcb_connection_has_error(m_own))
        return std::nullopt;
    const auto cookie = xcb_query_pointer(m_own, m_root);
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(m_own, cookie, nullptr);
    // Waiting for the answer read the events before it, and perhaps some behind it, which
    // the socket will not announce again. Motion the server made before it answered is in
    // the answer.
    while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_own)) {
        const Told what = told(event, m_xinputOpcode, keysWanted());
        // An event carries the number of the last request the server had processed. With the query
        // at 100, motion marked 99 came before the answer and is dropped, while 100 or more is
        // kept. The signed difference holds across the wrap: event 0 after query 0xFFFFFFFF gives
        // 1. Keys are kept either way, as the answer says nothing about them.
        if (what == Told::Keys)
            m_keysGathered = true;
        else if (what == Told::Motion && std::int32_t(event->full_sequence - cookie.sequence) >= 0)
            m_motionGathered = true;
        std::free(event);
    }
    // Runs before the reply is tested, so that events taken off the queue are announced even when
    // the query failed.
    announceGathered();
    if (!reply)
        return std::nullopt;
    const QPoint position(reply->root_x, reply->root_y);
    std::free(reply);
    return position;
}

void X11Events::setKeysWanted(bool wanted)
{
    if (wanted == keysWanted())
        return;
    // The base class keeps the flag that told() is given, so it changes before the server is asked
    // for a new selection.
    WindowSystemEvents::setKeysWanted(wanted);
    selectRawEvents(wanted, false);
}

void X11Events::setHeld(bool held)
{
    const bool wasHeld = std::exchange(m_held, held);
    // While held the socket fills unread, and the program sleeps through the motion.
    m_ownReadable->setEnabled(!held && !xcb_connection_has_error(m_own));
    // Unheld, the socket announces what it gets.
    if (wasHeld && !held)
        readOwnEvents();
}

bool X11Events::watchPointer(int periodMs)
{
    if (m_watch)
        m_watch->setPeriod(periodMs);
    return bool(m_watch);
}

bool X11Events::selectRawEvents(bool keys, bool checked) const
{
    // The request expects the mask word directly behind its header, and the 1 in the header counts
    // those 32-bit words.
    struct
    {
        xcb_input_event_mask_t header;
        std::uint32_t mask;
    } selection { { XCB_INPUT_DEVICE_ALL_MASTER, 1 }, bit(XCB_INPUT_RAW_MOTION) };
    // A new selection replaces the client's earlier one for these devices, so motion is in it
    // every time and leaving the key bits out deselects the keys.
    if (keys)
        selection.mask |= bit(XCB_INPUT_RAW_KEY_PRESS) | bit(XCB_INPUT_RAW_KEY_RELEASE);
    if (!checked) {
        xcb_input_xi_select_events(m_own, m_root, 1, &selection.header);
        // No reply is awaited here, so without the flush the request could stay in the output
        // buffer.
        xcb_flush(m_own);
        return true;
    }
    const auto cookie = xcb_input_xi_select_events_checked(m_own, m_root, 1, &selection.header);
    xcb_generic_error_t *error = xcb_request_check(m_own, cookie);
    std::free(error);
    return !error;
}

void X11Events::watchRootFocus() const
{
    // The root's event mask is per client, and Qt's connection has one of its own there: add
    // to it. Without a window manager nothing else tells that another program took the focus
    // from the root.
    const auto cookie = xcb_get_window_attributes(m_qtConnection, m_root);
    xcb_get_window_attributes_reply_t *attributes
        = xcb_get_window_attributes_reply(m_qtConnection, cookie, nullptr);
    if (!attributes)
        return;
    // The bits already set must be sent again, as the server replaces the whole mask: 0x400000
    // (property changes) becomes 0x600000.
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_FOCUS_CHANGE;
    std::free(attributes);
    xcb_change_window_attributes(m_qtConnection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_qtConnection);
}

void X11Events::readOwnEvents()
{
    // Runs until the queue is empty, since the notifier reports only the socket and not events xcb
    // has already read from it.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_own)) {
        switch (told(event, m_xinputOpcode, keysWanted())) {
        case Told::Motion:
            m_motionGathered = true;
            break;
        case Told::Keys:
            m_keysGathered = true;
            break;
        case Told::Nothing:
            break;
        }
        std::free(event);
    }
    // The server went away: Qt ends the program, and the socket would wake us until then.
    if (xcb_connection_has_error(m_own))
        m_ownReadable->setEnabled(false);
    announceGathered();
}

void X11Events::moved()
{
    m_looked.reset();
    Q_EMIT pointerMoved();
}

void X11Events::announceGathered()
{
    // Done even while held, or pointer() could return a look older than the motion.
    if (m_motionGathered)
        m_looked.reset();
    if (m_held)
        return;
    // The flag is cleared before the signal, so a listener that calls pointer() and so comes back
    // here does not repeat it.
    if (std::exchange(m_motionGathered, false))
        Q_EMIT pointerMoved();
    if (std::exchange(m_keysGathered, false))
        Q_EMIT keysChanged();
}

bool X11Events::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // Every path returns false, so Qt still handles each event itself.
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_GE_GENERIC: {
        const auto *generic = static_cast<const xcb_ge_generic_event_t *>(message);
        // The opcode was learned on our own connection but fits here, as the server gives an
        // extension the same one for all clients.
        if (generic->extension != m_xinputOpcode)
            return false;
        switch (generic->event_type) {
        case XCB_INPUT_MOTION:
        case XCB_INPUT_ENTER:
        case XCB_INPUT_LEAVE:
            moved();
            return false;
        default:
            return false;
        }
    }
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        moved();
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

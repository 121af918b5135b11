// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_pointer_watch.h"

#include <xcb/sync.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// The SERVERTIME system counter, or 0. The entries are read by hand: each is a counter id,
// an 8-byte resolution, a 2-byte name length and the name, padded to 4 bytes, and libxcb's
// iterator misreads the names.
std::uint32_t serverTimeCounter(xcb_connection_t *connection)
{
    xcb_sync_list_system_counters_reply_t *list = xcb_sync_list_system_counters_reply(
        connection, xcb_sync_list_system_counters(connection), nullptr);
    if (!list)
        return 0;
    std::uint32_t found = 0;
    const auto *entry = reinterpret_cast<const unsigned char *>(list + 1);
    const unsigned char *end = entry + std::size_t(list->length) * 4;
    constexpr std::size_t header = 14;
    for (std::uint32_t i = 0; i < list->counters_len && entry + header <= end; ++i) {
        std::uint32_t id = 0;
        std::uint16_t nameLength = 0;
        std::memcpy(&id, entry, sizeof id);
        std::memcpy(&nameLength, entry + 12, sizeof nameLength);
        if (entry + header + nameLength > end)
            break;
        const std::string_view name(reinterpret_cast<const char *>(entry + header), nameLength);
        if (name == "SERVERTIME")
            found = id;
        entry += (header + nameLength + 3) & ~std::size_t(3);
    }
    std::free(list);
    return found;
}

} // namespace

std::unique_ptr<X11PointerWatch> X11PointerWatch::create(
    const char *displayName, std::uint32_t root)
{
    xcb_connection_t *connection = xcb_connect(displayName, nullptr);
    const xcb_query_extension_reply_t *sync = xcb_connection_has_error(connection)
        ? nullptr
        : xcb_get_extension_data(connection, &xcb_sync_id);
    std::uint32_t serverTime = 0;
    if (sync && sync->present) {
        xcb_sync_initialize_reply_t *version = xcb_sync_initialize_reply(connection,
            xcb_sync_initialize(connection, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
            nullptr);
        if (version)
            serverTime = serverTimeCounter(connection);
        std::free(version);
    }
    if (!serverTime) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11PointerWatch>(new X11PointerWatch(connection, root, serverTime));
}

X11PointerWatch::X11PointerWatch(
    xcb_connection_t *connection, std::uint32_t root, std::uint32_t serverTime)
    : m_connection(connection)
    , m_readable(xcb_get_file_descriptor(connection), QSocketNotifier::Read)
    , m_root(root)
    , m_serverTime(serverTime)
{
    connect(&m_readable, &QSocketNotifier::activated, this, &X11PointerWatch::readAnswer);
}

X11PointerWatch::~X11PointerWatch()
{
    m_readable.setEnabled(false);
    xcb_disconnect(m_connection);
}

void X11PointerWatch::setPeriod(int periodMs)
{
    m_periodMs = periodMs;
    // Two questions wait on the server: while the server holds the first, it reads nothing of
    // ours, so the question each answer adds behind the second does not wake the server (and
    // the server, woken, would take this core from us at once).
    while (m_questions.size() < inFlight)
        ask();
}

void X11PointerWatch::ask()
{
    // Until the server's clock has gone on by a period from when the server reads this; a
    // threshold no difference reaches asks for no CounterNotify event.
    const xcb_sync_waitcondition_t later {
        { m_serverTime, XCB_SYNC_VALUETYPE_RELATIVE, { 0, std::uint32_t(m_periodMs) },
            XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON },
        { INT32_MAX, UINT32_MAX },
    };
    xcb_sync_await(m_connection, 1, &later);
    m_questions.push_back(xcb_query_pointer(m_connection, m_root).sequence);
    xcb_flush(m_connection);
}

void X11PointerWatch::readAnswer()
{
    void *answer = nullptr;
    xcb_generic_error_t *error = nullptr;
    if (m_questions.empty()
        || !xcb_poll_for_reply(m_connection, m_questions.front(), &answer, &error)) {
        // The server went away: Qt ends the program, and the socket would wake us until then.
        if (xcb_connection_has_error(m_connection))
            m_readable.setEnabled(false);
        return;
    }
    std::free(error);
    while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_connection))
        std::free(event);
    m_questions.pop_front();
    ask();
    if (const auto *reply = static_cast<const xcb_query_pointer_reply_t *>(answer)) {
        const QPoint pointer(reply->root_x, reply->root_y);
        std::free(answer);
        Q_EMIT answered(pointer);
    }
}

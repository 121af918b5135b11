// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_history.h"

#include <X11/Xlib.h>

#include <poll.h>

namespace {

// A window may be gone before its events are read: errors on the watching connection are
// expected, any other goes to the handler there was.
Display *s_watching = nullptr;
XErrorHandler s_previous = nullptr;

// The handler is set for the whole process, so it must tell connections apart by their display
// pointer.
int ignoreWatchingErrors(Display *display, XErrorEvent *error)
{
    return display == s_watching || !s_previous ? 0 : s_previous(display, error);
}

// Virtual details mark windows the focus merely passed through on its way to another, so they are
// left out.
bool focusMovedInto(const XFocusChangeEvent &event)
{
    // Grab and ungrab modes report a keyboard grab starting or ending, as with menus, not a focus
    // that moved.
    const bool keyboard = event.mode == NotifyNormal || event.mode == NotifyWhileGrabbed;
    return keyboard
        && (event.detail == NotifyAncestor || event.detail == NotifyInferior
            || event.detail == NotifyNonlinear);
}

} // namespace

// If the display can't be opened no thread starts: isWatching() stays false and focused() stays
// empty.
FocusHistory::FocusHistory(const QString &display)
{
    Display *connection = XOpenDisplay(display.toLocal8Bit().constData());
    if (!connection)
        return;
    s_watching = connection;
    s_previous = XSetErrorHandler(ignoreWatchingErrors);
    XSelectInput(connection, DefaultRootWindow(connection), SubstructureNotifyMask);
    // Waits until the server has handled the selection, so windows created after the constructor
    // returns are reported.
    XSync(connection, False);
    m_thread = std::thread([this, connection] { watch(connection); });
}

FocusHistory::~FocusHistory()
{
    // Set before joining; an idle thread notices it within about 20 ms.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

QStringList FocusHistory::focused() const
{
    const QMutexLocker lock(&m_mutex);
    return m_focused;
}

void FocusHistory::watch(void *display)
{
    auto *connection = static_cast<Display *>(display);
    while (!m_stop) {
        // XNextEvent would block on an empty queue and never see m_stop. XPending also flushes the
        // requests made below.
        if (!XPending(connection)) {
            pollfd fd { ConnectionNumber(connection), POLLIN, 0 };
            ::poll(&fd, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(connection, &event);
        if (event.type == CreateNotify
            && event.xcreatewindow.parent == DefaultRootWindow(connection)) {
            const Window window = event.xcreatewindow.window;
            XSelectInput(connection, window, FocusChangeMask);
            // Mostly long before the window is mapped, but a focus that came first counts.
            Window focus = 0;
            int revert = 0;
            // Asked after selecting focus events, so no focus slips between the two.
            XGetInputFocus(connection, &focus, &revert);
            if (focus == window)
                record(window);
        } else if (event.type == FocusIn && focusMovedInto(event.xfocus)) {
            record(event.xfocus.window);
        }
    }
    XCloseDisplay(connection);
}

void FocusHistory::record(unsigned long window)
{
    const QMutexLocker lock(&m_mutex);
    // In decimal: window 0x400007 becomes "4194311".
    m_focused.append(QString::number(window));
}

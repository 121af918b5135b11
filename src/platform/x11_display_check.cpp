// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_check.h"

#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

// Answers an empty string when start-up may go on, otherwise the message to show. A platform or
// display named by argument, or a platform other than xcb in QT_QPA_PLATFORM, ends the check
// before a connection is tried.
QString x11DisplayProblem(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "-display") == 0)
            return {};
    }
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith(u"xcb"))
        return {};
    const QString needs = u"; Linomet needs an X11 session or XWayland"_s;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return u"cannot open an X display, as DISPLAY is not set"_s + needs;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect never returns null: a failed connection is an object that carries an error, and
    // it needs disconnecting too.
    const bool broken = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return broken ? u"cannot open the X display '%1'"_s.arg(display) + needs : QString();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_error_trap.h"

#include <X11/Xlib.h>

namespace {

// Counts Xlib errors in one process-wide total, from which each trap subtracts the value it
// started with; only the outermost trap swaps the handler in and out.
int s_errors = 0;
int s_depth = 0;
XErrorHandler s_previous = nullptr;

int countError(Display *, XErrorEvent *)
{
    ++s_errors;
    return 0;
}

} // namespace

X11ErrorTrap::X11ErrorTrap()
    : m_errorsBefore(s_errors)
{
    if (s_depth++ == 0)
        s_previous = XSetErrorHandler(countError);
}

X11ErrorTrap::~X11ErrorTrap()
{
    if (--s_depth == 0)
        XSetErrorHandler(s_previous);
}

int X11ErrorTrap::errorCount() const
{
    return s_errors - m_errorsBefore;
}

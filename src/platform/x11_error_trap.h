// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// While alive, Xlib errors are counted instead of ending the program: a window may vanish
// between two queries about it. Xlib's handler is process-wide; everything here runs on
// the GUI thread, and nested traps share the outermost one's handler.
class X11ErrorTrap
{
public:
    X11ErrorTrap();
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap &) = delete;
    X11ErrorTrap &operator=(const X11ErrorTrap &) = delete;

    // Errors of requests that waited for a reply; errors of the others arrive later, as
    // events, and Qt reports them.
    int errorCount() const;

private:
    int m_errorsBefore;
};

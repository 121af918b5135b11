// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QtGui/qwindowdefs.h>

#include <bitset>
#include <optional>
#include <vector>

typedef struct _XDisplay Display;

// The few Xlib requests the platform makes, on Qt's own connection. Every query is one
// round trip to the server; a query about a window that no longer exists answers nothing.
class X11Connection
{
public:
    static constexpr WId noWindow = 0;
    static constexpr WId pointerRoot = 1;

    explicit X11Connection(Display *display);

    Display *display() const { return m_display; }
    WId root() const { return m_root; }

    // Indexed by X key code.
    std::bitset<256> keysDown() const;
    // The key codes the keyboard maps to a modifier other than Shift and the locks (Caps,
    // Num and Scroll Lock): Ctrl, Alt, AltGr, Super, Hyper, Meta, wherever they sit. One
    // round trip.
    std::bitset<256> chordModifierKeys() const;

    // noWindow, pointerRoot or a window.
    WId inputFocus() const;
    // Without a timestamp of our own (CurrentTime), so that the server never drops it as
    // older than the last focus change. Sent without waiting.
    void setInputFocus(WId window) const;

    // The pointer's position on the root window, in the server's (device) pixels.
    QPoint pointer() const;
    // The window's inside, without its border, on the root window (two round trips).
    std::optional<QRect> geometryOnRoot(WId window) const;

    // Moves the window's outer top-left corner to that place of its parent. Sent without
    // waiting.
    void moveWindow(WId window, QPoint place) const;

    std::optional<WId> parent(WId window) const;
    // The root's child that holds the window: the window manager's frame around it, or the
    // window itself where nothing reparented it.
    std::optional<WId> topLevel(WId window) const;
    // Bottom of the stack first.
    std::vector<WId> children(WId window) const;
    // The window manager's check window, when one runs (two round trips).
    std::optional<WId> windowManagerCheck() const;
    // Top-level clients, bottom of the stack first: the window manager's list when it keeps
    // one, otherwise the root's children.
    std::vector<WId> stackingOrder() const;

    // Each client's claim on the edges of the screen: its _NET_WM_STRUT_PARTIAL, or its
    // _NET_WM_STRUT where it sets only that. Only a window manager makes room for them, so
    // without one there are none (two round trips and one or two per client).
    std::vector<std::vector<long>> clientStruts() const;

    bool hasWmState(WId window) const;
    std::optional<qint64> processId(WId window) const;
    bool isOverrideRedirect(WId window) const;
    bool isViewable(WId window) const;

    // Asks the window manager to raise and focus the window, as a pager would, so that its
    // focus-stealing prevention does not apply. Sent without waiting.
    void requestActivation(WId window) const;
    // Puts the window directly below its sibling. Only a window the window manager leaves
    // alone moves at once; for any other the request goes to the window manager.
    void stackBelow(WId window, WId sibling) const;

    // A mapped 1x1 input-only window off screen, out of the window manager's reach, that
    // can hold the focus while none of our visible windows does.
    WId createFocusProxy() const;
    void destroyWindow(WId window) const;

    void flush() const;
    // Sequence number of the next request; differences count the requests made.
    unsigned long nextRequest() const;

private:
    // One XQueryTree: the window's parent and its children, bottom to top.
    struct Tree
    {
        WId parent;
        std::vector<WId> children;
    };
    std::optional<Tree> tree(WId window) const;

    std::optional<std::vector<long>> cardinals(
        WId window, unsigned long property, unsigned long type) const;

    Display *m_display;
    WId m_root;
    unsigned long m_wmState;
    unsigned long m_netSupportingWmCheck;
    unsigned long m_netClientListStacking;
    unsigned long m_netWmPid;
    unsigned long m_netActiveWindow;
    unsigned long m_netWmStrutPartial;
    unsigned long m_netWmStrut;
};

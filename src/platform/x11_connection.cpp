// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_connection.h"

#include "platform/x11_error_trap.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>
#include <iterator>

namespace {

// _NET_ACTIVE_WINDOW's source indication for a pager: a request the user made.
constexpr long activationFromPager = 2;

} // namespace

X11Connection::X11Connection(Display *display)
    : m_display(display)
    , m_root(DefaultRootWindow(display))
{
    // The order here is the order of the indexes below, so a new name needs its own index there.
    // The casts only satisfy Xlib's signature; it does not write to the names.
    std::array names { const_cast<char *>("WM_STATE"),
        const_cast<char *>("_NET_SUPPORTING_WM_CHECK"),
        const_cast<char *>("_NET_CLIENT_LIST_STACKING"), const_cast<char *>("_NET_WM_PID"),
        const_cast<char *>("_NET_ACTIVE_WINDOW"), const_cast<char *>("_NET_WM_STRUT_PARTIAL"),
        const_cast<char *>("_NET_WM_STRUT") };
    std::array<Atom, std::size(names)> atoms {};
    // One call fetches all the atoms in a single round trip. False creates those the server does
    // not know yet, so none comes back as None.
    XInternAtoms(m_display, names.data(), names.size(), False, atoms.data());
    m_wmState = atoms[0];
    m_netSupportingWmCheck = atoms[1];
    m_netClientListStacking = atoms[2];
    m_netWmPid = atoms[3];
    m_netActiveWindow = atoms[4];
    m_netWmStrutPartial = atoms[5];
    m_netWmStrut = atoms[6];
}

std::bitset<256> X11Connection::keysDown() const
{
    std::array<char, 32> keymap {};
    XQueryKeymap(m_display, keymap.data());
    std::bitset<256> down;
    // The server packs eight keycodes into a byte, lowest bit first: keycode 38 is bit 6 of byte
    // 4.
    for (std::size_t code = 0; code < down.size(); ++code)
        down[code] = (static_cast<unsigned char>(keymap[code / 8]) >> (code % 8)) & 1;
    return down;
}

std::bitset<256> X11Connection::chordModifierKeys() const
{
    std::bitset<256> keys;
    XModifierKeymap *map = XGetModifierMapping(m_display);
    if (!map)
        return keys;
    // Starting at Control leaves out the two rows before it, Shift and Lock. Each row has
    // max_keypermod places, so with 4 of them Control (row 2) takes entries 8 to 11; unused places
    // hold 0.
    for (int modifier = ControlMapIndex; modifier <= Mod5MapIndex; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + i];
            if (code == 0)
                continue;
            // The key is judged by its first group and level, so the layout group or Shift now in
            // effect does not change the answer.
            const KeySym sym = XkbKeycodeToKeysym(m_display, code, 0, 0);
            // Num Lock sits on a modifier too, and is on all day long.
            if (sym != XK_Num_Lock && sym != XK_Scroll_Lock)
                keys.set(code);
        }
    }
    XFreeModifiermap(map);
    return keys;
}

WId X11Connection::inputFocus() const
{
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(m_display, &focus, &revertTo);
    // Not necessarily a window: X also answers None, or PointerRoot when the focus follows the
    // pointer.
    return focus;
}

void X11Connection::setInputFocus(WId window) const
{
    // The window must be viewable when the server handles this, or X answers BadMatch. If it later
    // stops being viewable, the focus goes to its nearest viewable ancestor.
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
}

void X11Connection::moveWindow(WId window, QPoint place) const
{
    // X takes the place relative to the window's parent, so it is a place on the desktop only for
    // a direct child of the root.
    XMoveWindow(m_display, window, place.x(), place.y());
}

QPoint X11Connection::pointer() const
{
    Window root = None;
    Window child = None;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    // Xlib fills in every one of these, so each needs a variable though only the root coordinates
    // are used.
    XQueryPointer(m_display, m_root, &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    return QPoint(rootX, rootY);
}

std::optional<QRect> X11Connection::geometryOnRoot(WId window) const
{
    X11ErrorTrap trap;
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    // The x and y from here are relative to the parent, which may be a window manager's frame; the
    // translation below overwrites them with the place on the root. The size leaves out the
    // border.
    if (!XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    Window child = None;
    if (!XTranslateCoordinates(m_display, window, m_root, 0, 0, &x, &y, &child))
        return std::nullopt;
    return QRect(x, y, int(width), int(height));
}

std::optional<X11Connection::Tree> X11Connection::tree(WId window) const
{
    X11ErrorTrap trap;
    Window root = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, window, &root, &parent, &children, &count))
        return std::nullopt;
    // The children are copied, lowest in the stack first, before Xlib's array is freed. With no
    // children the array is null and the count 0, which gives an empty vector.
    Tree tree { parent, std::vector<WId>(children, children + count) };
    if (children)
        XFree(children);
    return tree;
}

std::optional<WId> X11Connection::parent(WId window) const
{
    const auto found = tree(window);
    return found ? std::optional<WId>(found->parent) : std::nullopt;
}

std::optional<WId> X11Connection::topLevel(WId window) const
{
    // Climbs until the parent is the root, so for a window inside a window manager's frame the
    // result is the frame. The root itself has no parent and yields nothing, as does a window that
    // vanishes on the way.
    for (;;) {
        const auto up = parent(window);
        if (!up || *up == X11Connection::noWindow)
            return std::nullopt;
        if (*up == m_root)
            return window;
        window = *up;
    }
}

std::vector<WId> X11Connection::children(WId window) const
{
    auto found = tree(window);
    // A failed query looks the same as a window without children.
    return found ? std::move(found->children) : std::vector<WId>();
}

std::optional<WId> X11Connection::windowManagerCheck() const
{
    // A window manager that died leaves its property on the root; the check window then
    // no longer names itself.
    const auto named = cardinals(m_root, m_netSupportingWmCheck, XA_WINDOW);
    if (!named || named->empty())
        return std::nullopt;
    const WId check = static_cast<Window>(named->front());
    const auto self = cardinals(check, m_netSupportingWmCheck, XA_WINDOW);
    if (!self || self->empty() || static_cast<Window>(self->front()) != check)
        return std::nullopt;
    return check;
}

std::vector<WId> X11Connection::stackingOrder() const
{
    // Without a live window manager the client list may be left over from a dead one, so the
    // root's own children are used. Both run from bottom to top, but the list names client windows
    // where the children may be their frames.
    if (windowManagerCheck()) {
        if (const auto clients = cardinals(m_root, m_netClientListStacking, XA_WINDOW))
            return { clients->begin(), clients->end() };
    }
    return children(m_root);
}

std::vector<std::vector<long>> X11Connection::clientStruts() const
{
    std::vector<std::vector<long>> struts;
    if (!windowManagerCheck())
        return struts;
    const auto clients = cardinals(m_root, m_netClientListStacking, XA_WINDOW);
    for (long client : clients.value_or(std::vector<long>())) {
        const auto window = static_cast<Window>(client);
        auto strut = cardinals(window, m_netWmStrutPartial, XA_CARDINAL);
        // An empty result means the property exists in another type or format; the older property
        // is then tried, just as when the newer one is missing. The lengths, 12 or 4, are kept,
        // since topStrutOf() tells the two apart by them.
        if (!strut || strut->empty())
            strut = cardinals(window, m_netWmStrut, XA_CARDINAL);
        if (strut && !strut->empty())
            struts.push_back(std::move(*strut));
    }
    return struts;
}

bool X11Connection::hasWmState(WId window) const
{
    // Mere presence counts: a property of any type or format passes, even when no values could be
    // read from it.
    return cardinals(window, m_wmState, AnyPropertyType).has_value();
}

std::optional<qint64> X11Connection::processId(WId window) const
{
    const auto pid = cardinals(window, m_netWmPid, XA_CARDINAL);
    if (!pid || pid->empty())
        return std::nullopt;
    return pid->front();
}

void X11Connection::stackBelow(WId window, WId sibling) const
{
    // Either window may have gone since it was looked up: the sync catches the error here.
    X11ErrorTrap trap;
    XWindowChanges changes {};
    // The mask below must name both fields, or X ignores them. Without a sibling, Below would mean
    // the bottom of the whole stack.
    changes.sibling = sibling;
    changes.stack_mode = Below;
    XConfigureWindow(m_display, window, CWSibling | CWStackMode, &changes);
    XSync(m_display, False);
}

bool X11Connection::isOverrideRedirect(WId window) const
{
    X11ErrorTrap trap;
    XWindowAttributes attributes {};
    // A window that has gone fails the query and counts as not override-redirect.
    return XGetWindowAttributes(m_display, window, &attributes) && attributes.override_redirect;
}

bool X11Connection::isViewable(WId window) const
{
    X11ErrorTrap trap;
    XWindowAttributes attributes {};
    // Viewable means that the window and all its ancestors are mapped; a mapped window inside an
    // unmapped frame is not.
    return XGetWindowAttributes(m_display, window, &attributes)
        && attributes.map_state == IsViewable;
}

void X11Connection::requestActivation(WId window) const
{
    // Zeroed, so the fields left unset, among them the requestor's own active window, read as
    // none.
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = m_netActiveWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = activationFromPager;
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root with these masks, the message reaches the window manager, which decides
    // whether to follow it. It may wait in Xlib's buffer until a flush or a call that needs a
    // reply.
    XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

WId X11Connection::createFocusProxy() const
{
    XSetWindowAttributes attributes {};
    // Set at creation, before the mapping, so that the window manager neither frames nor manages
    // the window.
    attributes.override_redirect = True;
    const Window proxy = XCreateWindow(m_display, m_root, -100, -100, 1, 1, 0, CopyFromParent,
        InputOnly, CopyFromParent, CWOverrideRedirect, &attributes);
    XStoreName(m_display, proxy, "focus proxy");
    // X gives the focus only to a viewable window, so the proxy has to be mapped; it is InputOnly
    // and off the screen, so nothing shows. The caller owns it and ends it with destroyWindow().
    XMapWindow(m_display, proxy);
    return proxy;
}

void X11Connection::destroyWindow(WId window) const
{
    XDestroyWindow(m_display, window);
}

void X11Connection::flush() const
{
    // Sends what is queued without waiting for the server, so errors from it arrive later, unlike
    // after XSync.
    XFlush(m_display);
}

unsigned long X11Connection::nextRequest() const
{
    // The serial the next request will get. X errors carry the serial of the request that failed,
    // so a caller can tell which came from requests made after this point.
    return XNextRequest(m_display);
}

std::optional<std::vector<long>> X11Connection::cardinals(
    WId window, unsigned long property, unsigned long type) const
{
    X11ErrorTrap trap;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    // Lengths count in 32-bit units, so at most 1024 values are read. When the type does not
    // match, the call still succeeds, with the actual type and no items.
    const int status = XGetWindowProperty(m_display, window, property, 0, 1024, False, type,
        &actualType, &format, &count, &remaining, &data);
    // No property, or no window, gives nullopt; one that exists in another type or format gives an
    // empty vector. Callers that need a value test for both.
    if (status != Success || trap.errorCount() > 0 || actualType == None) {
        if (data)
            XFree(data);
        return std::nullopt;
    }
    std::vector<long> values;
    if (format == 32 && data) {
        // Xlib hands over format 32 as an array of long, 8 bytes apiece where long has 64 bits, so
        // it must not be read as 32-bit integers.
        const auto *longs = reinterpret_cast<const long *>(data);
        values.assign(longs, longs + count);
    }
    if (data)
        XFree(data);
    return values;
}

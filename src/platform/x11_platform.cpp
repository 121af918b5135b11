// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_platform.h"

#include "platform/create_x11_platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <X11/Xlib.h>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// X key codes of the evdev keymap: fixed places on the keyboard, whatever the layout.
struct KeyCodes
{
    PhysicalKey key;
    std::array<int, 2> codes; // 0 where the key has only one place
};

constexpr std::array evdevKeyCodes {
    KeyCodes { PhysicalKey::Tab, { 23, 0 } },
    KeyCodes { PhysicalKey::H, { 43, 0 } },
    KeyCodes { PhysicalKey::V, { 55, 0 } },
    KeyCodes { PhysicalKey::Space, { 65, 0 } },
    KeyCodes { PhysicalKey::Slash, { 61, 0 } },
    KeyCodes { PhysicalKey::Control, { 37, 105 } },
    KeyCodes { PhysicalKey::Shift, { 50, 62 } },
    KeyCodes { PhysicalKey::Alt, { 64, 108 } },
    KeyCodes { PhysicalKey::Left, { 113, 0 } },
    KeyCodes { PhysicalKey::Right, { 114, 0 } },
    KeyCodes { PhysicalKey::Up, { 111, 0 } },
    KeyCodes { PhysicalKey::Down, { 116, 0 } },
};

// The modifiers the keyboard maps, less the places that have their own key already.
std::bitset<256> otherModifiers(std::bitset<256> mapped)
{
    for (const auto &[key, codes] : evdevKeyCodes) {
        for (int code : codes) {
            if (code != 0)
                mapped.reset(std::size_t(code));
        }
    }
    return mapped;
}

bool canTakeFocus(const QWindow *window)
{
    switch (window->type()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return window->isVisible() && window->handle()
            && !window->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
    }
}

} // namespace

X11Platform::X11Platform(Display *display, xcb_connection_t *connection)
    : m_x(display)
    , m_classifier(m_x, QCoreApplication::applicationPid())
    , m_panelBands(m_x)
    , m_windowPlaces(m_x)
    , m_events(connection
              ? X11Events::create(connection, XDisplayString(display), std::uint32_t(m_x.root()))
              : nullptr)
    , m_otherModifiers(otherModifiers(m_x.chordModifierKeys()))
{ }

X11Platform::~X11Platform()
{
    // After the QGuiApplication the connection is closed, and the proxy with it.
    if (m_focusProxy != X11Connection::noWindow && qGuiApp) {
        m_x.destroyWindow(m_focusProxy);
        m_x.flush();
    }
}

KeyboardSnapshot X11Platform::keyboard()
{
    const auto down = m_x.keysDown();
    KeyboardSnapshot snapshot;
    for (const auto &[key, codes] : evdevKeyCodes) {
        for (int code : codes) {
            if (code != 0 && down.test(code))
                snapshot.setDown(key);
        }
    }
    if ((down & m_otherModifiers).any())
        snapshot.setDown(PhysicalKey::OtherModifier);
    return snapshot;
}

FocusOwner X11Platform::focusOwner()
{
    const WId focus = m_x.inputFocus();
    if (!m_lastOwner || focus != m_lastFocus) {
        m_lastOwner = m_classifier.classify(focus, ourWindowIds());
        m_lastFocus = focus;
    }
    return *m_lastOwner;
}

void X11Platform::hideKeepingFocus(QWindow *window)
{
    if (!window)
        return;
    // A window manager gives the focus of a window that unmaps to a window of its choice,
    // often another program's; moving it first leaves it nothing to give.
    if (window->isVisible() && window->handle() && m_x.inputFocus() == window->winId())
        m_x.setInputFocus(focusTargetInsteadOf(window));
    window->hide();
    m_x.flush();
}

void X11Platform::bringToFront(QWindow *window)
{
    if (!window)
        return;
    if (!window->isVisible())
        window->show();
    window->raise();
    // Exactly one activation request per call: the window manager, or the server, may act
    // on each one, and a late duplicate undoes a later activation of another window.
    const WId id = window->winId();
    if (!m_x.isViewable(id)) {
        window->requestActivate(); // Qt asks once the window is mapped
        return;
    }
    // Our own request carries no stale timestamp: Qt asks with the time of the last event
    // it saw, and a focus another client set after that is newer and would win.
    if (m_x.windowManagerCheck())
        m_x.requestActivation(id);
    else
        m_x.setInputFocus(id);
    m_x.flush();
}

void X11Platform::stackBelow(QWindow &window, const QList<QWindow *> &above)
{
    if (!window.handle() || !m_x.isOverrideRedirect(window.winId()))
        return;
    const std::vector<WId> stack = m_x.children(m_x.root());
    auto lowest = stack.end();
    for (const QWindow *upper : above) {
        if (!upper->handle() || !m_x.isViewable(upper->winId()))
            continue;
        if (const std::optional<WId> top = m_x.topLevel(upper->winId()))
            lowest = std::min(lowest, std::find(stack.begin(), stack.end(), *top));
    }
    if (lowest != stack.end())
        m_x.stackBelow(window.winId(), *lowest);
}

QPoint X11Platform::pointerInDevicePixels()
{
    // Asked on the events' connection, the answer wakes only this thread.
    if (m_events) {
        if (const std::optional<QPoint> pointer = m_events->pointer())
            return *pointer;
    }
    return m_x.pointer();
}

QRect X11Platform::windowInDevicePixels(const QWindow &window)
{
    // A window Qt has not created on the server yet is only where Qt means to put it.
    if (window.handle()) {
        if (const std::optional<QRect> onServer = m_windowPlaces.geometry(window.winId()))
            return *onServer;
    }
    return qtWindowInDevicePixels(window);
}

bool X11Platform::placeOnDevicePixel(QWindow &window, QPoint device)
{
    // A window manager takes it as a configure request of its client, as it takes Qt's own.
    if (!window.handle())
        return false;
    m_x.moveWindow(window.winId(), device);
    m_x.flush();
    return true;
}

int X11Platform::menuBarBandHeight(const QScreen &screen) const
{
    return std::max(standardMenuBarBandHeight(screen), m_panelBands.bandOn(screen));
}

QSet<WId> X11Platform::ourWindowIds() const
{
    QSet<WId> ids;
    for (const QWindow *window : QGuiApplication::allWindows()) {
        if (window->handle())
            ids.insert(window->winId());
    }
    if (m_focusProxy != X11Connection::noWindow)
        ids.insert(m_focusProxy);
    return ids;
}

WId X11Platform::focusTargetInsteadOf(const QWindow *leaving)
{
    QSet<WId> candidates;
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window != leaving && canTakeFocus(window))
            candidates.insert(window->winId());
    }
    if (!candidates.isEmpty()) {
        const auto stack = m_x.stackingOrder();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (candidates.contains(*it) && m_x.isViewable(*it))
                return *it;
        }
    }
    if (m_focusProxy == X11Connection::noWindow)
        m_focusProxy = m_x.createFocusProxy();
    return m_focusProxy;
}

std::unique_ptr<Platform> createX11Platform()
{
    if (QGuiApplication::platformName() != "xcb"_L1)
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return nullptr;
    return std::make_unique<X11Platform>(x11->display(), x11->connection());
}

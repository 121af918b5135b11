// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "platform/x11_connection.h"
#include "platform/x11_events.h"
#include "platform/x11_focus_classifier.h"
#include "platform/x11_panel_bands.h"
#include "platform/x11_window_places.h"

#include <QSet>
#include <QtGui/qwindowdefs.h>

#include <memory>
#include <optional>

// The platform on an X server, through Qt's own Xlib connection.
class X11Platform final : public Platform
{
public:
    // The events need Qt's xcb connection; without one the tracking polls.
    X11Platform(Display *display, xcb_connection_t *connection);
    ~X11Platform() override;

    KeyboardSnapshot keyboard() override;
    FocusOwner focusOwner() override;
    void hideKeepingFocus(QWindow *window) override;
    void bringToFront(QWindow *window) override;
    void stackBelow(QWindow &window, const QList<QWindow *> &above) override;
    QPoint pointerInDevicePixels() override;
    QRect windowInDevicePixels(const QWindow &window) override;
    bool placeOnDevicePixel(QWindow &window, QPoint device) override;
    // Also from the panels' struts: Qt reports no panel at all when there are several
    // monitors.
    int menuBarBandHeight(const QScreen &screen) const override;
    WindowSystemEvents *events() override { return m_events.get(); }

    const X11Connection &connection() const { return m_x; }
    const X11FocusClassifier &focusClassifier() const { return m_classifier; }
    // The ids of our windows that exist on the server, the focus proxy included.
    QSet<WId> ourWindowIds() const;

private:
    WId focusTargetInsteadOf(const QWindow *leaving);

    X11Connection m_x;
    X11FocusClassifier m_classifier;
    X11PanelBands m_panelBands;
    X11WindowPlaces m_windowPlaces;
    std::unique_ptr<X11Events> m_events;
    WId m_focusProxy = X11Connection::noWindow; // until a hide first needs it
    WId m_lastFocus = X11Connection::noWindow;
    std::optional<FocusOwner> m_lastOwner;
    std::bitset<256> m_otherModifiers; // read once: a keyboard mapping rarely changes
};

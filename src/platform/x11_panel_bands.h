// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/panel_band.h"

#include <QAbstractNativeEventFilter>

#include <optional>
#include <vector>

class QScreen;
class X11Connection;

// The menu-bar band of each monitor on X11, from the panels' struts. Qt cannot tell it: with
// more than one monitor it ignores _NET_WORKAREA, one rectangle for the whole root window,
// and reports no panel at all. The struts are read once and again only after the window
// manager announced a change (it rewrites the work area, or the client list changed), so a
// tick costs no round trip.
class X11PanelBands final : public QAbstractNativeEventFilter
{
public:
    explicit X11PanelBands(const X11Connection &x);
    ~X11PanelBands() override;
    X11PanelBands(const X11PanelBands &) = delete;
    X11PanelBands &operator=(const X11PanelBands &) = delete;

    // In the screen's logical pixels.
    int bandOn(const QScreen &screen) const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    const X11Connection &m_x;
    unsigned long m_netWorkArea;
    unsigned long m_netClientList;
    mutable std::optional<std::vector<TopStrut>> m_struts;
};

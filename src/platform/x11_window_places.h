// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QRect>
#include <QtGui/qwindowdefs.h>

#include <optional>

class X11Connection;

// Where our windows are on the server, in its device pixels. Each is asked of the server
// once and then kept until the window is configured, mapped, reparented or destroyed: the
// tracking reads them at every pointer motion, and a query costs two round trips.
class X11WindowPlaces final : public QAbstractNativeEventFilter
{
public:
    explicit X11WindowPlaces(const X11Connection &x);
    ~X11WindowPlaces() override;
    X11WindowPlaces(const X11WindowPlaces &) = delete;
    X11WindowPlaces &operator=(const X11WindowPlaces &) = delete;

    // Nothing for a window the server does not know.
    std::optional<QRect> geometry(WId window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    const X11Connection &m_x;
    QHash<WId, QRect> m_known;
};

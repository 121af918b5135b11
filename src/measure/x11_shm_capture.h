// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure/screen_capture.h"

#include <cstdint>

struct xcb_connection_t;

namespace measure {

// Frames read from the X root window through MIT-SHM on Qt's own xcb connection: the server
// writes the pixels into memory we share with it, one copy and one round trip per monitor
// (plain GetImage sends them down the socket, many times slower).
class X11ShmCapture final : public ScreenCapture
{
public:
    // Nothing when the platform is not xcb, the server has no usable MIT-SHM (a remote
    // display) or the root window's pixels are not 32-bit true colour.
    static std::unique_ptr<X11ShmCapture> create();

    QString name() const override;
    void capture(const QList<QScreen *> &screens, Delivery done) override;

    // That rectangle of the root window in device pixels, Format_RGB32; null on failure.
    QImage grab(const QRect &rect) const;

private:
    X11ShmCapture(xcb_connection_t *connection, std::uint32_t root);

    xcb_connection_t *m_connection;
    std::uint32_t m_root;
};

} // namespace measure

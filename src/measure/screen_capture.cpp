// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/screen_capture.h"

#include "measure/portal_capture.h"
#include "measure/qt_grab_capture.h"
#include "measure/x11_shm_capture.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace measure {

// Picks the backend that reads the screens and holds what the backends share: the device rectangle
// of a screen, the session test and the live fallback. create() goes from the most specific case
// to the fallback, and LiveCapture delivers before its capture() returns.
QRect deviceGeometry(const QScreen &screen)
{
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    // At ratio 1.5 a screen of 1280x720 at (1920, 0) becomes 1920x1080, still at (1920, 0).
    return QRect(logical.topLeft(),
        QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
}

ScreenCapture::~ScreenCapture() = default;

bool isWaylandSession()
{
    // Either sign is enough, so a session whose type is not "wayland" still counts when
    // WAYLAND_DISPLAY is set and not empty.
    return qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland"_s
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::unique_ptr<ScreenCapture> ScreenCapture::create()
{
    // Asked before the platform name, which is "xcb" under XWayland as well.
    if (isWaylandSession())
        return std::make_unique<PortalCapture>(QDBusConnection::sessionBus());
    if (QGuiApplication::platformName() == u"xcb"_s) {
        if (std::unique_ptr<ScreenCapture> shm = X11ShmCapture::create())
            return shm;
        return std::make_unique<QtGrabCapture>();
    }
    return std::make_unique<LiveCapture>();
}

QString LiveCapture::name() const
{
    return u"none"_s;
}

void LiveCapture::capture(const QList<QScreen *> &screens, Delivery done)
{
    std::vector<Frame> frames;
    for (const QScreen *screen : screens)
        frames.push_back({ deviceGeometry(*screen), {}, {}, {} });
    done(std::move(frames));
}

} // namespace measure

#include "platform/platform.h"

#include "platform/create_x11_platform.h"
#include "platform/device_pixels.h"
#include "platform/fallback_platform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

Platform::~Platform() = default;

std::unique_ptr<Platform> Platform::create()
{
    if (auto x11 = createX11Platform())
        return x11;
    return std::make_unique<FallbackPlatform>();
}

int Platform::standardMenuBarBandHeight(const QScreen &screen)
{
    if (QGuiApplication::platformName() == "cocoa"_L1)
        return 22;
    return std::max(0, screen.availableGeometry().top() - screen.geometry().top());
}

QPoint Platform::qtPointerInDevicePixels()
{
    return devicepixels::toDevice(QCursor::pos());
}

QRect Platform::qtWindowInDevicePixels(const QWindow &window)
{
    const QRect logical = window.geometry();
    const double ratio = window.devicePixelRatio();
    return QRect(devicepixels::toDevice(logical.topLeft()),
        QSize(
            int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio))));
}

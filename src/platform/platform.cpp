// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include "platform/create_x11_platform.h"
#include "platform/device_pixels.h"
#include "platform/fallback_platform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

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

bool Platform::placeOnDevicePixel(QWindow &, QPoint)
{
    return false;
}

QPoint Platform::qtPointerInDevicePixels()
{
    return devicepixels::toDevice(QCursor::pos());
}

QRect Platform::qtWindowInDevicePixels(const QWindow &window)
{
    // The screen's ratio: a platform that scales by itself, like the offscreen one with
    // screens of their own ratio, leaves its windows' ratio at 1.
    const QScreen *screen = window.screen();
    return devicepixels::toDevice(
        window.geometry(), screen ? screen->devicePixelRatio() : window.devicePixelRatio());
}

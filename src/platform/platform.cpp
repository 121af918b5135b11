#include "platform/platform.h"

#include "platform/create_x11_platform.h"
#include "platform/fallback_platform.h"

#include <QGuiApplication>
#include <QScreen>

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device_pixels.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace devicepixels {

namespace {

// A ratio such as 1.1 has no exact binary form: 11 / 1.1 comes out just below 10, though
// device pixel 11 is where logical pixel 10 starts.
constexpr double Slack = 1e-6;

// NaN, an infinity, zero and negative ratios all count as 1, so the callers can divide and
// multiply by the result without checking it.
double usableRatio(double ratio)
{
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

int pinned(double value)
{
    // The clamp happens while the value is still a double, because converting one beyond int's
    // range is undefined behaviour.
    constexpr double limit = std::numeric_limits<int>::max();
    return int(std::clamp(value, -limit, limit));
}

} // namespace

int toLogical(int device, double ratio)
{
    // Device 11 at 1.1 gives just under 10, and the slack lifts it to 10. The floor also holds
    // left of the origin: device -1 at ratio 2 gives -0.5, so logical -1, where truncation would
    // give 0.
    return pinned(std::floor(device / usableRatio(ratio) + Slack));
}

Span ofLogical(int logical, double ratio)
{
    const double r = usableRatio(ratio);
    // The inverse of toLogical(): the first device pixel whose floor is `logical`. At 1.5, logical
    // 0 starts at 0 and ends before 2 (two pixels), logical 1 starts at 2 and ends before 3 (one
    // pixel).
    const int first = pinned(std::ceil(logical * r - Slack));
    // Adding 1 as a double keeps the largest int from overflowing.
    const int end = pinned(std::ceil((double(logical) + 1) * r - Slack));
    // Below ratio 1 a logical pixel may hold no device pixel's edge; it still gets a count of 1.
    return { first, std::max(1, end - first) };
}

QRect screenGeometry(const QScreen &screen)
{
    const QRect logical = screen.geometry();
    const double r = usableRatio(screen.devicePixelRatio());
    return QRect(logical.topLeft(),
        QSize(int(std::lround(logical.width() * r)), int(std::lround(logical.height() * r))));
}

QScreen *screenAt(QPoint device)
{
    QScreen *nearest = nullptr;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect area = screenGeometry(*screen);
        if (area.contains(device))
            return screen;
        // The distance to the area on this axis, 0 when the point is level with it. The
        // differences are taken in 64 bits, as two ints far apart would overflow.
        const qint64 dx = std::max(
            { qint64(area.left()) - device.x(), qint64(0), qint64(device.x()) - area.right() });
        const qint64 dy = std::max(
            { qint64(area.top()) - device.y(), qint64(0), qint64(device.y()) - area.bottom() });
        // Strictly less, so of two equally near screens the first in Qt's list wins.
        if (dx * dx + dy * dy < nearestDistance) {
            nearestDistance = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    return nearest;
}

QPoint toLogical(QPoint device)
{
    const QScreen *screen = screenAt(device);
    if (!screen)
        return device;
    const QPoint origin = screen->geometry().topLeft();
    const double r = screen->devicePixelRatio();
    // The corner is the same in both systems, so only the offset is divided: with a corner at 1920
    // and ratio 2, device 1923 becomes 1921.
    return origin
        + QPoint(toLogical(device.x() - origin.x(), r), toLogical(device.y() - origin.y(), r));
}

QPoint toDevice(QPoint logical)
{
    // Qt finds no screen for a point in a gap between screens or outside them; the primary
    // screen's corner and ratio then serve.
    const QScreen *screen = QGuiApplication::screenAt(logical);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return logical;
    const QPoint origin = screen->geometry().topLeft();
    const double r = usableRatio(screen->devicePixelRatio());
    const QPoint offset = logical - origin;
    return origin + QPoint(int(std::lround(offset.x() * r)), int(std::lround(offset.y() * r)));
}

bool withinALogicalPixel(QPoint device, QPoint logical)
{
    const QScreen *screen = screenAt(device);
    const double r = screen ? usableRatio(screen->devicePixelRatio()) : 1;
    const QPoint apart = toDevice(logical) - device;
    // Strict on both axes: at ratio 2 a gap of one device pixel passes and a gap of two does not.
    return std::abs(apart.x()) < r && std::abs(apart.y()) < r;
}

QRect toDevice(const QRect &logical, double ratio)
{
    const double r = usableRatio(ratio);
    return QRect(toDevice(logical.topLeft()),
        QSize(int(std::lround(logical.width() * r)), int(std::lround(logical.height() * r))));
}

} // namespace devicepixels

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/screen_placement.h"

#include <algorithm>
#include <limits>

namespace {

// Squared distance between two rectangles that do not overlap; 0 when they touch.
qint64 gapBetween(const QRect &a, const QRect &b)
{
    const qint64 dx = std::max({ 0, b.left() - a.right() - 1, a.left() - b.right() - 1 });
    const qint64 dy = std::max({ 0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1 });
    return dx * dx + dy * dy;
}

// The start that keeps `start .. start + length` within `first .. first + room`, the
// window's own start if it already is, the room's start if the window is longer.
int pulledInto(int start, int length, int first, int room)
{
    return std::max(first, std::min(start, first + room - length));
}

// How many of the window's pixels the screens show.
qint64 areaShown(const QRect &bounds, const QList<QRect> &screens)
{
    qint64 area = 0;
    for (const QRect &screen : screens) {
        const QRect shown = screen.intersected(bounds);
        area += qint64(shown.width()) * shown.height();
    }
    return area;
}

} // namespace

QRect placeOnScreens(const QRect &bounds, const QList<QRect> &screens)
{
    const auto shows = [&](const QRect &screen) { return screen.intersects(bounds); };
    if (screens.isEmpty() || std::any_of(screens.begin(), screens.end(), shows))
        return bounds;

    const QRect *nearest = nullptr;
    qint64 nearestGap = std::numeric_limits<qint64>::max();
    for (const QRect &screen : screens) {
        if (const qint64 gap = gapBetween(bounds, screen); gap < nearestGap) {
            nearest = &screen;
            nearestGap = gap;
        }
    }
    QRect placed = bounds;
    placed.moveTo(pulledInto(bounds.x(), bounds.width(), nearest->x(), nearest->width()),
        pulledInto(bounds.y(), bounds.height(), nearest->y(), nearest->height()));
    return placed;
}

QRect placeToMoveFrom(const QRect &asked, const QRect &kept, const QList<QRect> &freeAreas)
{
    return areaShown(kept, freeAreas) > areaShown(asked, freeAreas) ? kept : asked;
}

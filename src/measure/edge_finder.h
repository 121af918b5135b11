// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/pref_keys.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace measure {

// The outermost pixels, in frame coordinates and inclusive, that a walk from a start pixel
// reaches in each of the four directions before the colour changes.
struct Edges
{
    int left;
    int right;
    int top;
    int bottom;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    QRect rect() const { return QRect(QPoint(left, top), QPoint(right, bottom)); }
    bool operator==(const Edges &) const = default;
};

inline constexpr int defaultTolerance = prefkeys::EdgeTolerance.fallback;
inline constexpr int maxTolerance = 255;

// Walks from start left, right, up and down until a pixel's colour differs from the start
// pixel's by more than tolerance, summed over red, green and blue; the frame's border ends
// a walk too. Pixels inside skipped (the pointer's picture where a frame shows it) never
// stop a walk, and when the start lies inside it the colour to match is the first pixel to
// its left (or right) outside it. Nothing when start lies outside the frame.
std::optional<Edges> findEdges(
    const QImage &frame, QPoint start, int tolerance, const QRect &skipped = {});

} // namespace measure

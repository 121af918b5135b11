// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>

class QImage;
class QPainterPath;

namespace resources {

// Paints on an image in device pixels while taking the coordinates of the artwork's own
// grid, so that one drawing serves every device pixel ratio. Rectangles land on whole device
// pixels. Curves are smoothed only where a grid unit spans more than one device pixel: where
// it spans exactly one, a shape covers just the pixels whose centres lie inside it, as pixel
// art does, so a 1x picture has no half-tone edges.
class Canvas
{
public:
    // scale: device pixels per unit of the artwork's grid.
    Canvas(QImage &image, qreal scale);

    void fillRect(const QRectF &rect, const QColor &colour);
    // A line drawn as the rectangle it covers. Across its narrow side it keeps one device
    // thickness wherever it lies, so that evenly drawn lines stay even at fractional scales.
    void fillStroke(const QRectF &rect, const QColor &colour);
    void fillRoundedRect(const QRectF &rect, qreal radius, const QColor &colour);
    // A rounded rectangle of colour `fill` with a border of `border` grid units (at least one
    // device pixel) on every side.
    void fillFramed(const QRectF &rect, qreal radius, qreal border, const QColor &borderColour,
        const QColor &fill);
    void fillPath(const QPainterPath &path, const QColor &colour);

private:
    QRect snapped(const QRectF &rect) const;
    void fillDeviceRoundedRect(const QRect &rect, qreal radius, const QColor &colour);

    QPainter m_painter;
    qreal m_scale;
};

} // namespace resources

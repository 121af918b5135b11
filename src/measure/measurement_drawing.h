// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure/measurement.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace measure {

// The lines' colour, strong over the greys and pastels of most desktops.
inline constexpr QColor lineColour(230, 0, 120);

// A measurement laid out for the screen, in device pixels of its frame: the lines and end
// caps as filled bars of whole pixels, and the label.
struct MeasurementDrawing
{
    std::vector<QRect> bars;
    QRect label;
    QString text;

    // Every pixel painting it touches, for a repaint of just that.
    QRect bounds() const;
};

// The label's font at the screen's ratio: the same size to the eye on every monitor.
QFont labelFont(qreal pixelRatio);

// Where a label of that size goes: below and right of the pointer's pixel, on the other
// side where that leaves the monitor, and pushed inside it where neither side fits.
QRect placeLabel(QSize size, QPoint pointer, qreal pixelRatio, const QRect &monitor);

// Lines as wide as the pixels they measure, ending in caps across them, and the label;
// the Bounds box drawn as its outline.
MeasurementDrawing layoutMeasurement(
    const Measurement &measurement, const QString &text, qreal pixelRatio, const QRect &monitor);

// Over any background: the bars in a strong colour, the label a light box with a border.
void paintMeasurement(QPainter &painter, const MeasurementDrawing &drawing, qreal pixelRatio);

} // namespace measure

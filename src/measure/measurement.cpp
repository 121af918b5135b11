// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measurement.h"

#include <algorithm>

namespace measure {

// Turns found edges or a drag into a Measurement, whose width and height are empty where its tool
// does not measure them, so lines and text can leave them out.
std::optional<int> Measurement::width() const
{
    if (tool == Tool::Vertical)
        return std::nullopt;
    return extent.width();
}

std::optional<int> Measurement::height() const
{
    if (tool == Tool::Horizontal)
        return std::nullopt;
    return extent.height();
}

Measurement edgeMeasurement(Tool tool, const Edges &edges, QPoint pointer)
{
    return { tool, edges.rect(), pointer };
}

Measurement boundsMeasurement(QPoint press, QPoint current)
{
    // A drag from (10, 20) to (4, 25) gives corners (4, 20) and (10, 25). Both corners count, so
    // that is 7 × 6, and a click without movement is 1 × 1.
    const QPoint topLeft(std::min(press.x(), current.x()), std::min(press.y(), current.y()));
    const QPoint bottomRight(std::max(press.x(), current.x()), std::max(press.y(), current.y()));
    return { Tool::Bounds, QRect(topLeft, bottomRight), current };
}

QString measurementText(const Measurement &measurement, const MeasureUnits &units)
{
    return measurementText(measurement.width(), measurement.height(), units);
}

} // namespace measure

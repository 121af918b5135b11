// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure/edge_finder.h"
#include "measure/measurement_text.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace measure {

// The tools, numbered as the keys that choose them.
enum class Tool { Spacing = 1, Horizontal = 2, Vertical = 3, Bounds = 4 };

// What one tool measured, in device pixels of its monitor's frame.
struct Measurement
{
    Tool tool;
    // The pixels measured, inclusively: between the edges found, or the dragged box.
    QRect extent;
    // Where the lines of an edge tool cross: the pointer's pixel.
    QPoint pointer;

    // The extents this tool measures: both, or only the one along its direction.
    std::optional<int> width() const;
    std::optional<int> height() const;
    bool hasHorizontalLine() const { return width().has_value(); }
    bool hasVerticalLine() const { return height().has_value(); }
    bool operator==(const Measurement &) const = default;
};

// An edge tool's measurement from the edges found around the pointer.
Measurement edgeMeasurement(Tool tool, const Edges &edges, QPoint pointer);
// Bounds: every pixel from the press to the current one, whichever way the drag went.
Measurement boundsMeasurement(QPoint press, QPoint current);

// The text a click copies and the label shows.
QString measurementText(const Measurement &measurement, const MeasureUnits &units);

} // namespace measure

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/device_pixels.h"
#include "ruler/scales/orientation.h"
#include "ruler/scales/pointer_reading.h"
#include "units/units.h"

#include <QRect>
#include <QString>

#include <functional>

// What the interactive tick and its read-out are placed from, in the ruler window's
// coordinates.
struct TickInputs
{
    Orientation orientation = Orientation::Horizontal;
    PointerOffset pointer; // along the ruler's axis, from the window's start
    int length = 0; // the window's extent along that axis
    int deviceLength = 0; // the same in device pixels, as the window system has it
    int breadth = 0; // the window's extent across the axis
    QString units;
    double ppi = units::defaultPpi;
    bool devicePixels = false; // the pixel unit counts device pixels
    QRect unitLabel;
    QRect lockCanvas;
    bool enabled = false; // the menu option is checked and the pointer is away from the rulers
    std::function<int(const QString &)> textWidth; // in the ruler's font
};

// Where the tick line, the read-out box and its text go, and what the text says.
struct TickView
{
    bool visible = false;
    int tickAt = 0; // the logical pixel the line is on
    devicepixels::Span line; // the device pixels it covers along the axis
    QString text;
    QRect label;
    QRect box;

    bool operator==(const TickView &) const = default;
};

// The interactive tick for the pointer at `in.pointer`: the line on the pointer's logical
// pixel m, or on its very device pixel while the pixel unit counts those; the read-out of
// the pixel position m + 1 (the device pixel's + 1) in the ruler's units; and the box beside
// the line on the side away from the lock button, parked after the unit label or before the
// lock button near either. Across the vertical ruler the box ends at the window's far edge
// at the most; a longer text is to be narrowed into its label.
TickView interactiveTick(const TickInputs &in);

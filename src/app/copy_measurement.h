// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ruler/scales/pointer_reading.h"

#include <QString>

#include <optional>

// One visible ruler's part of a measurement: the pointer's offset from the ruler's zero end
// along its scale, 0 on its first pixel, the ruler's unit name and the pixels per inch on its
// screen.
struct RulerReading
{
    PointerOffset offset;
    QString units;
    double ppi = 0;
    bool devicePixels = false; // the pixel unit counts device pixels
};

// The line Copy Measurement puts on the clipboard: for each ruler given, what it reads at the
// offset (the pointer's own pixel counts) in the ruler's unit, followed by the unit name except in
// picas, whose notation names its unit; two readings joined by ", ". For example
// "100 pixels, 50 pixels" or "1.389 inches, 4p2". Rulers not given (hidden) are left out.
QString measurementText(
    const std::optional<RulerReading> &horizontal, const std::optional<RulerReading> &vertical);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/units.h"

#include <QString>

#include <optional>

namespace measure {

// The unit and rules a measurement is written in: the front ruler's.
struct MeasureUnits
{
    QString units;
    double ppi = units::defaultPpi;
    double pixelRatio = 1; // device pixels per logical pixel of the measured screen
    bool countDevicePixels = false; // the pixel unit counts device pixels
};

// An extent of `devicePixels` screen pixels in the unit, without the unit's name. Logical
// pixels keep their fraction (three decimals): 137 device pixels at ratio 2 are "68.5".
QString lengthText(int devicePixels, const MeasureUnits &units);

// The text a measurement copies: "137 × 59 pixels" for both extents, "137 pixels" for one,
// no unit name after pica notation ("11p5 × 4p11"). Empty when neither is given.
QString measurementText(
    std::optional<int> width, std::optional<int> height, const MeasureUnits &units);

} // namespace measure

// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measurement_text.h"

#include "units/number_text.h"
#include "units/units.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace measure {

// Writes pixel extents as text in the chosen unit, dividing by the pixel ratio to get logical
// pixels; a ratio that is zero, negative or not finite counts as 1.
QString lengthText(int devicePixels, const MeasureUnits &units)
{
    const bool usableRatio = std::isfinite(units.pixelRatio) && units.pixelRatio > 0;
    const double logical = usableRatio ? devicePixels / units.pixelRatio : devicePixels;
    if (units.units == units::Pixels)
        return units::numberText(
            units.countDevicePixels ? devicePixels : units::ThreeDigits(logical));
    // Device pixel counting plays no part here: 144 device pixels at ratio 2 enter the conversion
    // as 72, whatever that setting says.
    return units::Convert(units::numberText(logical), units::Pixels, units.units, units.ppi);
}

QString measurementText(
    std::optional<int> width, std::optional<int> height, const MeasureUnits &units)
{
    QString text;
    if (width)
        text = lengthText(*width, units);
    if (width && height)
        text += u" × "_s;
    if (height)
        text += lengthText(*height, units);
    if (!text.isEmpty() && units.units != units::Picas)
        text += u' ' + units.units;
    return text;
}

} // namespace measure

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/scales/pointer_reading.h"

#include "units/number_text.h"
#include "units/units.h"

// Counts the pointer's own pixel too, so device pixel 0 reads 1.
QString readingText(PointerOffset at, QStringView units, double ppi, bool devicePixels)
{
    if (devicePixels && units == units::Pixels)
        return units::numberText(double(at.device) + 1);
    // Added in 64 bits, since the largest int plus one overflows.
    return units::ConvertPixels(int(qint64(at.logical()) + 1), units, ppi);
}

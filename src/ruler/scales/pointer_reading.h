// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/device_pixels.h"

#include <QString>
#include <QStringView>

// The pointer's place along a ruler: the device pixel it is on, counted from the ruler's
// zero end, on a screen of `ratio` device pixels to the logical pixel.
struct PointerOffset
{
    int device = 0;
    double ratio = 1;

    // The logical pixel that holds that device pixel.
    int logical() const { return devicepixels::toLogical(device, ratio); }

    bool operator==(const PointerOffset &) const = default;
};

// What a ruler reads with the pointer there, in `units`: the pixels from its zero end up to
// and including the pointer's own. Device pixels while the pixel unit counts them; else
// logical pixels, the pixels the physical units are converted from.
QString readingText(PointerOffset at, QStringView units, double ppi, bool devicePixels);

#pragma once

#include "ruler/scales/orientation.h"

#include <QRect>
#include <QString>

#include <functional>

// What the interactive tick and its read-out are placed from, in the ruler window's
// coordinates.
struct TickInputs
{
    Orientation orientation = Orientation::Horizontal;
    int mouse = 0; // the mouse along the ruler's axis, relative to the window
    int length = 0; // the window's extent along that axis
    QString units;
    double ppi = 72;
    double pixelRatio = 1; // pixels the pixel unit counts per logical pixel
    QRect unitLabel;
    QRect lockCanvas;
    bool enabled = false; // the menu option is checked and the pointer is away from the rulers
    std::function<int(const QString &)> textWidth; // in the ruler's font
};

// Where the tick line, the read-out box and its text go, and what the text says.
struct TickView
{
    bool visible = false;
    int tickAt = 0; // the line's along-coordinate
    QString text;
    QRect label;
    QRect box;

    bool operator==(const TickView &) const = default;
};

// The interactive tick for the mouse at `in.mouse`: the line on the mouse, the read-out of
// the pixel position mouse + 1 in the ruler's units, and the box beside the line on the
// side away from the lock button, parked after the unit label or before the lock button
// near either.
TickView interactiveTick(const TickInputs &in);

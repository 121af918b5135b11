// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;

// Device pixels, the window system's own, against Qt's logical pixels, of which `ratio`
// device pixels make one. A device pixel belongs to the logical pixel that holds its left
// (top) edge: floor division, never rounding, which would hand half of a logical pixel's
// device pixels to the next one.
namespace devicepixels {

// The logical pixel that holds device pixel `device`, both counted from the same origin.
int toLogical(int device, double ratio);

// The device pixels of one logical pixel: the first and how many, one or more.
struct Span
{
    int first = 0;
    int count = 1;

    bool operator==(const Span &) const = default;
};
Span ofLogical(int logical, double ratio);

// A screen in device pixels. Qt keeps each screen's top-left corner in both coordinate
// systems and divides only its size by the screen's ratio.
QRect screenGeometry(const QScreen &screen);
// The screen that shows the device point, else the nearest one; null without screens.
QScreen *screenAt(QPoint device);

// A device point of the desktop in Qt's logical coordinates: its offset from its screen's
// corner divided down.
QPoint toLogical(QPoint device);
// A logical point of the desktop on the device pixels, where Qt puts it (rounded): all that
// can be known where the window system tells only logical positions.
QPoint toDevice(QPoint logical);
// Whether a device point lies less than a logical pixel from where Qt puts that logical point
// on each axis: whether the two may tell the same place of a window.
bool withinALogicalPixel(QPoint device, QPoint logical);
// A window's logical place, its size at its own ratio.
QRect toDevice(const QRect &logical, double ratio);

} // namespace devicepixels

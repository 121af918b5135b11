// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ruler/scales/orientation.h"
#include "ruler/scales/scale_geometry.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <ostream>

class XSession;

inline void PrintTo(const ScaleMark &mark, std::ostream *out)
{
    *out << "{at " << mark.along << ", length " << mark.length << '}';
}

// What the screen of a session shows, read back as a person would see it.
namespace screen {

// The whole screen, 8 bits a sample; a null image when import fails.
QImage grab(const XSession &x);

QColor at(const QImage &screen, QPoint point);

// The tick marks a ruler shows at `bounds` (its client area on the screen): every place
// along the scale edge (the window's bottom row, or its right column) in the tick colour,
// with the number of tick-coloured pixels from the edge inwards.
QList<ScaleMark> marks(const QImage &screen, const QRect &bounds, Orientation o);

// The marks of `unit` that a ruler of that length shows, as the program draws its scales.
QList<ScaleMark> expectedMarks(const QString &unit, Orientation o, int length, double ppi = 72);

// The places along the ruler's axis where a line across it, away from the scale, has the
// interactive tick's colour.
QList<int> tickLines(const QImage &screen, const QRect &bounds, Orientation o);

// The text of the read-out at `label` (in window coordinates), drawn as the ruler's label
// draws it on the read-out box, compared pixel by pixel; the number of pixels that differ.
int readOutDifference(
    const QImage &screen, const QRect &bounds, const QRect &label, const QString &text);

} // namespace screen

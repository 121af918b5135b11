// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ruler/scales/orientation.h"

#include <QAnyStringView>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

struct ScaleColors
{
    QColor background;
    QColor tick;
    QColor darkTick;
};

// What the pixel scale counts: the logical pixels that windows are placed in, or the screen's
// device pixels. The physical scales always measure logical pixels.
enum class PixelCount { Logical, Device };

// The whole scale of `unit` for a ruler of orientation `o`, drawn once into a picture of
// `logicalSize` (5019 x 29 for the horizontal ruler, 39 x 5019 for the vertical one) at the
// screen's device pixel ratio. The marks grow from the bottom edge (horizontal) or the
// right edge (vertical). A null image when the picture cannot be created; the caller then
// keeps the scale it had. A pixel scale that counts device pixels has its marks on the device
// pixels they count, its mark lengths and numbers at the logical sizes of the other scales.
// `keepClear` holds where controls lie over the picture, in its logical pixels: no number
// is written on them or next to them. `numberBoxes`, where given, receives the box of each
// number written, in logical pixels.
QImage scalePicture(QAnyStringView unit, Orientation o, QSize logicalSize, double ppi,
    const ScaleColors &colors, qreal devicePixelRatio, double drawScale = 1.0,
    PixelCount pixels = PixelCount::Logical, const QList<QRect> &keepClear = {},
    QList<QRect> *numberBoxes = nullptr);

// Whether a number with the given box stands clear of every place given, by the blank that
// keeps numbers apart.
bool standsClear(const QRect &numberBox, const QList<QRect> &places);

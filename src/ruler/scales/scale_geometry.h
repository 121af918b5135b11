// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>
#include <QList>
#include <QString>

#include <functional>
#include <span>

// One tick mark of a scale: a line of `length` pixels growing from the scale edge at
// along-coordinate `along` (the mark of rounded position P lies at P - 1).
struct ScaleMark
{
    int along = 0;
    int length = 0;

    bool operator==(const ScaleMark &) const = default;
};

// A number written at the mark of rounded position `position`; `dark` numbers name whole
// units, the others are drawn in the tick colour.
struct ScaleNumber
{
    QString text;
    int position = 0;
    bool dark = false;

    bool operator==(const ScaleNumber &) const = default;
};

// Everything a scale picture shows, in increasing order of position.
struct ScaleGeometry
{
    QList<ScaleMark> marks;
    QList<ScaleNumber> numbers;
    // Where the numbers would crowd each other, only every k-th of them is written, k the
    // first of these that leaves them apart: 50, 100, 200, 500 … pixels, or 1, 2, 5, 10 …
    // units.
    std::span<const int> numberSteps;
};

// The numbers of the geometry that stand apart: every k-th, for the first k of its
// numberSteps at which `apart` holds for each two neighbours, else none at all.
QList<ScaleNumber> legibleNumbers(const ScaleGeometry &geometry,
    const std::function<bool(const ScaleNumber &, const ScaleNumber &)> &apart);

// The length of the longest mark, that of a whole unit, in logical pixels: nothing else may
// come that close to the scale edge.
inline constexpr int LongestMark = 7;

// Longest picture that gets marks; beyond it a scale stays blank, so that a size read from
// a file cannot make the mark list grow without bound.
inline constexpr int MaxScaleLength = 1 << 16;

// The marks and numbers of the scale of `unit` ("pixels", "inches", "picas" or "cm") on a
// picture `pictureLength` pixels long. A position of p pixels is drawn at p * drawScale,
// rounded. Any other unit name gives an empty geometry.
ScaleGeometry scaleGeometry(
    QAnyStringView unit, int pictureLength, double ppi, double drawScale = 1.0);

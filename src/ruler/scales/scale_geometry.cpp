// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/scales/scale_geometry.h"

#include "units/units.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

enum class Label { None, Counter, WholeUnits };

// A kind of mark: the first division whose `every` divides the counter decides the mark's
// length and whether it carries a number (the counter itself, or the count of whole units).
struct Division
{
    int every;
    int length;
    Label label = Label::None;
    bool dark = false;
};

constexpr Division pixelDivisions[] = { { 100, LongestMark, Label::Counter, true },
    { 50, 6, Label::Counter, false }, { 10, 5 }, { 2, 3 } };
constexpr Division inchDivisions[]
    = { { 16, LongestMark, Label::WholeUnits, true }, { 8, 6 }, { 4, 4 }, { 2, 3 }, { 1, 2 } };
constexpr Division cmDivisions[]
    = { { 10, LongestMark, Label::WholeUnits, true }, { 5, 5 }, { 1, 3 } };
constexpr Division picaDivisions[]
    = { { 6, LongestMark, Label::Counter, true }, { 3, 5 }, { 1, 3 } };

// Every so many numbers, up to far beyond any picture's count.
constexpr int pixelNumberSteps[] = { 1, 2, 4, 10, 20, 40, 100, 200, 400, 1000 };
constexpr int unitNumberSteps[] = { 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000 };

struct Scale
{
    std::span<const Division> divisions;
    std::span<const int> numberSteps;
    int step;
    // The counter's last value for a picture of the given length.
    double (*lastCounter)(int length, double ppi);
    // The position of the counter's mark in pixels, before the drawing scale.
    double (*pixelsAt)(int counter, double ppi);
};

const Scale pixelScale { pixelDivisions, pixelNumberSteps, 2,
    [](int length, double) { return double(length); },
    [](int counter, double) { return double(counter); } };
const Scale inchScale { inchDivisions, unitNumberSteps, 1,
    [](int length, double ppi) { return 16 * std::trunc(units::PixelsToInches(length, ppi)); },
    [](int counter, double ppi) { return units::InchesToPixels(counter / 16.0, ppi); } };
const Scale cmScale { cmDivisions, unitNumberSteps, 1,
    [](int length, double ppi) { return 10 * std::trunc(units::PixelsToCm(length, ppi)); },
    [](int counter, double ppi) { return units::CmToPixels(counter / 10.0, ppi); } };
// The pica count is rounded, not cut: its last mark may lie past the picture's end.
const Scale picaScale { picaDivisions, unitNumberSteps, 1,
    [](int length, double ppi) { return std::round(units::PixelsToPicasDbl(length, ppi)); },
    [](int counter, double ppi) { return units::PicasToPixels(QString::number(counter), ppi); } };

const Scale *scaleOf(QAnyStringView unit)
{
    if (unit == units::Pixels)
        return &pixelScale;
    if (unit == units::Inches)
        return &inchScale;
    if (unit == units::Cm)
        return &cmScale;
    if (unit == units::Picas)
        return &picaScale;
    return nullptr;
}

// A backstop for the mark loops and the one conversion of a counter to int: the longest
// picture at the smallest usable ppi needs about 333 000 millimetre marks.
constexpr int MaxCounter = 1 << 20;

int boundedCounter(double last)
{
    // Written so that NaN lands on 0.
    if (!(last > 0))
        return 0;
    return int(std::min(last, double(MaxCounter)));
}

// Positions far off the picture are pinned, so that no scale factor can overflow an int.
constexpr double PositionLimit = 1 << 30;

int roundedPosition(double pixels, double drawScale)
{
    const double scaled = pixels * drawScale;
    if (!(std::abs(scaled) < PositionLimit))
        return scaled > 0 ? int(PositionLimit) : -int(PositionLimit);
    return int(std::lround(scaled));
}

const Division &divisionOf(std::span<const Division> divisions, int counter)
{
    const auto found = std::find_if(divisions.begin(), divisions.end(),
        [counter](const Division &d) { return counter % d.every == 0; });
    return found != divisions.end() ? *found : divisions.back();
}

} // namespace

ScaleGeometry scaleGeometry(QAnyStringView unit, int pictureLength, double ppi, double drawScale)
{
    const Scale *scale = scaleOf(unit);
    if (!scale)
        return {};
    const double usable = units::usablePpi(ppi);
    const int length = std::clamp(pictureLength, 0, MaxScaleLength);
    const int last = boundedCounter(scale->lastCounter(length, usable));

    ScaleGeometry geometry;
    geometry.numberSteps = scale->numberSteps;
    geometry.marks.reserve(last / scale->step + 1);
    for (int counter = 0; counter <= last; counter += scale->step) {
        const int position = roundedPosition(scale->pixelsAt(counter, usable), drawScale);
        const Division &division = divisionOf(scale->divisions, counter);
        if (division.label != Label::None && counter != 0) {
            const int shown = division.label == Label::Counter ? counter : counter / division.every;
            geometry.numbers.append({ QString::number(shown), position, division.dark });
        }
        geometry.marks.append({ position - 1, division.length });
    }
    return geometry;
}

QList<ScaleNumber> legibleNumbers(const ScaleGeometry &geometry,
    const std::function<bool(const ScaleNumber &, const ScaleNumber &)> &apart)
{
    const QList<ScaleNumber> &all = geometry.numbers;
    for (const int step : geometry.numberSteps) {
        QList<ScaleNumber> kept;
        bool clear = true;
        // The first number written is the step-th: the scale's zero has none.
        for (qsizetype i = step - 1; clear && i < all.size(); i += step) {
            clear = kept.isEmpty() || apart(kept.constLast(), all[i]);
            kept.append(all[i]);
        }
        if (clear)
            return kept;
    }
    return {};
}

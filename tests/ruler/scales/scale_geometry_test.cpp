// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/scales/scale_geometry.h"

#include "units/units.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Checks the marks and numbers that scaleGeometry computes for a scale, as plain values with no
// picture drawn. The tests compare tables of hand-worked results with the returned lists, then
// feed in odd units, resolutions, lengths and drawing scales to see that the lists stay bounded.
// In every expected value a mark's along is one less than the position it stands for, so the mark
// for 0 is at -1 and the number 100 belongs to the mark at 99. The tests share nothing but
// constants and can run in any order.
constexpr int PictureLength = 5019;

// A set drops repeats and order, so comparing it shows both that each expected length occurs and
// that no other does, such as a 4-pixel mark on the pixel scale.
QSet<int> lengthsOf(const ScaleGeometry &geometry)
{
    QSet<int> lengths;
    for (const ScaleMark &mark : geometry.marks)
        lengths.insert(mark.length);
    return lengths;
}

QStringList textsOf(const ScaleGeometry &geometry)
{
    QStringList texts;
    for (const ScaleNumber &number : geometry.numbers)
        texts.append(number.text);
    return texts;
}

// Where a scale begins and ends on the full-length picture.
struct ScaleEnds
{
    QLatin1StringView unit;
    double ppi;
    // Includes the mark for 0: 5019 pixels with a mark every 2 give 2509 + 1 = 2510.
    qsizetype markCount;
    ScaleMark firstVisible; // the mark after the one for 0, which lies outside the picture
    // May lie past the picture's end, as 5023 does for picas at 96 ppi on a length of 5019.
    ScaleMark last;
    QString lastNumber;
    // The number's own position, one more than its mark's along. The last number need not belong
    // to the last mark: the pica scale at 72 ppi ends with mark 418 but number 414, as only every
    // sixth pica is numbered.
    int lastNumberPosition;
    QSet<int> lengths;
};

const ScaleEnds scaleEnds[] = {
    { units::Pixels, 72, 2510, { 1, 3 }, { 5017, 3 }, u"5000"_s, 5000, { 3, 5, 6, 7 } },
    { units::Pixels, 96, 2510, { 1, 3 }, { 5017, 3 }, u"5000"_s, 5000, { 3, 5, 6, 7 } },
    // 4.5 pixels a sixteenth, rounded up to 5; 69 whole inches, the last on 4968.
    { units::Inches, 72, 1105, { 4, 2 }, { 4967, 7 }, u"69"_s, 4968, { 2, 3, 4, 6, 7 } },
    { units::Inches, 96, 833, { 5, 2 }, { 4991, 7 }, u"52"_s, 4992, { 2, 3, 4, 6, 7 } },
    // A millimetre is 2.835 pixels at 72 ppi; 177 cm end at 5017.323.
    { units::Cm, 72, 1771, { 2, 3 }, { 5016, 7 }, u"177"_s, 5017, { 3, 5, 7 } },
    { units::Cm, 96, 1321, { 3, 3 }, { 4988, 7 }, u"132"_s, 4989, { 3, 5, 7 } },
    // 418.25 picas round down to 418; 313.6875 round up to 314, whose mark lies past the end.
    { units::Picas, 72, 419, { 11, 3 }, { 5015, 3 }, u"414"_s, 4968, { 3, 5, 7 } },
    { units::Picas, 96, 315, { 15, 3 }, { 5023, 3 }, u"312"_s, 4992, { 3, 5, 7 } },
};

TEST(ScaleGeometry, ScalesBeginAndEndWhereTheirUnitsFit)
{
    for (const ScaleEnds &expected : scaleEnds) {
        SCOPED_TRACE(
            QString(expected.unit + u" at "_s + QString::number(expected.ppi)).toStdString());
        const ScaleGeometry geometry = scaleGeometry(expected.unit, PictureLength, expected.ppi);
        // Must stop the test on failure, since first(), at(1) and last() below need a filled list.
        ASSERT_EQ(geometry.marks.size(), expected.markCount);
        EXPECT_EQ(geometry.marks.first(), (ScaleMark { -1, 7 }));
        EXPECT_EQ(geometry.marks.at(1), expected.firstVisible);
        EXPECT_EQ(geometry.marks.last(), expected.last);
        ASSERT_FALSE(geometry.numbers.isEmpty());
        EXPECT_EQ(geometry.numbers.last().text, expected.lastNumber);
        EXPECT_EQ(geometry.numbers.last().position, expected.lastNumberPosition);
        EXPECT_EQ(lengthsOf(geometry), expected.lengths);
    }
}

TEST(ScaleGeometry, MarksAndNumbersRunInIncreasingOrder)
{
    for (QLatin1StringView unit : { units::Pixels, units::Inches, units::Picas, units::Cm }) {
        for (double ppi : { 5.0, 72.0, 96.0, 5000.0 }) {
            SCOPED_TRACE(QString(unit + u" at "_s + QString::number(ppi)).toStdString());
            const ScaleGeometry geometry = scaleGeometry(unit, PictureLength, ppi);
            // Comparing with < lets neighbours share a pixel, which dense scales need: at 5 ppi a
            // sixteenth of an inch is 0.3125 pixels and rounds to 0, so its mark falls on the one
            // for 0.
            EXPECT_TRUE(std::is_sorted(geometry.marks.begin(), geometry.marks.end(),
                [](const ScaleMark &a, const ScaleMark &b) { return a.along < b.along; }));
            EXPECT_TRUE(std::is_sorted(geometry.numbers.begin(), geometry.numbers.end(),
                [](const ScaleNumber &a, const ScaleNumber &b) {
                    return a.position < b.position;
                }));
            EXPECT_FALSE(textsOf(geometry).contains(u"0"_s));
        }
    }
}

struct NumberCase
{
    QLatin1StringView unit;
    double ppi;
    // Place in the list of numbers, which starts after 0: index 99 on the pixel scale is the
    // hundredth number, 5000.
    qsizetype index;
    ScaleNumber expected;
};

const NumberCase numberCases[] = {
    { units::Pixels, 72, 0, { u"50"_s, 50, false } },
    { units::Pixels, 72, 1, { u"100"_s, 100, true } },
    { units::Pixels, 72, 2, { u"150"_s, 150, false } },
    { units::Pixels, 72, 99, { u"5000"_s, 5000, true } },
    { units::Inches, 72, 0, { u"1"_s, 72, true } },
    { units::Inches, 96, 11, { u"12"_s, 1152, true } },
    { units::Cm, 72, 0, { u"1"_s, 28, true } },
    { units::Cm, 96, 1, { u"2"_s, 76, true } },
    // The pica scale counts picas, six to the inch, not inches.
    { units::Picas, 72, 0, { u"6"_s, 72, true } },
    { units::Picas, 72, 1, { u"12"_s, 144, true } },
    { units::Picas, 96, 2, { u"18"_s, 288, true } },
};

TEST(ScaleGeometry, NumbersNameTheirMarks)
{
    for (const NumberCase &c : numberCases) {
        SCOPED_TRACE(QString(c.unit + u" #"_s + QString::number(c.index)).toStdString());
        const ScaleGeometry geometry = scaleGeometry(c.unit, PictureLength, c.ppi);
        ASSERT_GT(geometry.numbers.size(), c.index);
        EXPECT_EQ(geometry.numbers.at(c.index), c.expected);
        // A dark number goes with a 7-pixel mark, a lighter one with a 6-pixel mark: 100 needs {
        // 99, 7 } and 50 needs { 49, 6 }.
        const ScaleMark mark { c.expected.position - 1, 7 - (c.expected.dark ? 0 : 1) };
        EXPECT_TRUE(geometry.marks.contains(mark));
    }
}

TEST(ScaleGeometry, PixelNumbersCountPixelsWhateverTheDrawingScale)
{
    // The length is counted before scaling, so 1000 pixels still give 500 + 1 marks at double
    // size. Only positions are multiplied: the mark for 2 moves to 2 * 2 - 1 = 3, while the text
    // "100" stays and its position becomes 200.
    const ScaleGeometry geometry = scaleGeometry(units::Pixels, 1000, 72, 2.0);
    ASSERT_EQ(geometry.marks.size(), 501);
    EXPECT_EQ(geometry.marks.at(1), (ScaleMark { 3, 3 }));
    EXPECT_EQ(geometry.marks.at(50), (ScaleMark { 199, 7 }));
    EXPECT_EQ(geometry.numbers.at(1), (ScaleNumber { u"100"_s, 200, true }));

    // 4.5 pixels a sixteenth of an inch at 72 ppi, drawn at 2.25 and rounded.
    const ScaleGeometry half = scaleGeometry(units::Inches, 1000, 72, 0.5);
    // Scaling has to come before rounding: 2.25 rounds to 2, giving along 1, whereas 4.5 rounded
    // to 5 and then halved would round to 3 and give 2.
    EXPECT_EQ(half.marks.at(1), (ScaleMark { 1, 2 }));
    EXPECT_EQ(half.marks.at(16), (ScaleMark { 35, 7 }));
}

TEST(ScaleGeometry, UnknownUnitsHaveNoScale)
{
    // Units match exactly, including case and trailing spaces. An unknown one lacks even the mark
    // for 0, unlike a known unit with length 0.
    for (const QString &unit : { QString(), u"Pixels"_s, u"mm"_s, u"pixels "_s }) {
        SCOPED_TRACE(unit.toStdString());
        const ScaleGeometry geometry = scaleGeometry(unit, PictureLength, 72);
        EXPECT_TRUE(geometry.marks.isEmpty());
        EXPECT_TRUE(geometry.numbers.isEmpty());
    }
}

TEST(ScaleGeometry, ExtremePixelsPerInchStayBounded)
{
    struct Case
    {
        QLatin1StringView unit;
        double ppi;
        qsizetype markCount;
    };
    // 5 and 5000 are the limits of a usable value: 1003 inches, 2549 cm or 6023 picas at
    // 5 ppi; one inch, two centimetres or six picas at 5000.
    const Case cases[] = {
        { units::Inches, 5, 16 * 1003 + 1 },
        { units::Cm, 5, 10 * 2549 + 1 },
        { units::Picas, 5, 6023 + 1 },
        { units::Inches, 5000, 17 },
        { units::Cm, 5000, 21 },
        { units::Picas, 5000, 7 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.unit + u" at "_s + QString::number(c.ppi)).toStdString());
        EXPECT_EQ(scaleGeometry(c.unit, PictureLength, c.ppi).marks.size(), c.markCount);
    }

    // What a garbled preference can hold: each ends up as a usable value, never as a scale
    // with millions of marks.
    const double garbled[] = { 0, -96, 0.001, 1e-300, 1e300, -1e300,
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() };
    for (QLatin1StringView unit : { units::Inches, units::Picas, units::Cm }) {
        for (double ppi : garbled) {
            SCOPED_TRACE(QString(unit + u" at "_s + QString::number(ppi)).toStdString());
            const ScaleGeometry geometry = scaleGeometry(unit, PictureLength, ppi);
            const ScaleGeometry usable = scaleGeometry(unit, PictureLength, units::usablePpi(ppi));
            // Shows that scaleGeometry itself brings the value into range, so callers may pass a
            // raw preference.
            EXPECT_EQ(geometry.marks, usable.marks);
            // Centimetres at 5 ppi are the densest case here, with 25491 marks against 16049 for
            // inches.
            EXPECT_LE(geometry.marks.size(), 10 * 2549 + 1);
        }
    }
}

TEST(ScaleGeometry, StrangeLengthsAndDrawingScalesStayBounded)
{
    // A negative length counts as 0, which leaves just the mark for 0.
    EXPECT_EQ(scaleGeometry(units::Pixels, -5, 72).marks.size(), 1);
    EXPECT_EQ(scaleGeometry(units::Pixels, 0, 72).marks.size(), 1);
    // Longer requests are cut to MaxScaleLength, which keeps the list small even for the largest
    // int.
    EXPECT_EQ(scaleGeometry(units::Pixels, std::numeric_limits<int>::max(), 72).marks.size(),
        MaxScaleLength / 2 + 1);
    // 33292.288 cm on the longest picture at 5 ppi.
    EXPECT_EQ(
        scaleGeometry(units::Cm, std::numeric_limits<int>::max(), 5).marks.size(), 10 * 33292 + 1);

    const double scales[] = { 0, -1, 1e12, -1e300, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN() };
    for (double drawScale : scales) {
        SCOPED_TRACE(drawScale);
        const ScaleGeometry geometry = scaleGeometry(units::Inches, PictureLength, 72, drawScale);
        // The count depends on length and ppi alone, 16 * 69 + 1, so an unusable drawing scale
        // must not change it. Positions are not checked here.
        EXPECT_EQ(geometry.marks.size(), 1105);
    }
}

} // namespace

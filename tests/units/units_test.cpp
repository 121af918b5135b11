// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using namespace units;

namespace {

// Checks the conversions between pixels, inches, centimetres and picas at given resolutions. The
// numeric functions come first, then Convert, which takes the amount as text and the units by name
// and returns text. Later tests cover which ppi is really used, rounding to thousandths and the
// accepted unit names. Results are compared exactly, without a tolerance, so a change in the order
// or number of roundings can show up here.
constexpr double infinity = std::numeric_limits<double>::infinity();
const double nan = std::nan("");

struct RealCase
{
    const char *what;
    // Takes the amount first and the ppi second; both are double, so swapping them would still
    // compile.
    double (*convert)(double, double);
    double argument;
    double ppi;
    double expected;
};

TEST(Conversions, RealResultsAt72And96Ppi)
{
    // One pixel at 72 ppi is 2.54 / 72 = 0.03528 cm, expected as 0.035. Pixels keep a fraction
    // too: 0.0104 inches at 96 ppi is 0.9984, expected as 0.998.
    const RealCase cases[] = {
        { "PixelsToInches(36)", PixelsToInches, 36, 72, 0.5 },
        { "PixelsToCm(72)", PixelsToCm, 72, 72, 2.54 },
        { "PixelsToCm(1)", PixelsToCm, 1, 72, 0.035 },
        { "PixelsToInches(1)", PixelsToInches, 1, 72, 0.014 },
        { "InchesToPixels(1)", InchesToPixels, 1, 72, 72 },
        { "CmToPixels(2.54)", CmToPixels, 2.54, 72, 72 },
        { "PixelsToInches(100)", PixelsToInches, 100, 96, 1.042 },
        { "PixelsToCm(100)", PixelsToCm, 100, 96, 2.646 },
        { "CmToPixels(1)", CmToPixels, 1, 96, 37.795 },
        { "InchesToPixels(1)", InchesToPixels, 1, 96, 96 },
        { "PixelsToInches(-100)", PixelsToInches, -100, 96, -1.042 },
        { "InchesToPixels(0.0104)", InchesToPixels, 0.0104, 96, 0.998 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " at " << c.ppi << " ppi");
        EXPECT_EQ(c.convert(c.argument, c.ppi), c.expected);
    }
}

TEST(Conversions, PicasAt72And96Ppi)
{
    // A pica is 12 points and an inch 72, so 100 pixels at 96 ppi are 75 points, or 6p3. Part of a
    // point is dropped, not rounded: 11.9 points give 0p11. A negative amount carries its sign in
    // both parts, so -13 points are -1p-1.
    const struct
    {
        double pixels;
        double ppi;
        const char *picas;
    } toPicas[] = {
        { 100, 72, "8p4" },
        { 11.9, 72, "0p11" },
        { -13, 72, "-1p-1" },
        { 0, 72, "0p0" },
        { 12, 72, "1p0" },
        { -0.5, 72, "0p0" },
        { 100, 96, "6p3" },
        { 16, 96, "1p0" },
    };
    for (const auto &c : toPicas) {
        SCOPED_TRACE(testing::Message() << c.pixels << " pixels at " << c.ppi << " ppi");
        EXPECT_EQ(PixelsToPicas(c.pixels, c.ppi).toStdString(), c.picas);
    }

    // The number before the p counts picas and the one after it points: 8p4 is 8 * 12 + 4 = 100
    // points. Without a p the number is picas, a missing part is zero, and a second p ends the
    // points, so 1p2p3 is 14. At 96 ppi, 1p1 is 13 * 96 / 72 = 17.333 pixels.
    const struct
    {
        QString text;
        double ppi;
        double pixels;
    } fromPicas[] = {
        { u"8p4"_s, 72, 100 },
        { u"3"_s, 72, 36 },
        { u"p6"_s, 72, 6 },
        { u"3p"_s, 72, 36 },
        { u"8P4"_s, 72, 100 },
        { u"1p2p3"_s, 72, 14 },
        { u"-1p-1"_s, 72, -13 },
        { u"0.5"_s, 72, 6 },
        { u"p"_s, 72, 0 },
        { u"abc"_s, 72, 0 },
        { u"6p3"_s, 96, 100 },
        { u"1p1"_s, 96, 17.333 },
        { u" 2p 6"_s, 72, 30 },
    };
    for (const auto &c : fromPicas) {
        SCOPED_TRACE(testing::Message() << c.text.toStdString() << " at " << c.ppi << " ppi");
        EXPECT_EQ(PicasToPixels(c.text, c.ppi), c.pixels);
    }

    // Here picas are one decimal number instead of picas and points: 75 points are 6.25 picas, not
    // 6p3.
    EXPECT_EQ(PixelsToPicasDbl(100, 72), 8.333);
    EXPECT_EQ(PixelsToPicasDbl(100, 96), 6.25);
    EXPECT_EQ(PixelsToPicasDbl(-100, 96), -6.25);
}

TEST(Conversions, ConvertBetweenUnitNames)
{
    // An unknown target gives empty text, while an unknown source counts as zero and is still
    // written in the target's form, 0 or 0p0. The source unit decides how the amount is read: 8p4
    // as inches is just 8, so 576 pixels at 72 ppi. In the last row 0.0005 cm becomes 0.014
    // pixels, which is 0.00049 cm and rounds to 0.
    const struct
    {
        QString amount;
        QAnyStringView from;
        QAnyStringView to;
        double ppi;
        const char *result;
    } cases[] = {
        { u"1"_s, Inches, Cm, 72, "2.54" },
        { u"10"_s, Pixels, Picas, 72, "0p10" },
        { u"5"_s, Pixels, u"meters", 72, "" },
        { u"5"_s, Pixels, u"Pixels", 72, "" },
        { u"5"_s, Pixels, u"", 72, "" },
        { u"5"_s, u"meters", Pixels, 72, "0" },
        { u"5"_s, u"meters", Picas, 72, "0p0" },
        { u"100"_s, Pixels, Inches, 96, "1.042" },
        { u"100"_s, Pixels, Cm, 96, "2.646" },
        { u"100"_s, Pixels, Picas, 96, "6p3" },
        { u"100.25"_s, Pixels, Pixels, 96, "100.25" },
        { u"1"_s, Cm, Pixels, 96, "37.795" },
        { u"8p4"_s, Picas, Pixels, 72, "100" },
        { u"8p4"_s, Picas, Inches, 72, "1.389" },
        { u"8p4"_s, Inches, Pixels, 72, "576" },
        { u"2.54"_s, Cm, Inches, 72, "1" },
        { u"1"_s, Inches, Picas, 96, "6p0" },
        { u"1"_s, Cm, Cm, 96, "1" },
        // Through pixels and rounded twice: 1 cm is 37.795 px, which is 0.999989 cm.
        { u"1"_s, Cm, Cm, 72, "1" },
        { u"0.0005"_s, Cm, Cm, 72, "0" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.amount.toStdString() << ' ' << c.from.toString().toStdString() << " to "
            << c.to.toString().toStdString() << " at " << c.ppi);
        EXPECT_EQ(Convert(c.amount, c.from, c.to, c.ppi).toStdString(), c.result);
    }
}

TEST(Conversions, BadAmountsAndHugeResults)
{
    const QString fourHundredDigits = u'1' + QString(400, u'0');
    // Points are held to the range of int, whose lower limit is one further from zero: 2147483647
    // is 178956970 * 12 + 7, and -2147483648 ends in p-8 instead. NaN gives zero points, hence
    // 0p0, though it stays nan when the target is pixels.
    const struct
    {
        QString amount;
        QLatin1StringView from;
        QLatin1StringView to;
        double ppi;
        const char *result;
    } cases[] = {
        { u"1e400"_s, Pixels, Pixels, 72, "1" },
        { u"1e400"_s, Inches, Cm, 72, "2.54" },
        { u"nan"_s, Inches, Pixels, 72, "0" },
        { u"-"_s, Cm, Inches, 72, "0" },
        { u"-"_s, Picas, Picas, 72, "0p0" },
        { u""_s, Pixels, Cm, 72, "0" },
        { u"  12abc"_s, Pixels, Pixels, 72, "12" },
        { u"  12abc"_s, Inches, Pixels, 96, "1152" },
        // Thousandfolds beyond 32 bits keep their value and are still rounded.
        { u"10000000"_s, Inches, Pixels, 96, "960000000" },
        { u"3000000.0004"_s, Pixels, Inches, 72, "41666.667" },
        { u"5000000000"_s, Pixels, Inches, 5, "1000000000" },
        { u"12345678901.2344"_s, Cm, Cm, 72, "12345678901.234" },
        { u"-12345678901.2344"_s, Cm, Cm, 72, "-12345678901.234" },
        { u"1" + QString(30, u'0'), Inches, Pixels, 100, "100000000000000000000000000000000" },
        // Points beyond int are pinned: 2147483647 points.
        { u"1000000000"_s, Picas, Picas, 72, "178956970p7" },
        { u"-1000000000"_s, Picas, Picas, 72, "-178956970p-8" },
        { fourHundredDigits, Pixels, Pixels, 72, "inf" },
        { fourHundredDigits, Inches, Cm, 72, "inf" },
        { u'-' + fourHundredDigits, Cm, Inches, 72, "-inf" },
        { fourHundredDigits, Pixels, Picas, 72, "178956970p7" },
        // Infinite picas less infinite points is NaN.
        { fourHundredDigits + u"p-" + fourHundredDigits, Picas, Pixels, 72, "nan" },
        { fourHundredDigits + u"p-" + fourHundredDigits, Picas, Picas, 72, "0p0" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.amount.left(40).toStdString() << ' ' << c.from.data() << " to " << c.to.data());
        EXPECT_EQ(Convert(c.amount, c.from, c.to, c.ppi).toStdString(), c.result);
    }
}

TEST(UsablePpi, DefaultsNonsenseAndPinsTheRest)
{
    // Infinity, NaN and sizes below 0.5 give the default of 72. Other values lose their sign and
    // are pinned to 5 through 5000, so -0.5 gives 5 but -0.4999 gives 72. Infinity has to be told
    // apart before the pinning, or it would give 5000 as the largest double does.
    const struct
    {
        double ppi;
        double usable;
    } cases[] = {
        { 72, 72 },
        { 96, 96 },
        { 96.424, 96.424 },
        { -96, 96 },
        { 5, 5 },
        { 4.99, 5 },
        { 0.5, 5 },
        { -0.5, 5 },
        { 5000, 5000 },
        { 5000.01, 5000 },
        { -1e300, 5000 },
        { std::numeric_limits<double>::max(), 5000 },
        { 0, 72 },
        { -0.0, 72 },
        { 0.49, 72 },
        { -0.4999, 72 },
        { std::numeric_limits<double>::denorm_min(), 72 },
        { infinity, 72 },
        { -infinity, 72 },
        { nan, 72 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ppi);
        EXPECT_EQ(usablePpi(c.ppi), c.usable);
    }
}

TEST(UsablePpi, EveryConversionPassesItsPpiThroughIt)
{
    // Turning each result into text lets one loop compare doubles and strings, and NaN with NaN.
    // QString::number writes six significant digits by default, so smaller differences do not
    // show.
    const std::function<QString(double)> conversions[] = {
        [](double ppi) { return QString::number(PixelsToInches(250, ppi)); },
        [](double ppi) { return QString::number(InchesToPixels(2.5, ppi)); },
        [](double ppi) { return QString::number(PixelsToCm(250, ppi)); },
        [](double ppi) { return QString::number(CmToPixels(2.5, ppi)); },
        [](double ppi) { return PixelsToPicas(250, ppi); },
        [](double ppi) { return QString::number(PicasToPixels(u"2p5", ppi)); },
        [](double ppi) { return QString::number(PixelsToPicasDbl(250, ppi)); },
        [](double ppi) { return Convert(u"2.5", Inches, Cm, ppi); },
        [](double ppi) { return Convert(u"2p5", Picas, Pixels, ppi); },
        [](double ppi) { return Convert(u"250", Pixels, Inches, ppi); },
    };
    // usablePpi changes each of these: the first five become 72, then -96 becomes 96, 1 becomes 5
    // and 1e7 becomes 5000.
    const double badPpis[] = { 0, -0.2, nan, infinity, -infinity, -96, 1, 1e7 };
    for (size_t i = 0; i < std::size(conversions); ++i) {
        for (double ppi : badPpis) {
            SCOPED_TRACE(testing::Message() << "conversion " << i << " at " << ppi << " ppi");
            EXPECT_EQ(conversions[i](ppi), conversions[i](usablePpi(ppi)));
        }
    }
    // The loop only compares conversions with each other and would miss a wrong default or limit.
    // These fix the numbers themselves: 72, 96, 5000 and 5 pixels to the inch.
    EXPECT_EQ(PixelsToInches(72, 0), 1);
    EXPECT_EQ(PixelsToInches(96, -96), 1);
    EXPECT_EQ(PixelsToInches(5000, 1e9), 1);
    EXPECT_EQ(InchesToPixels(1, 2), 5);
}

TEST(ThreeDigits, RoundsHalvesAwayFromZeroAtAnyMagnitude)
{
    // 0.4375 is exact in binary, so its thousandfold is exactly 437.5 and tests the half itself.
    // Near 1e13 neighbouring doubles lie about 0.002 apart, wider than a thousandth, so the value
    // must come back unchanged. The largest double must too, although multiplying it by 1000 would
    // overflow to infinity.
    const struct
    {
        double x;
        double rounded;
    } cases[] = {
        { 2.54, 2.54 },
        { 1.0 / 3, 0.333 },
        { 2.0 / 3, 0.667 },
        { -2.0 / 3, -0.667 },
        // Exact binary halves of a thousandth.
        { 0.4375, 0.438 },
        { -0.4375, -0.438 },
        { 0.0625, 0.063 },
        { 0.0004, 0 },
        { 2147483.647, 2147483.647 },
        { 2147483.6474, 2147483.647 },
        { 2147483.6476, 2147483.648 },
        { 3000000.0004, 3000000 },
        { -3000000.0006, -3000000.001 },
        { 1e13 + 0.5, 1e13 + 0.5 },
        { 1e300, 1e300 },
        { -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() },
        { infinity, infinity },
        { -infinity, -infinity },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x);
        EXPECT_EQ(ThreeDigits(c.x), c.rounded);
    }
    // NaN is unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(ThreeDigits(nan)));
}

TEST(UnitNames, OnlyTheFourNamesAsWritten)
{
    // The view of the _s literal points at static characters and outlives its temporary QString; a
    // QString with allocated characters could leave it dangling in this loop.
    for (QAnyStringView name : { QAnyStringView(Pixels), QAnyStringView(Inches),
             QAnyStringView(Picas), QAnyStringView(Cm), QAnyStringView(u"pixels"_s) }) {
        SCOPED_TRACE(name.toString().toStdString());
        EXPECT_TRUE(isUnitName(name));
    }
    // Names match whole and by case: a capital, a trailing space or a singular form is refused.
    // Points are no unit of their own, though picas are written with them.
    for (QAnyStringView name : { u"Pixels", u"cm ", u"", u"inch", u"points", u"mm" }) {
        SCOPED_TRACE(name.toString().toStdString());
        EXPECT_FALSE(isUnitName(name));
    }
}

} // namespace

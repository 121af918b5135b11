// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/number_text.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;
using units::numberText;
using units::pinnedInt;
using units::readInteger;
using units::readNumber;

namespace {

// Pins down how doubles become plain decimal text and how the number at the start of a text is
// read, with zero where there is none. Tables give the exact results, and a seeded loop sends
// numbers through numberText and back through readNumber, which must return an equal value.
// readInteger and pinnedInt have their own tables for dropping the fraction and stopping at the
// limits of int. One test changes the default locale of the whole process and restores it before
// it ends.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// A one and 400 zeros, far above the largest double of about 1.8e308, so reading it gives
// infinity.
const QString fourHundredDigits = u'1' + QString(400, u'0');

TEST(NumberText, WritesPlainDecimalsWithoutTrailingZeros)
{
    // Large values are short digits filled up with zeros, not the double's exact value: 1e32 has
    // no exact double, yet reads as a one and 32 zeros. Zero and NaN lose their sign, infinity
    // keeps it.
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        { 72, "72" },
        { 2.54, "2.54" },
        { 96.424, "96.424" },
        { 0.1, "0.1" },
        { -3.5, "-3.5" },
        { 1000000, "1000000" },
        { 0.035, "0.035" },
        { 2147483.647, "2147483.647" },
        { -0.0, "0" },
        { 0.0, "0" },
        { 1e20, "100000000000000000000" },
        { 1e32, "100000000000000000000000000000000" },
        { 123456789e20, "12345678900000000000000000000" },
        { 0.001234, "0.001234" },
        { 1.5e-10, "0.00000000015" },
        { 1e-7, "0.0000001" },
        { -2.5e-5, "-0.000025" },
        { infinity, "inf" },
        { -infinity, "-inf" },
        { std::nan(""), "nan" },
        { -std::nan(""), "nan" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.value).toStdString(), c.text);
    }
}

TEST(NumberText, ReadsBackAsTheSameNumber)
{
    // The fixed seed makes a failure repeatable, though another standard library may draw other
    // values from the same engine.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> screenish(-10000, 10000);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const double thousandths = std::round(screenish(random) * 1000) / 1000;
        // At most 10000 times 1e300, which is 1e304, so no value overflows to infinity.
        const double anyScale = screenish(random) * std::pow(10.0, exponent(random));
        for (double v : { thousandths, anyScale }) {
            const QString text = numberText(v);
            SCOPED_TRACE(text.toStdString());
            // readNumber stops at an exponent, so text such as 1e-7 would come back as 1.
            EXPECT_FALSE(text.contains(u'e') || text.contains(u'E'));
            EXPECT_EQ(readNumber(text), v);
        }
    }
    // The ends of the range: over 300 digits before the point, and over 300 zeros after it.
    EXPECT_EQ(readNumber(numberText(std::numeric_limits<double>::max())),
        std::numeric_limits<double>::max());
    EXPECT_EQ(readNumber(numberText(std::numeric_limits<double>::denorm_min())),
        std::numeric_limits<double>::denorm_min());
}

TEST(NumberText, IgnoresTheDefaultLocale)
{
    // A default-constructed QLocale takes the current default, so it must be made before
    // setDefault. The checks below are EXPECT, not ASSERT, so a failed one still reaches the
    // restore.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(numberText(2.54).toStdString(), "2.54");
    EXPECT_EQ(numberText(1234567).toStdString(), "1234567");
    EXPECT_EQ(readNumber(u"2.54"), 2.54);
    EXPECT_EQ(readNumber(u"2,54"), 2);
    QLocale::setDefault(saved);
}

TEST(ReadNumber, ReadsTheLeadingDecimalNumber)
{
    // Reading skips leading white space, takes one sign, then digits with at most one point, and
    // stops at what does not fit: 1.2.3 gives 1.2. Without a digit the result is 0.
    const struct
    {
        QString text;
        double value;
    } cases[] = {
        { u"2.5"_s, 2.5 },
        { u"96"_s, 96 },
        { u"  12abc"_s, 12 },
        { u"\t\n 3"_s, 3 },
        { u"+7"_s, 7 },
        { u"-13"_s, -13 },
        { u".5"_s, 0.5 },
        { u"-.5"_s, -0.5 },
        { u"5."_s, 5 },
        { u"007.250"_s, 7.25 },
        { u"2,5"_s, 2 },
        { u"1e400"_s, 1 },
        { u"8p4"_s, 8 },
        { u"1.2.3"_s, 1.2 },
        { u"1 000"_s, 1 },
        { u""_s, 0 },
        { u"-"_s, 0 },
        { u"+"_s, 0 },
        { u"."_s, 0 },
        { u"-."_s, 0 },
        { u"--5"_s, 0 },
        { u"- 5"_s, 0 },
        { u"+-5"_s, 0 },
        { u"abc12"_s, 0 },
        { u"nan"_s, 0 },
        { u"inf"_s, 0 },
        { u"-infinity"_s, 0 },
        { u"0x1A"_s, 0 },
        // Digits of other scripts are no decimal digits here.
        { u"\u0661\u0662"_s, 0 },
        { u"\uff11"_s, 0 },
        { fourHundredDigits, infinity },
        { u'-' + fourHundredDigits, -infinity },
        { u"0." + QString(400, u'0') + u'1', 0 },
        { u"-0." + QString(400, u'0') + u'1', 0 },
        { QString(100000, u'0') + u"42", 42 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(readNumber(c.text), c.value);
    }
    // Minus zero equals zero in EXPECT_EQ, so the sign is checked apart. The second text is too
    // small for a double and becomes zero.
    EXPECT_FALSE(std::signbit(readNumber(u"-0")));
    EXPECT_FALSE(std::signbit(readNumber(QString(u"-0." + QString(400, u'0') + u'1'))));
}

TEST(ReadInteger, DropsTheFractionAndPinsToInt)
{
    // The fraction goes toward zero, so -3.9 gives -3 and not -4. One past a limit, as 2147483648,
    // gives the limit and does not wrap around.
    const struct
    {
        QString text;
        int value;
    } cases[] = {
        { u"85.7"_s, 85 },
        { u"-3.9"_s, -3 },
        { u"90"_s, 90 },
        { u"0.999"_s, 0 },
        { u"2147483647"_s, intMax },
        { u"2147483647.9"_s, intMax },
        { u"2147483648"_s, intMax },
        { u"99999999999"_s, intMax },
        { u"-2147483648"_s, intMin },
        { u"-2147483649"_s, intMin },
        { u"-99999999999"_s, intMin },
        { fourHundredDigits, intMax },
        { u'-' + fourHundredDigits, intMin },
        { u"nan"_s, 0 },
        { u""_s, 0 },
        { u"x60"_s, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_EQ(readInteger(c.text), c.value);
    }
}

TEST(PinnedInt, TruncatesTowardZeroWithinRange)
{
    // C++ leaves the cast of NaN or an out-of-range double to int undefined, so these rows need
    // results of their own: the nearer limit, or 0 for NaN.
    const struct
    {
        double value;
        int pinned;
    } cases[] = {
        { 11.9, 11 },
        { -11.9, -11 },
        { -0.5, 0 },
        { 2147483646.99, 2147483646 },
        { 2147483647.5, intMax },
        { -2147483648.5, intMin },
        { 1e300, intMax },
        { -1e300, intMin },
        { infinity, intMax },
        { -infinity, intMin },
        { std::nan(""), 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(pinnedInt(c.value), c.pinned);
    }
}

} // namespace

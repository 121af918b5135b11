// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/number_text.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace units {

namespace {

// Turns doubles into plain decimal text and back, ignoring the locale. Writing takes the shortest
// digits from std::to_chars and places the point itself; reading scans the longest acceptable
// beginning of the text and hands just that to std::from_chars. Whole numbers are read by the same
// scan, then pinned to int. Only ASCII digits count here, since the scanned characters are
// narrowed to char before parsing.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString numberText(double v)
{
    if (v == 0)
        return QStringLiteral("0");
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");

    // The shortest digits that read back as v, then placed around the point by hand: the
    // fixed form of to_chars would spell out a large double's exact binary value
    // (1e32 as 100000000000000005366162204393472) where zeros read back just as well.
    std::array<char, 32> scientific;
    char *const begin = scientific.data();
    char *const end = std::to_chars(
        begin, begin + scientific.size(), std::abs(v), std::chars_format::scientific)
                          .ptr;
    char *const exponentMark = std::find(begin, end, 'e');
    int exponent = 0;
    // from_chars takes a minus sign but no plus, so a plus is stepped over: "e+02" gives 2, "e-05"
    // gives -5.
    std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), end, exponent);
    std::array<char, 17> digits;
    const int digitCount
        = int(std::remove_copy(begin, exponentMark, digits.data(), '.') - digits.data());
    // Where the point falls, counted from the first digit: 2.54 gives 1, 72 gives 2, 0.005 (5e-03)
    // gives -2, so two zeros follow "0.".
    const int wholeDigits = exponent + 1;

    // The longest text, the smallest subnormal, takes 343 characters.
    std::array<char, 400> text;
    char *out = text.data();
    if (v < 0)
        *out++ = '-';
    const char *const digitsBegin = digits.data();
    const char *const digitsEnd = digitsBegin + digitCount;
    if (wholeDigits <= 0) {
        out = std::fill_n(std::copy_n("0.", 2, out), -wholeDigits, '0');
        out = std::copy(digitsBegin, digitsEnd, out);
    } else if (wholeDigits >= digitCount) {
        out = std::copy(digitsBegin, digitsEnd, out);
        // 1e20 has one digit and 21 whole places, so 20 zeros follow.
        out = std::fill_n(out, wholeDigits - digitCount, '0');
    } else {
        out = std::copy_n(digitsBegin, wholeDigits, out);
        *out++ = '.';
        out = std::copy(digitsBegin + wholeDigits, digitsEnd, out);
    }
    return QString::fromLatin1(text.data(), out - text.data());
}

double readNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype start = i;
    bool wholePartNonZero = false;
    for (; i < size && isDigit(text[i]); ++i)
        wholePartNonZero = wholePartNonZero || text[i] != u'0';
    qsizetype digits = i - start;
    if (i < size && text[i] == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < size && isDigit(text[i]))
            ++i;
        digits += i - fractionStart;
    }
    if (digits == 0)
        return 0;

    QVarLengthArray<char, 64> ascii(i - start);
    for (qsizetype k = start; k < i; ++k)
        ascii[k - start] = char(text[k].unicode());
    double value = 0;
    const auto result = std::from_chars(
        ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::fixed);
    // from_chars reports overflow and underflow alike and leaves value untouched. A number with a
    // non-zero whole part is at least 1, so it can only have been too large.
    if (result.ec == std::errc::result_out_of_range)
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0;
    // Returns before the sign is applied, so "-0" gives no negative zero.
    if (value == 0)
        return 0;
    return negative ? -value : value;
}

int readInteger(QStringView text)
{
    return pinnedInt(readNumber(text));
}

int pinnedInt(double v)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

} // namespace units

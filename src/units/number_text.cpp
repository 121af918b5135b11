#include "units/number_text.h"

#include <QVarLengthArray>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace units {

namespace {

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
    // The longest fixed form of a double, the smallest subnormal, takes 327 characters.
    std::array<char, 400> buffer;
    const auto result
        = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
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
    if (result.ec == std::errc::result_out_of_range)
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0;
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
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

} // namespace units

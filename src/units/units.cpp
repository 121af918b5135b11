// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/units.h"

#include "units/number_text.h"

#include <algorithm>
#include <cmath>

namespace units {

namespace {

// Converts lengths between pixels, inches, centimetres and picas, with pixels as the common middle
// step. Convert reads the amount into pixels by the first unit and writes those pixels in the
// second; ConvertPixels joins that path with a whole pixel count, except when device pixels are
// asked for. Each physical conversion passes ppi through usablePpi, directly or through
// pixelsPerPoint.
constexpr double pointsPerInch = 72;
constexpr double pointsPerPica = 12;
constexpr double cmPerInch = 2.54;

double pixelsPerPoint(double ppi)
{
    return usablePpi(ppi) / pointsPerInch;
}

} // namespace

bool isUnitName(QAnyStringView name)
{
    return name == Pixels || name == Inches || name == Picas || name == Cm;
}

double usablePpi(double ppi)
{
    // Must come before the clamp, which would turn a ppi of 0 into 5 instead of the default.
    if (!std::isfinite(ppi) || std::abs(ppi) < 0.5)
        return defaultPpi;
    return std::clamp(std::abs(ppi), 5.0, 5000.0);
}

double ThreeDigits(double x)
{
    // 2^53 / 1000: from here on every thousandfold is whole, and it stays below overflow.
    constexpr double wholeThousandfold = 9007199254740992.0 / 1000;
    // Written as a negation so that NaN, which fails the comparison, is returned here too.
    if (!(std::abs(x) < wholeThousandfold))
        return x;
    return std::round(x * 1000) / 1000;
}

double PixelsToInches(double pixels, double ppi)
{
    return ThreeDigits(pixels / usablePpi(ppi));
}

double InchesToPixels(double inches, double ppi)
{
    return ThreeDigits(inches * usablePpi(ppi));
}

double PixelsToCm(double pixels, double ppi)
{
    return ThreeDigits((pixels / usablePpi(ppi)) * cmPerInch);
}

double CmToPixels(double cm, double ppi)
{
    return ThreeDigits((cm / cmPerInch) * usablePpi(ppi));
}

QString PixelsToPicas(double pixels, double ppi)
{
    // Part points are dropped, not rounded: 13 pixels at 96 ppi are 9.75 points and give "0p9".
    const int points = pinnedInt(pixels / pixelsPerPoint(ppi));
    const int picas = points / int(pointsPerPica);
    const int rest = points - int(pointsPerPica) * picas;
    return QString::number(picas) + u'p' + QString::number(rest);
}

double PicasToPixels(QStringView text, double ppi)
{
    double picas = 0;
    double points = 0;
    // Without a separator this equals the text's size, and the whole text is read as picas.
    const qsizetype separator = std::find_if(text.begin(), text.end(), [](QChar c) {
        return c == u'p' || c == u'P';
    }) - text.begin();
    if (separator < text.size()) {
        picas = readNumber(text.first(separator));
        // Reading stops at the next separator, so "1p2p3" gives 1 pica and 2 points.
        points = readNumber(text.sliced(separator + 1));
    } else {
        picas = readNumber(text);
    }
    // "8p4" is 4 + 8 * 12 = 100 points, which at 144 ppi make 200 pixels.
    return ThreeDigits((points + picas * pointsPerPica) * pixelsPerPoint(ppi));
}

double PixelsToPicasDbl(int pixels, double ppi)
{
    return ThreeDigits((pixels / pixelsPerPoint(ppi)) / pointsPerPica);
}

QString Convert(QStringView amount, QAnyStringView from, QAnyStringView to, double ppi)
{
    double pixels = 0;
    if (from == Cm)
        pixels = CmToPixels(readNumber(amount), ppi);
    else if (from == Inches)
        pixels = InchesToPixels(readNumber(amount), ppi);
    else if (from == Picas)
        pixels = PicasToPixels(amount, ppi);
    else if (from == Pixels)
        pixels = readNumber(amount);

    if (to == Cm)
        return numberText(PixelsToCm(pixels, ppi));
    if (to == Inches)
        return numberText(PixelsToInches(pixels, ppi));
    if (to == Picas)
        return PixelsToPicas(pixels, ppi);
    if (to == Pixels)
        return numberText(pixels);
    return {};
}

QString ConvertPixels(int pixels, QAnyStringView to, double ppi, double pixelRatio)
{
    // Device pixels skip Convert: 101 pixels at a ratio of 1.5 are 151.5, shown as 152. A ratio of
    // 1 or an unusable one leaves the logical count as it is.
    if (to == Pixels && pixelRatio != 1 && std::isfinite(pixelRatio) && pixelRatio > 0)
        return numberText(std::round(pixels * pixelRatio));
    return Convert(QString::number(pixels), Pixels, to, ppi);
}

} // namespace units

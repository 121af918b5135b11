// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// The four units of measure and the conversions between them. Every function takes the
// pixels-per-inch factor as an argument and passes it through usablePpi first; none keeps
// any state.
namespace units {

// What every conversion uses until the user chooses otherwise.
inline constexpr double defaultPpi = 72;

// The unit names, as stored in the preferences and passed to Convert.
inline constexpr QLatin1StringView Pixels { "pixels" };
inline constexpr QLatin1StringView Inches { "inches" };
inline constexpr QLatin1StringView Picas { "picas" };
inline constexpr QLatin1StringView Cm { "cm" };

// Whether name is one of the four unit names, compared letter case and all.
bool isUnitName(QAnyStringView name);

// The only way a pixels-per-inch value reaches a conversion, a scale or a field.
// NaN, an infinity or a magnitude below 0.5 (an empty or garbled field reads as 0) give
// the default 72; any other value gives its magnitude pinned to 5..5000. So no division
// by ppi can yield an infinity or NaN from a finite length, and no scale can ask for
// millions of tick marks.
double usablePpi(double ppi);

// x rounded to three decimals, halves away from zero. Any finite x works, not only those
// whose thousandfold fits 32 bits: where the thousandfold reaches 2^53 it is already a
// whole number, so x comes back unchanged, as do infinities and NaN.
double ThreeDigits(double x);

double PixelsToInches(double pixels, double ppi);
double InchesToPixels(double inches, double ppi);
double PixelsToCm(double pixels, double ppi);
double CmToPixels(double cm, double ppi);

// Pica notation: whole picas, "p", the whole points left over, both with the sign of the
// length: 100 pixels at 72 ppi give "8p4", -13 give "-1p-1". Points beyond the range of
// int are pinned to it.
QString PixelsToPicas(double pixels, double ppi);

// Reads pica notation ("8p4", "p6", "3p") or a plain number of picas ("3"). A capital
// "P" separates as well as "p": people type both.
double PicasToPixels(QStringView text, double ppi);

// The length in picas with three decimals, as the pica scale numbers its marks.
double PixelsToPicasDbl(int pixels, double ppi);

// amount, a number or for picas also pica notation, converted from one unit to another.
// An amount that is no number converts as 0, so does an unknown from unit; an unknown to
// unit gives the empty text. Between two physical units the amount passes through pixels
// and is rounded twice.
QString Convert(QStringView amount, QAnyStringView from, QAnyStringView to, double ppi);

// A length of `pixels` logical pixels in unit `to`, as a ruler shows and copies it. The pixel
// unit counts `pixelRatio` of its pixels per logical pixel (the screen's device pixel ratio
// while it counts device pixels, else 1), rounded to whole pixels; the physical units always
// measure logical pixels, the pixels that ppi is given in.
QString ConvertPixels(int pixels, QAnyStringView to, double ppi, double pixelRatio = 1);

} // namespace units

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Numbers as the program shows and reads them. Both directions ignore the locale: the
// decimal point is always ".", so preference files and read-outs mean the same everywhere.
namespace units {

// The shortest plain decimal text that reads back as exactly v: 72 -> "72", 2.54 -> "2.54",
// 0.1 -> "0.1". Never an exponent, so 1e20 is written with all its digits; no trailing
// zeros and no point for whole numbers; -0 gives "0". Infinities give "inf" and "-inf", NaN
// gives "nan" (texts that read back as 0).
QString numberText(double v);

// The decimal number the text begins with, or 0 when it begins with none.
// Accepted: leading white space, one optional sign, digits with at most one ".", where
// either side of the point may be empty (".5", "5."). Reading stops at the first other
// character, so "  12abc" gives 12, "2,5" gives 2 and "1e400" gives 1: there is no
// exponent form, just as numberText never writes one. "-", ".", "nan" and "inf" give 0.
// Any number of digits is accepted; a number beyond the range of a double gives an
// infinity of its sign, one too small for a double gives 0.
double readNumber(QStringView text);

// readNumber with its fraction dropped (toward zero) and pinned to the range of int:
// "85.7" gives 85, "-3.9" gives -3, "99999999999" gives 2147483647.
int readInteger(QStringView text);

// v with its fraction dropped (toward zero), pinned to the range of int; NaN gives 0.
// The one conversion from a real to an int wherever a real may be out of range.
int pinnedInt(double v);

} // namespace units

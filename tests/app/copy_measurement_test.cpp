// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copy_measurement.h"

#include "qt_print.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct CopyCase
{
    std::optional<RulerReading> horizontal;
    std::optional<RulerReading> vertical;
    QString text;
};

RulerReading at(int offset, const QString &units, double ppi = 72)
{
    return { { offset, 1 }, units, ppi };
}

TEST(CopyMeasurement, TextsOfEachCombinationOfRulersAndUnits)
{
    const auto none = std::nullopt;
    const CopyCase cases[] = {
        { at(99, u"pixels"_s), at(49, u"pixels"_s), u"100 pixels, 50 pixels"_s },
        { at(99, u"inches"_s), at(49, u"picas"_s), u"1.389 inches, 4p2"_s },
        { at(99, u"picas"_s), at(49, u"cm"_s), u"8p4, 1.764 cm"_s },
        { at(99, u"cm"_s), none, u"3.528 cm"_s },
        { none, at(49, u"picas"_s), u"4p2"_s },
        { none, at(49, u"inches"_s), u"0.694 inches"_s },
        // The pointer's own pixel counts: on the zero end it measures 1.
        { at(0, u"pixels"_s), none, u"1 pixels"_s },
        { at(0, u"inches"_s), none, u"0.014 inches"_s },
        // Before the zero end or past the far end the text is built all the same.
        { at(-10, u"pixels"_s), at(5000, u"pixels"_s), u"-9 pixels, 5001 pixels"_s },
        { none, none, QString() },
        { at(99, u"pixels"_s, 96), at(49, u"pixels"_s, 96), u"100 pixels, 50 pixels"_s },
        { at(99, u"inches"_s, 96), at(49, u"picas"_s, 96), u"1.042 inches, 3p1"_s },
        { at(99, u"cm"_s, 96), none, u"2.646 cm"_s },
        { at(0, u"inches"_s, 96), none, u"0.01 inches"_s },
        // Rulers on two monitors of their own sizes: each converts with its own.
        { at(143, u"inches"_s, 144), at(95, u"inches"_s, 96), u"1 inches, 1 inches"_s },
        // On the last device pixel of a 599-pixel ruler at 2x and at 1.5x: counting device
        // pixels, the pixel unit reads the device length; else logical pixel 598 counts.
        { RulerReading { { 1197, 2 }, u"pixels"_s, 72, true },
            RulerReading { { 99, 2 }, u"inches"_s, 72, true }, u"1198 pixels, 0.694 inches"_s },
        { RulerReading { { 1197, 2 }, u"pixels"_s, 72, false }, none, u"599 pixels"_s },
        { RulerReading { { 898, 1.5 }, u"pixels"_s, 72, true }, none, u"899 pixels"_s },
        { RulerReading { { 898, 1.5 }, u"cm"_s, 72, true }, none, u"21.131 cm"_s },
    };
    for (const CopyCase &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(measurementText(c.horizontal, c.vertical), c.text);
    }
}

} // namespace

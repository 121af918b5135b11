// SPDX-License-Identifier: GPL-3.0-or-later
#include "units/units.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct PixelsCase
{
    int pixels;
    QLatin1StringView to;
    double ppi;
    double pixelRatio;
    const char *text;
};

TEST(ConvertPixels, OnlyThePixelUnitCountsDevicePixels)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const PixelsCase cases[] = {
        { 599, units::Pixels, 72, 1, "599" },
        { 599, units::Pixels, 72, 2, "1198" },
        // Device pixels are whole: halves go away from zero.
        { 599, units::Pixels, 72, 1.5, "899" },
        { 250, units::Pixels, 72, 1.25, "313" },
        { -3, units::Pixels, 72, 1.5, "-5" },
        { 0, units::Pixels, 72, 2, "0" },
        // Inches, centimetres and picas measure the logical pixels ppi is given in.
        { 250, units::Inches, 72, 2, "3.472" },
        { 250, units::Cm, 72, 2, "8.819" },
        { 250, units::Picas, 72, 2, "20p10" },
        { 100, units::Inches, 96, 1.5, "1.042" },
        // A ratio that is no ratio counts logical pixels, as does an unknown unit nothing.
        { 599, units::Pixels, 72, 0, "599" },
        { 599, units::Pixels, 72, -2, "599" },
        { 599, units::Pixels, 72, nan, "599" },
        { 599, QLatin1StringView("points"), 72, 2, "" },
    };
    for (const PixelsCase &c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.pixels << " " << c.to.data() << " at ratio " << c.pixelRatio);
        EXPECT_EQ(units::ConvertPixels(c.pixels, c.to, c.ppi, c.pixelRatio).toStdString(), c.text);
    }
}

TEST(ConvertPixels, AtRatioOneReadsAsConvert)
{
    for (QLatin1StringView unit : { units::Pixels, units::Inches, units::Picas, units::Cm }) {
        for (int pixels : { -1, 0, 1, 99, 4999 }) {
            SCOPED_TRACE(testing::Message() << pixels << " " << unit.data());
            EXPECT_EQ(units::ConvertPixels(pixels, unit, 96.424),
                units::Convert(QString::number(pixels), units::Pixels, unit, 96.424));
        }
    }
}

} // namespace

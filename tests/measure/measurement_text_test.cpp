// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measurement_text.h"

#include "units/units.h"

#include <gtest/gtest.h>

namespace {

using measure::MeasureUnits;

struct TextCase
{
    std::optional<int> width;
    std::optional<int> height;
    MeasureUnits units;
    const char *text;
};

TEST(MeasurementText, InTheFrontRulersUnitAndRules)
{
    const TextCase cases[] = {
        { 137, 59, { units::Pixels }, "137 × 59 pixels" },
        { 137, 59, { units::Inches }, "1.903 × 0.819 inches" },
        { 137, 59, { units::Cm }, "4.833 × 2.081 cm" },
        { 137, 59, { units::Picas }, "11p5 × 4p11" },
        { 137, std::nullopt, { units::Pixels }, "137 pixels" },
        { std::nullopt, 59, { units::Pixels }, "59 pixels" },
        { std::nullopt, 59, { units::Picas }, "4p11" },
        { 96, 48, { units::Inches, 96 }, "1 × 0.5 inches" },
        // Logical pixels on a scaled screen keep their fraction...
        { 137, 59, { units::Pixels, 72, 2 }, "68.5 × 29.5 pixels" },
        { 137, 59, { units::Pixels, 72, 1.5 }, "91.333 × 39.333 pixels" },
        // ...device pixels are counted as they are...
        { 137, 59, { units::Pixels, 72, 2, true }, "137 × 59 pixels" },
        // ...and the physical units measure the logical pixels ppi is given in.
        { 144, 72, { units::Inches, 72, 2 }, "1 × 0.5 inches" },
        { 144, 72, { units::Inches, 72, 2, true }, "1 × 0.5 inches" },
        { 274, 118, { units::Picas, 72, 2 }, "11p5 × 4p11" },
        { std::nullopt, std::nullopt, { units::Pixels }, "" },
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text);
        EXPECT_EQ(measure::measurementText(c.width, c.height, c.units).toStdString(), c.text);
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measurement_drawing.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace measure;

struct LabelCase
{
    const char *name;
    QPoint pointer;
    qreal ratio;
    QRect monitor;
    QRect expected;
};

TEST(MeasurementDrawing, LabelsStayInsideTheMonitor)
{
    const QRect monitor(0, 0, 400, 300);
    const QSize size(100, 20);
    // The gap is 14 pixels times the ratio: from x = 50 the label starts at 64, or at 78 with
    // ratio 2. Left of the pointer it is counted from the label's last pixel, so at x = 350 a
    // label 100 wide covers 237 to 336. It changes sides when the preferred one would cross the
    // monitor's edge (350 + 14 + 100 > 400), each axis on its own, and where neither side fits it
    // is moved to the monitor's own edge.
    const LabelCase cases[] = {
        { "below right of the pointer", { 50, 50 }, 1, monitor, { 64, 64, 100, 20 } },
        { "left of it near the right edge", { 350, 50 }, 1, monitor, { 237, 64, 100, 20 } },
        { "above it near the bottom", { 50, 290 }, 1, monitor, { 64, 257, 100, 20 } },
        { "both near the bottom right corner", { 399, 299 }, 1, monitor, { 286, 266, 100, 20 } },
        { "the gap grows with the ratio", { 50, 50 }, 2, monitor, { 78, 78, 100, 20 } },
        { "on a monitor to the right", { 1010, 50 }, 1, { 1000, 0, 400, 300 },
            { 1024, 64, 100, 20 } },
        { "pushed inside where neither side fits", { 60, 50 }, 1, { 0, 0, 110, 300 },
            { 0, 64, 100, 20 } },
    };
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(placeLabel(size, c.pointer, c.ratio, c.monitor), c.expected);
    }
}

TEST(MeasurementDrawing, LinesCoverThePixelsMeasured)
{
    const QRect monitor(0, 0, 300, 200);
    const Edges edges { 20, 156, 10, 68 };
    const MeasurementDrawing spacing
        = layoutMeasurement(edgeMeasurement(Tool::Spacing, edges, { 80, 40 }), u"x"_s, 1, monitor);
    // Looked up by value, so the order of the bars is free. The lines cross at the pointer: row 40
    // over 137 columns, column 80 over 59 rows.
    EXPECT_NE(std::find(spacing.bars.begin(), spacing.bars.end(), QRect(20, 40, 137, 1)),
        spacing.bars.end());
    EXPECT_NE(std::find(spacing.bars.begin(), spacing.bars.end(), QRect(80, 10, 1, 59)),
        spacing.bars.end());
    EXPECT_EQ(spacing.bars.size(), 6u); // two lines, each with two caps

    const MeasurementDrawing horizontal = layoutMeasurement(
        edgeMeasurement(Tool::Horizontal, edges, { 80, 40 }), u"x"_s, 1, monitor);
    EXPECT_EQ(horizontal.bars.size(), 3u);
    // The caps may reach ten rows above and below row 40 but no column outside the 137 measured,
    // or the line would look longer than the text says.
    for (const QRect &bar : horizontal.bars)
        EXPECT_TRUE(QRect(20, 30, 137, 21).contains(bar)) << bar.x() << "," << bar.y();

    const MeasurementDrawing bounds
        = layoutMeasurement(boundsMeasurement({ 30, 40 }, { 10, 20 }), u"x"_s, 1, monitor);
    // A drag up and left outlines every pixel from the press to the pointer.
    QRect outline;
    for (const QRect &bar : bounds.bars)
        outline |= bar;
    // From 30 back to 10 and from 40 back to 20 is 21 pixels each, with both ends counted.
    EXPECT_EQ(outline, QRect(10, 20, 21, 21));
    EXPECT_EQ(bounds.bars.size(), 4u);
}

TEST(MeasurementDrawing, ReadableAtEveryRatio)
{
    const QRect monitor(0, 0, 3840, 2160);
    for (qreal ratio : { 1.0, 1.5, 2.0, 3.0 }) {
        SCOPED_TRACE(ratio);
        // The pointer stands in the bottom right corner and the edges span the whole monitor, so
        // the label has to change sides on both axes and the caps have no room beyond the lines'
        // ends.
        const Measurement m = edgeMeasurement(Tool::Spacing, { 0, 3839, 0, 2159 }, { 3839, 2159 });
        const MeasurementDrawing drawing
            = layoutMeasurement(m, u"3840 × 2160 pixels"_s, ratio, monitor);
        EXPECT_TRUE(monitor.contains(drawing.label));
        EXPECT_TRUE(monitor.contains(drawing.bounds()));
        // Text as tall to the eye as 12 logical pixels, and the box holds it.
        EXPECT_EQ(labelFont(ratio).pixelSize(), qRound(12 * ratio));
        const QFontMetrics metrics(labelFont(ratio));
        EXPECT_GE(drawing.label.width(), metrics.horizontalAdvance(drawing.text));
        EXPECT_GE(drawing.label.height(), metrics.height());
    }
}

} // namespace

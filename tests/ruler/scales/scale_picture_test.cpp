// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fonts.h"
#include "ruler/scales/scale_geometry.h"
#include "ruler/scales/scale_picture.h"

#include "units/units.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

const ScaleColors colors { QColor(255, 255, 179), QColor(140, 140, 120), QColor(50, 50, 10) };
constexpr int Length = 5019;
constexpr int Depth[] = { 29, 39 }; // across the horizontal and the vertical picture

const char *nameOf(Orientation o)
{
    return o == Orientation::Horizontal ? "horizontal" : "vertical";
}

QSize sizeOf(Orientation o)
{
    return o == Orientation::Horizontal ? QSize(Length, Depth[0]) : QSize(Depth[1], Length);
}

QImage pictureOf(QLatin1StringView unit, Orientation o, double ppi, qreal ratio = 1)
{
    return scalePicture(unit, o, sizeOf(o), ppi, colors, ratio);
}

// The pixel `inward` pixels in from the scale edge at along-coordinate `along`.
QRgb pixelAt(const QImage &picture, Orientation o, int along, int inward)
{
    if (o == Orientation::Horizontal)
        return picture.pixel(along, picture.height() - 1 - inward);
    return picture.pixel(picture.width() - 1 - inward, along);
}

// Tick marks live in the band next to the scale edge, which no number reaches.
constexpr int TickBand = 8;

// The tick read back from the picture: how many tick-coloured pixels run from the scale
// edge inwards, or -1 if the band holds anything but one such run on background.
int tickLengthAt(const QImage &picture, Orientation o, int along)
{
    int length = 0;
    while (length < TickBand && pixelAt(picture, o, along, length) == colors.tick.rgb())
        ++length;
    for (int inward = length; inward < TickBand; ++inward) {
        if (pixelAt(picture, o, along, inward) != colors.background.rgb())
            return -1;
    }
    return length;
}

struct TickCase
{
    QLatin1StringView unit;
    double ppi;
    int along;
    int length;
};

const TickCase tickCases[] = {
    // The mark for 0 lies before the first column; 2 is the first, and every 2 pixels a short
    // mark, every 10 a longer one; no 4-pixel mark.
    { units::Pixels, 72, 0, 0 },
    { units::Pixels, 72, 1, 3 },
    { units::Pixels, 72, 2, 0 },
    { units::Pixels, 72, 3, 3 },
    { units::Pixels, 72, 9, 5 },
    { units::Pixels, 72, 49, 6 },
    { units::Pixels, 72, 99, 7 },
    { units::Pixels, 72, 101, 3 },
    { units::Pixels, 72, 4999, 7 },
    { units::Pixels, 72, 5017, 3 },
    { units::Pixels, 72, 5018, 0 },
    { units::Pixels, 96, 99, 7 },
    // 4.5 pixels a sixteenth at 72 ppi, rounded upwards.
    { units::Inches, 72, 3, 0 },
    { units::Inches, 72, 4, 2 },
    { units::Inches, 72, 8, 3 },
    { units::Inches, 72, 13, 2 },
    { units::Inches, 72, 17, 4 },
    { units::Inches, 72, 35, 6 },
    { units::Inches, 72, 71, 7 },
    { units::Inches, 72, 4967, 7 },
    { units::Inches, 72, 4968, 0 },
    { units::Inches, 72, 5018, 0 },
    { units::Inches, 96, 5, 2 },
    { units::Inches, 96, 11, 3 },
    { units::Inches, 96, 23, 4 },
    { units::Inches, 96, 47, 6 },
    { units::Inches, 96, 95, 7 },
    { units::Inches, 96, 4991, 7 },
    { units::Cm, 72, 2, 3 },
    { units::Cm, 72, 5, 3 },
    { units::Cm, 72, 13, 5 },
    { units::Cm, 72, 27, 7 },
    { units::Cm, 72, 5016, 7 },
    { units::Cm, 96, 3, 3 },
    { units::Cm, 96, 18, 5 },
    { units::Cm, 96, 37, 7 },
    { units::Cm, 96, 4988, 7 },
    { units::Picas, 72, 11, 3 },
    { units::Picas, 72, 12, 0 },
    { units::Picas, 72, 23, 3 },
    { units::Picas, 72, 35, 5 },
    { units::Picas, 72, 71, 7 },
    { units::Picas, 72, 143, 7 },
    { units::Picas, 72, 5015, 3 },
    { units::Picas, 96, 15, 3 },
    { units::Picas, 96, 47, 5 },
    { units::Picas, 96, 95, 7 },
    { units::Picas, 96, 5018, 0 },
};

class ScalePicture : public testing::TestWithParam<Orientation>
{
};

TEST_P(ScalePicture, TicksHaveTheirLengthsAtTheirColumns)
{
    const Orientation o = GetParam();
    for (const TickCase &c : tickCases) {
        SCOPED_TRACE(QString(
            c.unit + u" at "_s + QString::number(c.ppi) + u", along "_s + QString::number(c.along))
                         .toStdString());
        const QImage picture = pictureOf(c.unit, o, c.ppi);
        ASSERT_EQ(picture.size(), sizeOf(o));
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        EXPECT_EQ(tickLengthAt(picture, o, c.along), c.length);
    }
}

// Every column (row) of the tick band, against the marks of the scale's geometry: each
// mark is exactly one pixel wide and nothing else is drawn there.
TEST_P(ScalePicture, TickBandShowsExactlyTheMarks)
{
    const Orientation o = GetParam();
    for (QLatin1StringView unit : { units::Pixels, units::Inches, units::Picas, units::Cm }) {
        for (double ppi : { 72.0, 96.0 }) {
            SCOPED_TRACE(QString(unit + u" at "_s + QString::number(ppi)).toStdString());
            QList<int> expected(Length, 0);
            for (const ScaleMark &mark : scaleGeometry(unit, Length, ppi).marks) {
                if (mark.along >= 0 && mark.along < Length)
                    expected[mark.along] = std::max(expected[mark.along], mark.length);
            }
            const QImage picture = pictureOf(unit, o, ppi);
            int wrong = 0;
            for (int along = 0; along < Length; ++along) {
                if (tickLengthAt(picture, o, along) != expected[along] && wrong++ < 5)
                    ADD_FAILURE() << "along " << along << ": " << tickLengthAt(picture, o, along)
                                  << " instead of " << expected[along];
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST_P(ScalePicture, UnknownUnitGivesABlankPicture)
{
    QImage blank(sizeOf(GetParam()), QImage::Format_RGB32);
    blank.fill(colors.background);
    EXPECT_EQ(pictureOf(QLatin1StringView("feet"), GetParam(), 72), blank);
}

INSTANTIATE_TEST_SUITE_P(BothRulers, ScalePicture,
    testing::Values(Orientation::Horizontal, Orientation::Vertical),
    [](const auto &info) { return nameOf(info.param); });

} // namespace

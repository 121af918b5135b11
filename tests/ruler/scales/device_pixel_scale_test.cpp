// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/scales/scale_picture.h"

#include "platform/device_pixels.h"
#include "ruler/scales/scale_geometry.h"
#include "units/units.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const ScaleColors colors { QColor(255, 255, 179), QColor(140, 140, 120), QColor(50, 50, 10) };
constexpr int Length = 5019;

struct Screen
{
    Orientation orientation;
    double ratio;
};

const char *nameOf(Orientation o)
{
    return o == Orientation::Horizontal ? "horizontal" : "vertical";
}

QSize logicalSize(Orientation o)
{
    return o == Orientation::Horizontal ? QSize(Length, 29) : QSize(39, Length);
}

QImage pictureOf(QLatin1StringView unit, const Screen &s, PixelCount count)
{
    return scalePicture(
        unit, s.orientation, logicalSize(s.orientation), 72, colors, s.ratio, 1.0, count);
}

int alongLength(const QImage &picture, Orientation o)
{
    return o == Orientation::Horizontal ? picture.width() : picture.height();
}

// The device pixel `inward` pixels in from the scale edge at device along-coordinate `along`.
QRgb pixelAt(const QImage &picture, Orientation o, int along, int inward)
{
    if (o == Orientation::Horizontal)
        return picture.pixel(along, picture.height() - 1 - inward);
    return picture.pixel(picture.width() - 1 - inward, along);
}

// How many tick-coloured device pixels run inwards from the scale edge, or -1 when the rest
// of the band, which no number reaches, holds anything but background.
int tickLengthAt(const QImage &picture, Orientation o, int along, int band)
{
    int length = 0;
    while (length < band && pixelAt(picture, o, along, length) == colors.tick.rgb())
        ++length;
    for (int inward = length; inward < band; ++inward) {
        if (pixelAt(picture, o, along, inward) != colors.background.rgb())
            return -1;
    }
    return length;
}

// The mark a pixel scale counting device pixels has at device column (row) c: that of the
// count c + 1, with the logical mark lengths 3, 5, 6 and 7 scaled to the screen.
int expectedDeviceMark(int c, double ratio)
{
    const int count = c + 1;
    if (count % 2 != 0)
        return 0;
    const int logical = count % 100 == 0 ? 7 : count % 50 == 0 ? 6 : count % 10 == 0 ? 5 : 3;
    return int(std::lround(logical * ratio));
}

class DevicePixelScale : public testing::TestWithParam<Screen>
{
};

TEST_P(DevicePixelScale, MarksLieOnTheDevicePixelsTheyCount)
{
    const Screen s = GetParam();
    const QImage picture = pictureOf(units::Pixels, s, PixelCount::Device);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.devicePixelRatio(), s.ratio);
    const QSize logical = logicalSize(s.orientation);
    EXPECT_EQ(picture.size(),
        QSize(
            int(std::ceil(logical.width() * s.ratio)), int(std::ceil(logical.height() * s.ratio))));

    const int band = int(std::lround(7 * s.ratio)) + 1;
    int wrong = 0;
    for (int along = 0; along < alongLength(picture, s.orientation); ++along) {
        const int got = tickLengthAt(picture, s.orientation, along, band);
        const int want = expectedDeviceMark(along, s.ratio);
        if (got != want && wrong++ < 5)
            ADD_FAILURE() << "device pixel " << along << ": " << got << " instead of " << want;
    }
    EXPECT_EQ(wrong, 0);
}

// The dark numbers name every hundred device pixels: each stands over (beside) its mark.
TEST_P(DevicePixelScale, HundredsAreNumberedAtTheirDevicePixels)
{
    const Screen s = GetParam();
    const Orientation o = s.orientation;
    const QImage picture = pictureOf(units::Pixels, s, PixelCount::Device);
    const int band = int(std::lround(7 * s.ratio)) + 1;
    const int depth = o == Orientation::Horizontal ? picture.height() : picture.width();
    for (int hundred : { 100, 200, 300, 1000 }) {
        SCOPED_TRACE(hundred);
        const int mark = hundred - 1;
        // The dark text's extent along the scale, near the mark.
        int first = -1;
        int last = -1;
        // Less than half the hundred device pixels to the next number, more than half the
        // widest number tested.
        const int reach = 45;
        for (int along = mark - reach; along <= mark + reach; ++along) {
            for (int inward = band; inward < depth; ++inward) {
                if (qGray(pixelAt(picture, o, along, inward)) < 100) {
                    first = first < 0 ? along : first;
                    last = along;
                }
            }
        }
        ASSERT_GE(first, 0) << "no dark number near device pixel " << mark;
        if (o == Orientation::Horizontal) {
            EXPECT_NEAR((first + last) / 2.0, mark, 2 * s.ratio);
        } else {
            // Below its mark, the baseline four logical pixels down.
            EXPECT_GT(first, mark - 10 * s.ratio);
            EXPECT_LE(last, mark + 4 * s.ratio + 1);
        }
    }
}

// Counting logical pixels, each mark lies on the first device pixel of its logical pixel,
// so the tick of the pointer's logical pixel always covers it, at every ratio.
TEST_P(DevicePixelScale, LogicalMarksLieOnTheirLogicalPixels)
{
    const Screen s = GetParam();
    const QImage picture = pictureOf(units::Pixels, s, PixelCount::Logical);
    const int band = int(std::lround(7 * s.ratio)) + 1;
    QList<int> expected;
    for (const ScaleMark &mark : scaleGeometry(units::Pixels, Length, 72).marks) {
        const devicepixels::Span pixels = devicepixels::ofLogical(mark.along, s.ratio);
        if (mark.along >= 0 && pixels.first < alongLength(picture, s.orientation))
            expected.append(pixels.first);
    }
    QList<int> found;
    for (int along = 0; along < alongLength(picture, s.orientation); ++along) {
        if (tickLengthAt(picture, s.orientation, along, band) > 0)
            found.append(along);
    }
    EXPECT_EQ(found, expected);
}

TEST_P(DevicePixelScale, OtherScalesAndPlainScreensAreUnchanged)
{
    const Screen s = GetParam();
    for (QLatin1StringView unit : { units::Inches, units::Picas, units::Cm }) {
        SCOPED_TRACE(unit.data());
        EXPECT_EQ(pictureOf(unit, s, PixelCount::Device), pictureOf(unit, s, PixelCount::Logical));
    }
    const Screen plain { s.orientation, 1 };
    EXPECT_EQ(pictureOf(units::Pixels, plain, PixelCount::Device),
        pictureOf(units::Pixels, plain, PixelCount::Logical));
    EXPECT_NE(pictureOf(units::Pixels, s, PixelCount::Device),
        pictureOf(units::Pixels, s, PixelCount::Logical));
}

INSTANTIATE_TEST_SUITE_P(Screens, DevicePixelScale,
    testing::Values(Screen { Orientation::Horizontal, 2 }, Screen { Orientation::Vertical, 2 },
        Screen { Orientation::Horizontal, 1.5 }, Screen { Orientation::Vertical, 1.5 },
        Screen { Orientation::Horizontal, 1.25 }, Screen { Orientation::Vertical, 1.75 },
        Screen { Orientation::Horizontal, 3 }, Screen { Orientation::Vertical, 3 }),
    [](const auto &info) {
        return std::string(nameOf(info.param.orientation)) + "_x"
            + std::to_string(int(info.param.ratio * 100));
    });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Device pixels against logical ones: floor division at every ratio Qt can be set to.

#include "platform/device_pixels.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using devicepixels::Span;

TEST(DevicePixels, ADevicePixelBelongsToTheLogicalPixelHoldingItsLeftEdge)
{
    struct Case
    {
        double ratio;
        int device;
        int logical;
    };
    const Case cases[] = {
        { 1, 0, 0 },
        { 1, 319, 319 },
        { 1, -1, -1 },
        // 159.5 is logical 159: rounding made it 160, one device pixel to the right.
        { 2, 318, 159 },
        { 2, 319, 159 },
        { 2, 320, 160 },
        { 2, -1, -1 },
        { 2, -2, -1 },
        { 2, -3, -2 },
        // 1.25: five device pixels to four logical ones, one of them two wide.
        { 1.25, 0, 0 },
        { 1.25, 1, 0 },
        { 1.25, 2, 1 },
        { 1.25, 3, 2 },
        { 1.25, 4, 3 },
        { 1.25, 5, 4 },
        { 1.25, 6, 4 },
        { 1.5, 1, 0 },
        { 1.5, 2, 1 },
        { 1.5, 3, 2 },
        { 1.75, 6, 3 },
        { 1.75, 7, 4 },
        { 3, 8, 2 },
        { 3, 9, 3 },
        // No exact binary form: 11 / 1.1 is just below 10.
        { 1.1, 11, 10 },
        { 1.1, 10, 9 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", device " << c.device);
        EXPECT_EQ(devicepixels::toLogical(c.device, c.ratio), c.logical);
    }
}

// The spans of consecutive logical pixels tile the device pixels without gap or overlap,
// and each holds exactly the device pixels that divide down to it.
TEST(DevicePixels, TheSpansOfLogicalPixelsTileTheDevicePixels)
{
    for (double ratio : { 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0 }) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        int next = devicepixels::ofLogical(-50, ratio).first;
        for (int logical = -50; logical <= 5000; ++logical) {
            const Span span = devicepixels::ofLogical(logical, ratio);
            ASSERT_EQ(span.first, next) << "logical " << logical;
            ASSERT_GE(span.count, 1);
            for (int device = span.first; device < span.first + span.count; ++device)
                ASSERT_EQ(devicepixels::toLogical(device, ratio), logical) << "device " << device;
            next = span.first + span.count;
        }
    }
    EXPECT_EQ(devicepixels::ofLogical(159, 2), (Span { 318, 2 }));
    EXPECT_EQ(devicepixels::ofLogical(4, 1.25), (Span { 5, 2 }));
    EXPECT_EQ(devicepixels::ofLogical(3, 1.25), (Span { 4, 1 }));
}

TEST(DevicePixels, ARatioThatIsNoneCountsAsOne)
{
    for (double ratio : { 0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity() }) {
        EXPECT_EQ(devicepixels::toLogical(37, ratio), 37);
        EXPECT_EQ(devicepixels::ofLogical(37, ratio), (Span { 37, 1 }));
    }
}

// The test platform's screen is not scaled: both coordinate systems are one.
TEST(DevicePixels, OnAnUnscaledScreenDeviceAndLogicalPointsAreTheSame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->devicePixelRatio(), 1);
    EXPECT_EQ(devicepixels::screenGeometry(*screen), screen->geometry());
    EXPECT_EQ(devicepixels::screenAt(QPoint(5, 5)), screen);
    EXPECT_EQ(devicepixels::screenAt(QPoint(-500, 5)), screen); // the nearest
    EXPECT_EQ(devicepixels::toLogical(QPoint(321, 17)), QPoint(321, 17));
    EXPECT_EQ(devicepixels::toDevice(QPoint(321, 17)), QPoint(321, 17));
    EXPECT_TRUE(devicepixels::withinALogicalPixel(QPoint(321, 17), QPoint(321, 17)));
    EXPECT_FALSE(devicepixels::withinALogicalPixel(QPoint(322, 17), QPoint(321, 17)));
    EXPECT_FALSE(devicepixels::withinALogicalPixel(QPoint(321, 16), QPoint(321, 17)));
}

} // namespace

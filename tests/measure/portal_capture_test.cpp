// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/portal_capture.h"

#include <QPainter>

#include <gtest/gtest.h>

using measure::PortalCapture;

namespace {

// Two monitors side by side, the right one lower, each in its own colour, drawn at `scale`
// output pixels per desktop pixel.
QImage desktopPicture(qreal scale)
{
    // The format differs from the RGB32 the frames must have, so the cut has to convert.
    QImage picture(QSize(300, 200) * scale, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // Coordinates below stay in desktop pixels. What neither monitor covers, below the left one
    // and above the right one, stays black, so a part cut from the wrong place can show at a
    // corner.
    painter.scale(scale, scale);
    painter.fillRect(QRect(0, 0, 200, 150), Qt::red);
    painter.fillRect(QRect(200, 50, 100, 150), Qt::green);
    return picture;
}

TEST(PortalCaptureCut, EachMonitorGetsItsPartInTheOutputsOwnPixels)
{
    const QList<QRect> monitors { { 0, 0, 200, 150 }, { 200, 50, 100, 150 } };
    for (const qreal scale : { 1.0, 2.0 }) {
        SCOPED_TRACE(testing::Message() << "output scale " << scale);
        // No scale is passed: it has to follow from the picture's size against the desktop the
        // monitors span, 600 / 300 = 2 in the second round, where a 200x150 monitor gets a 400x300
        // image.
        const std::vector<measure::Frame> frames
            = PortalCapture::cut(desktopPicture(scale), monitors);
        ASSERT_EQ(frames.size(), 2U);
        for (std::size_t i = 0; i < 2; ++i) {
            const measure::Frame &frame = frames[i];
            EXPECT_EQ(frame.geometry, monitors[int(i)]);
            EXPECT_EQ(frame.image.size(), monitors[int(i)].size() * scale);
            EXPECT_EQ(frame.image.devicePixelRatio(), scale);
            EXPECT_EQ(frame.image.format(), QImage::Format_RGB32);
            const QColor colour = i == 0 ? Qt::red : Qt::green;
            const QImage &image = frame.image;
            for (const QPoint corner :
                { QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1) })
                EXPECT_EQ(image.pixelColor(corner), colour)
                    << "at " << corner.x() << "," << corner.y();
        }
    }
}

TEST(PortalCaptureCut, WithoutAPictureEachMonitorGetsANullFrame)
{
    const QList<QRect> monitors { { 0, 0, 200, 150 }, { 200, 0, 100, 150 } };
    const std::vector<measure::Frame> frames = PortalCapture::cut({}, monitors);
    ASSERT_EQ(frames.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        // The geometry is kept although there is no image, so each frame can still be matched to
        // its monitor.
        EXPECT_EQ(frames[i].geometry, monitors[int(i)]);
        EXPECT_TRUE(frames[i].image.isNull());
    }
}

} // namespace

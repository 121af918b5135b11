// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/qt_grab_capture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace measure;

// Puts a red window on screen, grabs the screens and checks that the callback has run exactly once
// by the time capture() returns, with one frame per screen and the primary screen's first.
TEST(QtGrabCapture, AFrameOfEachScreenAsItShows)
{
    QWidget marker(nullptr, Qt::FramelessWindowHint);
    marker.setGeometry(100, 100, 50, 40);
    marker.setStyleSheet(QStringLiteral("background: rgb(200, 40, 40)"));
    marker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&marker));

    QtGrabCapture capture;
    std::vector<Frame> frames;
    int deliveries = 0;
    capture.capture(QGuiApplication::screens(), [&](std::vector<Frame> delivered) {
        ++deliveries;
        frames = std::move(delivered);
    });
    EXPECT_EQ(deliveries, 1);
    ASSERT_EQ(frames.size(), std::size_t(QGuiApplication::screens().size()));
    const Frame &main = frames.front();
    EXPECT_EQ(main.geometry, deviceGeometry(*QGuiApplication::primaryScreen()));
    ASSERT_EQ(main.image.size(), main.geometry.size());
    EXPECT_EQ(main.image.format(), QImage::Format_RGB32);
    // The marker covers x 100 to 149 and y 100 to 139, so (120, 110) lies inside it where one
    // logical pixel is one image pixel.
    EXPECT_EQ(main.image.pixelColor(120, 110), QColor(200, 40, 40));
}

} // namespace

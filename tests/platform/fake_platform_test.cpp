// SPDX-License-Identifier: GPL-3.0-or-later
// The fake that widget tests inject acts on widgets as the real platform does.

#include "fake_platform.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(FakePlatformTest, HidesAndShowsTheWidgetBehindAWindow)
{
    QWidget widget;
    widget.show();
    FakePlatform platform;

    platform.hideKeepingFocus(widget.windowHandle());
    EXPECT_FALSE(widget.isVisible());
    platform.bringToFront(widget.windowHandle());
    EXPECT_TRUE(widget.isVisible());

    ASSERT_EQ(platform.hidden.size(), 1);
    EXPECT_EQ(platform.hidden.front(), widget.windowHandle());
    ASSERT_EQ(platform.broughtToFront.size(), 1);
    EXPECT_EQ(platform.broughtToFront.front(), widget.windowHandle());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ruler_features.h"
#include "fake_ruler_host.h"
#include "ruler/ruler.h"
#include "two_screens.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// On each monitor the picture has that monitor's pixel ratio, and its scale is the ruler's
// own scale picture pixel for pixel: nothing was scaled, so nothing is blurred.
TEST(FeaturesPictureOnEachScreen, IsTheRulerAtTheScreensOwnRatio)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    for (const auto &[name, ratio] : { std::pair(u"main"_s, 1), std::pair(u"sharp"_s, 2) }) {
        SCOPED_TRACE(name.toStdString());
        QScreen *screen = screenNamed(name);
        ASSERT_TRUE(screen);
        const QImage picture = rulerfeatures::render(screen);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.size(), rulerfeatures::pictureSize * ratio);

        FakeRulerHost host;
        Ruler ruler(Orientation::Horizontal, host);
        ruler.setScreen(screen);
        ruler.open();
        ruler.grab(); // a ruler not shown builds its picture when it is painted
        const QImage scale = ruler.scalePicture(u"pixels"_s).convertToFormat(picture.format());
        ASSERT_EQ(scale.devicePixelRatio(), ratio);
        const QPoint canvas = (rulerfeatures::rulerAt + QPoint(0, 10)) * ratio;
        int differing = 0;
        for (int x = 100 * ratio; x < 280 * ratio; ++x) {
            for (int y = 0; y < scale.height(); ++y)
                differing += picture.pixel(canvas + QPoint(x, y)) != scale.pixel(x, y);
        }
        EXPECT_EQ(differing, 0);
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_ruler_host.h"
#include "two_screens.h"

#include "units/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class RulerScreens : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tests place rulers on both screens. A fatal failure here makes googletest skip the
        // test body.
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        host.menu().setChecked(u"OptionsShowMousePosition", true);
    }

    // The horizontal ruler, opened and shown at that place.
    Ruler &shownAt(QPoint place)
    {
        // The saved place must be written before makeRulers, which opens the ruler from it.
        host.prefs().SetPrefRect(u"hRuler", QRect(place, QSize(599, 39)));
        host.makeRulers();
        host.h->show();
        // EXPECT rather than ASSERT, since ASSERT can be used only in functions that return void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.h.get()));
        return *host.h;
    }

    // What the read-out shows with the pointer on the ruler's last device column.
    QString readingAtTheFarEnd(Ruler &ruler)
    {
        const QRect onDevice = ruler.deviceGeometry();
        // Takes device pixels. Columns count from 0 but the read-out from 1, so column 598 of a
        // 599 wide ruler reads 599. The 300 rows put the pointer well below the ruler.
        ruler.DrawInteractiveTick(onDevice.topLeft() + QPoint(onDevice.width() - 1, 300));
        return ruler.tickView().text;
    }

    static bool isTick(const QImage &picture, int deviceColumn)
    {
        // QImage::pixel counts device pixels whatever the picture's ratio is. The bottom row is
        // where the horizontal scale's marks are looked for.
        return picture.pixel(deviceColumn, picture.height() - 1) == QColor(140, 140, 120).rgb();
    }

    FakeRulerHost host;
};

TEST_F(RulerScreens, SavedBoundsOnAGoneMonitorOpenOnOneThatIsPresent)
{
    host.prefs().SetPrefRect(u"hRuler", QRect(3000, 100, 599, 39));
    host.prefs().SetPrefRect(u"vRuler", QRect(1400, 50, 39, 359));
    host.makeRulers();
    // Moved left from 3000 until the right edge meets 2560, with the height on the screen and the
    // size kept. The vertical ruler's saved place is still present and stays untouched.
    EXPECT_EQ(host.h->geometry(), QRect(2560 - 599, 100, 599, 39));
    EXPECT_EQ(host.v->geometry(), QRect(1400, 50, 39, 359));
}

TEST_F(RulerScreens, DamagedSavedPlacesAreIgnoredForTheFirstStartPlaces)
{
    // One of the parts is not a number, so the whole entry is dropped, not just that part.
    host.prefs().SetPrefString(u"hRuler", u"-5000,abc,99999"_s);
    host.prefs().SetPrefString(u"vRuler", QString());
    host.makeRulers();
    EXPECT_EQ(
        host.h->geometry(), QRect(twoScreens::main.topLeft() + QPoint(60, 40), QSize(599, 39)));
    EXPECT_EQ(
        host.v->geometry(), QRect(twoScreens::main.topLeft() + QPoint(20, 80), QSize(39, 359)));
}

TEST_F(RulerScreens, TheFirstStartPlacesTheRulersOnThePrimaryScreen)
{
    host.makeRulers();
    EXPECT_EQ(host.h->geometry().topLeft(), twoScreens::main.topLeft() + QPoint(60, 40));
    EXPECT_EQ(host.v->geometry().topLeft(), twoScreens::main.topLeft() + QPoint(20, 80));
}

TEST_F(RulerScreens, OnASharpScreenThePixelUnitCanCountDevicePixels)
{
    Ruler &ruler = shownAt(twoScreens::sharp.topLeft() + QPoint(20, 100));
    ASSERT_EQ(ruler.devicePixelRatioF(), 2);
    ASSERT_EQ(ruler.units(), units::Pixels);
    // Counting device pixels is off until asked for, so the ratio is 1 even though the screen's is
    // 2.
    EXPECT_EQ(ruler.pixelRatio(), 1);
    EXPECT_EQ(readingAtTheFarEnd(ruler), u"599"_s);
    // The mark of logical pixel 50 covers device pixel 98; device pixel 99 is blank.
    EXPECT_TRUE(isTick(ruler.scalePicture(units::Pixels), 98));
    // Logical pixel 50 has index 49 and so covers device columns 98 and 99; the mark fills just
    // the first of them.
    EXPECT_FALSE(isTick(ruler.scalePicture(units::Pixels), 99));

    ruler.setDevicePixels(true);
    EXPECT_EQ(ruler.pixelRatio(), 2);
    // 599 logical pixels at ratio 2 are 1198 device pixels.
    EXPECT_EQ(readingAtTheFarEnd(ruler), u"1198"_s);
    const QImage devicePicture = ruler.scalePicture(units::Pixels);
    EXPECT_EQ(devicePicture.devicePixelRatio(), 2);
    EXPECT_TRUE(isTick(devicePicture, 99)); // the mark of device pixel 100
    EXPECT_FALSE(isTick(devicePicture, 98));

    ruler.UseInches();
    // 599 logical pixels at 72 to the inch are 8.319 inches; counting device pixels leaves the
    // other units alone.
    EXPECT_EQ(readingAtTheFarEnd(ruler), u"8.319"_s);

    ruler.UsePixels();
    ruler.setDevicePixels(false);
    EXPECT_EQ(readingAtTheFarEnd(ruler), u"599"_s);
    EXPECT_TRUE(isTick(ruler.scalePicture(units::Pixels), 98));
}

TEST_F(RulerScreens, OnAPlainScreenDevicePixelsChangeNothing)
{
    Ruler &ruler = shownAt(twoScreens::main.topLeft() + QPoint(20, 100));
    ASSERT_EQ(ruler.devicePixelRatioF(), 1);
    // Read before the option changes, to show below that no picture is rebuilt when the ratio
    // stays 1.
    const int built = ruler.picturesBuilt();
    ruler.setDevicePixels(true);
    EXPECT_EQ(ruler.pixelRatio(), 1);
    EXPECT_EQ(readingAtTheFarEnd(ruler), u"599"_s);
    EXPECT_EQ(ruler.picturesBuilt(), built);
}

TEST_F(RulerScreens, PicturesAreRebuiltAtTheRatioOfTheNewScreen)
{
    Ruler &ruler = shownAt(twoScreens::main.topLeft() + QPoint(20, 100));
    // Showing inches and then pixels builds both pictures at ratio 1, so there is an old one of
    // each when the screen changes.
    ruler.UseInches();
    ruler.UsePixels();
    ASSERT_EQ(ruler.scalePicture(units::Inches).devicePixelRatio(), 1);

    ruler.move(twoScreens::sharp.topLeft() + QPoint(20, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ruler.devicePixelRatioF() == 2; }));
    // Waited for separately, as the picture may follow the window's new ratio only after further
    // events.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ruler.scalePicture(units::Pixels).devicePixelRatio() == 2; }));
    EXPECT_EQ(ruler.units(), units::Pixels);
    // The unit not shown is built anew when it is shown, at the new ratio too.
    EXPECT_TRUE(ruler.scalePicture(units::Inches).isNull());
    ruler.UseInches();
    EXPECT_EQ(ruler.scalePicture(units::Inches).devicePixelRatio(), 2);

    // Moved while hidden: the pictures follow when it is shown again.
    ruler.hide();
    // Inches are the unit in use here, so it is their picture that must be rebuilt on showing.
    ruler.move(twoScreens::main.topLeft() + QPoint(20, 100));
    ruler.show();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ruler.scalePicture(units::Inches).devicePixelRatio() == 1; }));
    EXPECT_EQ(ruler.units(), units::Inches);
}

// Monitors of their own sizes: an inch is an inch on each, and a ruler moved across takes
// the new monitor's inch, in its scale and its read-out.
TEST_F(RulerScreens, EachScreenHasItsOwnInch)
{
    // Pixels per inch by screen name, set before the ruler is made so that it opens with the right
    // scale.
    host.ppiByScreen = { { u"main"_s, 96 }, { u"sharp"_s, 144 } };
    Ruler &ruler = shownAt(twoScreens::main.topLeft() + QPoint(20, 100));
    ruler.UseInches();
    EXPECT_EQ(ruler.ppi(), 96);
    // Reads at a device column counted from 0, so offset 95 is the 96th pixel and gives exactly 1
    // inch at 96 per inch.
    const auto readingAt = [&](int deviceOffset) {
        ruler.DrawInteractiveTick(ruler.deviceGeometry().topLeft() + QPoint(deviceOffset, 300));
        return ruler.tickView().text;
    };
    EXPECT_EQ(readingAt(95), u"1"_s);
    const int built = ruler.picturesBuilt();

    ruler.move(twoScreens::sharp.topLeft() + QPoint(20, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ruler.ppi() == 144; }));
    EXPECT_GT(ruler.picturesBuilt(), built);
    // 144 logical pixels, 288 device pixels, are the first inch.
    EXPECT_EQ(readingAt(287), u"1"_s);
    // Column 143 is the 144th device pixel, which is 72 logical pixels and half of this screen's
    // inch.
    EXPECT_EQ(readingAt(143), u"0.5"_s);

    // Moved while hidden: the scale follows when it is shown again.
    ruler.hide();
    ruler.move(twoScreens::main.topLeft() + QPoint(20, 100));
    ruler.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ruler.ppi() == 96; }));
    EXPECT_EQ(readingAt(95), u"1"_s);
}

TEST_F(RulerScreens, StayingOnTopChangesTheWindowInPlace)
{
    Ruler &ruler = shownAt(twoScreens::main.topLeft() + QPoint(20, 100));
    const QRect bounds = ruler.geometry();
    // Compared after each change: an equal id shows that the native window was kept and not
    // created anew.
    const WId id = ruler.winId();
    for (bool on : { true, false }) {
        SCOPED_TRACE(on);
        ruler.setStaysOnTop(on);
        EXPECT_EQ(ruler.windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
        // The widget and its native window each hold flags of their own, and both must follow the
        // change.
        EXPECT_EQ(ruler.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_TRUE(ruler.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(ruler.isVisible());
        EXPECT_EQ(ruler.winId(), id);
        EXPECT_EQ(ruler.geometry(), bounds);
    }
}

} // namespace

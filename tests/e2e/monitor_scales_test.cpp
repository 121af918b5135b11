// SPDX-License-Identifier: GPL-3.0-or-later
// Linomet on two monitors that differ: in their physical size, so that an inch has another
// number of pixels on each, and in the ratio Qt scales each of them by
// (QT_SCREEN_SCALE_FACTORS). One wide X screen that xrandr splits into two monitors.

#include "desktop_session.h"
#include "screen_reading.h"

#include "resources/palette.h"
#include "ruler/ruler_design.h"
#include "ruler/scales/scale_picture.h"
#include "units/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

// Starts linomet on that session and waits for both rulers, the horizontal one in front.
void launch(LinometSession &session, QProcess *&process, QString &h, QString &v)
{
    process = session.launch();
    std::tie(h, v) = session.waitForRulers();
    ASSERT_FALSE(h.isEmpty());
    ASSERT_FALSE(v.isEmpty());
    ASSERT_TRUE(session.waitForFocus(h));
}

// A small sharp panel on the left, 127 pixels per inch (1270 x 635 pixels on 254 x 127 mm),
// and a large plain monitor on its right, the primary one, 96 pixels per inch (1440 x 960 on
// 381 x 254 mm).
class MonitorSizes : public testing::Test
{
protected:
    MonitorSizes()
        : session(XSession::WindowManager::None, QSize(2710, 960))
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        session.x().run(
            { u"xrandr"_s, u"--setmonitor"_s, u"panel"_s, u"1270/254x635/127+0+0"_s, u"screen"_s });
        session.x().run({ u"xrandr"_s, u"--setmonitor"_s, u"*monitor"_s,
            u"1440/381x960/254+1270+0"_s, u"none"_s });
        session.writePrefs(desktop::savedSettings(
            u"ppiRadio\nppiRadioScreen\nhUnits\ninches\nvUnits\ninches\nvRulerVisible\ntrue\n"
            "hRuler\n20,40,599,39\nvRuler\n1300,40,39,359\n"_s));
        launch(session, process, h, v);
    }
    void TearDown() override { session.terminate(process); }

    // The inch marks a ruler shows, once they are those of that many pixels per inch.
    bool showsInches(const QString &ruler, Orientation o, double ppi)
    {
        const QRect bounds = session.bounds(ruler);
        const int length = o == Orientation::Horizontal ? bounds.width() : bounds.height();
        return desktop::eventually([&] {
            return screen::marks(screen::grab(session.x()), bounds, o)
                == screen::expectedMarks(units::Inches, o, length, ppi);
        });
    }

    LinometSession session;
    QProcess *process = nullptr;
    QString h;
    QString v;
};

TEST_F(MonitorSizes, AnInchIsAnInchOnEachMonitorAndMovesWithTheRuler)
{
    EXPECT_TRUE(showsInches(h, Orientation::Horizontal, 127));
    EXPECT_TRUE(showsInches(v, Orientation::Vertical, 96));
    // One inch from each ruler's zero end, the pointer's own pixel counted.
    desktop::movePointer(session.x(), { 20 + 126, 40 + 95 });
    EXPECT_EQ(desktop::copiedMeasurement(session.x()), u"1 inches, 1 inches"_s);

    // Onto the panel: the vertical ruler takes its inch.
    session.x().run({ u"xdotool"_s, u"windowmove"_s, v, u"700"_s, u"40"_s });
    ASSERT_TRUE(session.settlesAt(v, QRect(700, 40, 39, 359)));
    EXPECT_TRUE(showsInches(v, Orientation::Vertical, 127));
    desktop::movePointer(session.x(), { 20 + 126, 40 + 126 });
    EXPECT_EQ(desktop::copiedMeasurement(session.x()), u"1 inches, 1 inches"_s);
}

struct Ratios
{
    QString factors; // QT_SCREEN_SCALE_FACTORS, in Qt's order of the screens: primary first
    double right; // the right monitor's ratio
    bool devicePixels;
    // A window manager takes the moves and the size put back after them.
    XSession::WindowManager wm = XSession::WindowManager::None;
};

void PrintTo(const Ratios &r, std::ostream *out)
{
    *out << "QT_SCREEN_SCALE_FACTORS=" << r.factors.toStdString()
         << (r.devicePixels ? ", device pixels, " : ", logical pixels, ");
    PrintTo(r.wm, out);
}

std::string nameOf(const testing::TestParamInfo<Ratios> &info)
{
    return "x" + std::to_string(int(info.param.right * 100))
        + (info.param.devicePixels ? "_DevicePixels" : "_LogicalPixels")
        + (info.param.wm == XSession::WindowManager::Openbox ? "_Openbox" : "");
}

// The primary monitor on the left at ratio 1, and on its right one of 1280 x 800 logical
// pixels at the ratio of the test, its device pixels as many more. Qt's rounding of the
// ratio is left at its default, which passes fractions through.
class MonitorRatios : public testing::TestWithParam<Ratios>
{
protected:
    MonitorRatios()
        : session(
            GetParam().wm, QSize(1280 + int(1280 * GetParam().right), int(800 * GetParam().right)))
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        const Ratios r = GetParam();
        const QString right = u"%1/%2x%3/%4+1280+0"_s.arg(int(1280 * r.right))
                                  .arg(338)
                                  .arg(int(800 * r.right))
                                  .arg(211);
        session.x().run(
            { u"xrandr"_s, u"--setmonitor"_s, u"*left"_s, u"1280/338x800/211+0+0"_s, u"screen"_s });
        session.x().run({ u"xrandr"_s, u"--setmonitor"_s, u"right"_s, right, u"none"_s });
        session.x().setEnvironmentValue(u"QT_SCREEN_SCALE_FACTORS"_s, r.factors);
        // The vertical ruler at logical 20, 40 of the right monitor.
        session.writePrefs(desktop::savedSettings(u"vRulerVisible\ntrue\nhRuler\n20,40,599,39\n"
                                                  "vRuler\n1300,40,39,359\nDevicePixels\n"_s
            + (r.devicePixels ? u"true\n"_s : u"false\n"_s)));
        launch(session, process, h, v);
    }
    void TearDown() override { session.terminate(process); }

    // The marks of the ruler's pixel scale as the program draws them at that ratio.
    QList<ScaleMark> drawnMarks(Orientation o, const QRect &bounds, double ratio) const
    {
        const RulerDesign &design = rulerDesign(o);
        const ScaleColors colors { resources::palette::face, resources::palette::tick,
            resources::palette::darkTick };
        const QImage picture = scalePicture(units::Pixels, o,
            design.pictureSize(design.controls.front().design.size()), 72, colors, ratio, 1.0,
            GetParam().devicePixels ? PixelCount::Device : PixelCount::Logical);
        const QRect area = o == Orientation::Horizontal
            ? QRect(0, 0, bounds.width(), picture.height())
            : QRect(0, 0, picture.width(), bounds.height());
        return screen::marks(picture, area, o);
    }

    // Whether the ruler shows its pixel scale at that ratio, nothing blurred or shifted.
    bool drawnAt(const QString &ruler, Orientation o, double ratio)
    {
        // The pointer past both rulers' ends, where no tick line covers a mark.
        const double right = GetParam().right;
        desktop::movePointer(session.x(), { 1280 + int(1280 * right) - 1, int(800 * right) - 1 });
        // The bounds read afresh each time: a window manager may still be moving the ruler.
        QList<ScaleMark> drawn;
        QList<ScaleMark> shown;
        const bool same = desktop::eventually([&] {
            const QRect bounds = session.bounds(ruler);
            drawn = drawnMarks(o, bounds, ratio);
            shown = screen::marks(screen::grab(session.x()), bounds, o);
            return shown == drawn;
        });
        EXPECT_GT(drawn.size(), 50);
        return same;
    }

    LinometSession session;
    QProcess *process = nullptr;
    QString h;
    QString v;
};

TEST_P(MonitorRatios, EachRulerDrawsAndReadsAtItsMonitorsRatio)
{
    const Ratios r = GetParam();
    const QRect hBounds = session.bounds(h);
    const QRect vBounds = session.bounds(v);
    EXPECT_EQ(hBounds, QRect(20, 40, 599, 39));
    EXPECT_EQ(vBounds.topLeft(), QPoint(1280 + int(std::lround(20 * r.right)), int(40 * r.right)));
    EXPECT_NEAR(vBounds.width(), 39 * r.right, 1);
    EXPECT_NEAR(vBounds.height(), 359 * r.right, 1);
    EXPECT_TRUE(drawnAt(h, Orientation::Horizontal, 1));
    EXPECT_TRUE(drawnAt(v, Orientation::Vertical, r.right));

    // Device pixel 300 of the horizontal ruler and 301 of the vertical one.
    desktop::movePointer(session.x(), { hBounds.left() + 300, vBounds.top() + 301 });
    const int vReading = r.devicePixels ? 302 : int(std::floor(301 / r.right)) + 1;
    EXPECT_EQ(desktop::copiedMeasurement(session.x()), u"301 pixels, %1 pixels"_s.arg(vReading));
}

TEST_P(MonitorRatios, ARulerMovedAcrossIsDrawnAtTheNewRatio)
{
    const Ratios r = GetParam();
    // Onto the left monitor by the window system, and back onto the right one by a drag.
    session.x().run({ u"xdotool"_s, u"windowmove"_s, v, u"700"_s, u"80"_s });
    ASSERT_TRUE(session.settlesAt(v, QRect(700, 80, 39, 359)));
    EXPECT_TRUE(drawnAt(v, Orientation::Vertical, 1));
    desktop::movePointer(session.x(), { 800, 80 + 301 });
    EXPECT_EQ(desktop::copiedMeasurement(session.x()).section(u", "_s, 1), u"302 pixels"_s);

    // Held 200 logical pixels below its top, it ends whole on the right monitor.
    QStringList drag { u"mousemove"_s, u"719"_s, u"280"_s, u"mousedown"_s, u"1"_s };
    for (int step = 1; step <= 8; ++step)
        drag << u"sleep"_s << u"0.05"_s << u"mousemove"_s << QString::number(719 + step * 100)
             << QString::number(280 + step * int(350 * r.right - 280) / 8);
    session.xdotool(drag << u"mouseup"_s << u"1"_s);
    EXPECT_TRUE(desktop::eventually([&] {
        const QRect bounds = session.bounds(v);
        return bounds.left() >= 1280 && std::abs(bounds.height() - 359 * r.right) <= 1;
    })) << shown(session.bounds(v));
    EXPECT_TRUE(drawnAt(v, Orientation::Vertical, r.right));
}

INSTANTIATE_TEST_SUITE_P(, MonitorRatios,
    testing::Values(Ratios { u"1;2"_s, 2, false }, Ratios { u"1;2"_s, 2, true },
        Ratios { u"1;1.5"_s, 1.5, false }, Ratios { u"1;1.5"_s, 1.5, true },
        Ratios { u"1;2"_s, 2, false, XSession::WindowManager::Openbox },
        Ratios { u"1;1.5"_s, 1.5, true, XSession::WindowManager::Openbox }),
    nameOf);

} // namespace

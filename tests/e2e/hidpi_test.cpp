// SPDX-License-Identifier: GPL-3.0-or-later
// Linomet on a screen that Qt scales by 2, 1.5 and 1.25: windows placed in logical pixels, the
// scales crisp on the device pixels, and the pixel unit counting logical or device pixels.

#include "desktop_session.h"
#include "screen_reading.h"

#include "resources/palette.h"
#include "ruler/ruler_design.h"
#include "ruler/scales/scale_geometry.h"
#include "ruler/scales/scale_picture.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Scaling
{
    double factor;
    bool devicePixels;
};

std::string nameOf(const testing::TestParamInfo<Scaling> &info)
{
    return "x" + std::to_string(int(info.param.factor * 100))
        + (info.param.devicePixels ? "_DevicePixels" : "_LogicalPixels");
}

// The saved places, in logical pixels: the horizontal ruler's far end lies on the screen
// even at scale 2 (a 640 x 400 logical screen).
const QRect hPlace(20, 40, 599, 39);
const QRect vPlace(20, 100, 39, 280);

class HiDpi : public testing::TestWithParam<Scaling>
{
protected:
    HiDpi()
        : session(XSession::WindowManager::None)
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        const Scaling s = GetParam();
        session.x().setEnvironmentValue(u"QT_SCALE_FACTOR"_s, QString::number(s.factor));
        session.writePrefs(desktop::savedSettings(u"hRuler\n20,40,599,39\nvRuler\n20,100,39,280\n"
                                                  "vRulerVisible\ntrue\nDevicePixels\n"_s
            + (s.devicePixels ? u"true\n"_s : u"false\n"_s)));
        process = session.launch();
        std::tie(h, v) = session.waitForRulers();
        ASSERT_FALSE(h.isEmpty());
        ASSERT_FALSE(v.isEmpty());
        ASSERT_TRUE(session.waitForFocus(h));
    }
    void TearDown() override { session.terminate(process); }

    // A logical point of the screen where the device pixels are.
    QPoint onDevice(QPoint logical) const
    {
        const double f = GetParam().factor;
        return QPoint(int(std::lround(logical.x() * f)), int(std::lround(logical.y() * f)));
    }

    LinometSession session;
    QProcess *process = nullptr;
    QString h;
    QString v;
};

TEST_P(HiDpi, WindowsArePlacedInLogicalPixels)
{
    const double f = GetParam().factor;
    const QRect bounds = session.bounds(h); // xwininfo reports device pixels
    EXPECT_EQ(bounds.topLeft(), onDevice(hPlace.topLeft()));
    EXPECT_NEAR(bounds.width(), hPlace.width() * f, 1);
    EXPECT_NEAR(bounds.height(), hPlace.height() * f, 1);
    EXPECT_EQ(session.bounds(v).topLeft(), onDevice(vPlace.topLeft()));
}

// The marks on the screen's device pixels are the scale picture's, one device pixel wide:
// nothing blurs them on the way. At scale 2 they are also where they must be, independently
// of how the picture is drawn: on device column 2a for the logical mark at a, or on device
// column d - 1 for the count of d device pixels.
TEST_P(HiDpi, TickColumnsLieOnTheExpectedDevicePixels)
{
    const Scaling s = GetParam();
    const QRect bounds = session.bounds(h);
    desktop::movePointer(session.x(), onDevice({ 630, 390 })); // away from both rulers

    const RulerDesign &design = rulerDesign(Orientation::Horizontal);
    const ScaleColors colors { resources::palette::face, resources::palette::tick,
        QColor(50, 50, 10) };
    const QImage picture = scalePicture(u"pixels", Orientation::Horizontal,
        design.pictureSize(design.controls.front().design.size()), 72, colors, s.factor, 1.0,
        s.devicePixels ? PixelCount::Device : PixelCount::Logical);
    const QList<ScaleMark> drawn = screen::marks(
        picture, QRect(0, 0, bounds.width(), picture.height()), Orientation::Horizontal);

    QList<ScaleMark> shown;
    EXPECT_TRUE(desktop::eventually([&] {
        shown = screen::marks(screen::grab(session.x()), bounds, Orientation::Horizontal);
        return shown == drawn;
    })) << shown.size()
        << " marks on the screen, " << drawn.size() << " in the picture";
    ASSERT_GT(shown.size(), 100);

    if (s.factor != 2)
        return;
    QList<ScaleMark> expected;
    if (s.devicePixels) {
        for (const ScaleMark &mark : scaleGeometry(u"pixels", bounds.width(), 72).marks) {
            if (mark.along >= 0)
                expected.append({ mark.along, 2 * mark.length });
        }
    } else {
        for (const ScaleMark &mark : scaleGeometry(u"pixels", hPlace.width(), 72).marks) {
            if (mark.along >= 0)
                expected.append({ 2 * mark.along, 2 * mark.length });
        }
    }
    EXPECT_EQ(shown, expected);
}

// The copy counts up to and including the pointer's own device pixel, or the logical pixel
// that holds it: on the horizontal ruler's last device column the ruler's whole length.
TEST_P(HiDpi, TheCopiedPixelsAreLogicalOrDevicePixels)
{
    const Scaling s = GetParam();
    const QRect hBounds = session.bounds(h);
    const QRect vBounds = session.bounds(v);
    desktop::movePointer(session.x(), QPoint(hBounds.right(), vBounds.top() + 50));
    const QString expected = s.devicePixels
        ? QString(QString::number(hBounds.width()) + u" pixels, 51 pixels"_s)
        : QString(
            u"599 pixels, "_s + QString::number(int(std::floor(50 / s.factor)) + 1) + u" pixels"_s);
    EXPECT_EQ(desktop::copiedMeasurement(session.x()), expected);
}

// Twenty steps of one device pixel along the horizontal ruler, below both rulers: the copy
// after each step counts each device pixel once, in order, or holds each logical count for
// exactly the device pixels of its logical pixel; the tick line covers the pointer's
// device pixel, or all of its logical pixel's, and nothing else.
TEST_P(HiDpi, EachDevicePixelStepMovesTheReadingAndTheTickWithThePointer)
{
    const Scaling s = GetParam();
    const QRect bounds = session.bounds(h);
    const int below = session.bounds(v).bottom() + 10;
    for (int offset = 300; offset < 320; ++offset) {
        SCOPED_TRACE(testing::Message() << "device pixel " << offset << " of the ruler");
        desktop::movePointer(session.x(), QPoint(bounds.left() + offset, below));
        const int logical = int(std::floor(offset / s.factor));
        QList<int> columns;
        if (s.devicePixels) {
            columns = { offset };
        } else {
            for (int d = int(std::ceil(logical * s.factor));
                 d < int(std::ceil((logical + 1) * s.factor)); ++d)
                columns.append(d);
        }
        QList<int> shown;
        EXPECT_TRUE(desktop::eventually([&] {
            shown = screen::tickLines(screen::grab(session.x()), bounds, Orientation::Horizontal);
            return shown == columns;
        })) << "the tick on "
            << shown.size() << " columns from " << (shown.isEmpty() ? -1 : shown.front());
        const QString copied = desktop::copiedMeasurement(session.x()).section(u' ', 0, 0);
        EXPECT_EQ(copied, QString::number((s.devicePixels ? offset : logical) + 1));
    }
}

// The read-out box's border is a logical pixel's worth of whole device pixels on all four
// sides, also where a logical pixel's edges fall inside device pixels, wherever the box is.
TEST_P(HiDpi, TheReadOutBoxHasAsThickABorderOnEverySide)
{
    const double f = GetParam().factor;
    const QRect bounds = session.bounds(h);
    const int expected = std::max(1, int(std::lround(f)));
    for (int offset = 300; offset < 305; ++offset) {
        SCOPED_TRACE(testing::Message() << "pointer at device pixel " << offset << " of the ruler");
        const QPoint pointer(bounds.left() + offset, session.bounds(v).bottom() + 10);
        desktop::movePointer(session.x(), pointer);
        // The box stands in the band above the scale, beside the tick line.
        const QRect band(pointer.x() - 2, bounds.top(), int(60 * f), int(18 * f));
        QRect box;
        QImage shot;
        EXPECT_TRUE(desktop::eventually([&] {
            shot = screen::grab(session.x());
            if (screen::tickLines(shot, bounds, Orientation::Horizontal).value(0) < offset - 2)
                return false;
            box = {};
            for (int y = band.top(); y <= band.bottom(); ++y) {
                for (int x = band.left(); x <= band.right(); ++x) {
                    if (screen::at(shot, { x, y }) == resources::palette::border)
                        box |= QRect(x, y, 1, 1);
                }
            }
            return box.width() > 20 && box.height() > 10;
        })) << "no read-out box beside the pointer";
        // From each side's middle inwards.
        const auto thickness = [&](QPoint from, QPoint step) {
            int count = 0;
            for (QPoint at = from; screen::at(shot, at) == resources::palette::border; at += step)
                ++count;
            return count;
        };
        const QPoint middle = box.center();
        EXPECT_EQ(thickness({ box.left(), middle.y() }, { 1, 0 }), expected) << "left";
        EXPECT_EQ(thickness({ box.right(), middle.y() }, { -1, 0 }), expected) << "right";
        EXPECT_EQ(thickness({ middle.x(), box.top() }, { 0, 1 }), expected) << "top";
        EXPECT_EQ(thickness({ middle.x(), box.bottom() }, { 0, -1 }), expected) << "bottom";
    }
}

INSTANTIATE_TEST_SUITE_P(, HiDpi,
    testing::Values(Scaling { 2, false }, Scaling { 2, true }, Scaling { 1.5, false },
        Scaling { 1.5, true }, Scaling { 1.25, false }, Scaling { 1.25, true }),
    nameOf);

} // namespace

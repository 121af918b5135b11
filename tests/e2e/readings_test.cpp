// SPDX-License-Identifier: GPL-3.0-or-later
// What the rulers read and draw at the far ends of their range, on a real X server: the
// longest ruler on a scaled screen, well past 10,000 device pixels, and read-outs wider than
// the vertical ruler.

#include "desktop_session.h"
#include "readout_drawing.h"
#include "screen_reading.h"

#include "desktop/fonts.h"
#include "resources/palette.h"
#include "ruler/ruler_design.h"
#include "ruler/scales/scale_geometry.h"
#include "ruler/scales/scale_picture.h"
#include "units/units.h"

#include <QFontMetrics>
#include <QRegion>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

const ScaleColors colors { resources::palette::face, resources::palette::tick, QColor(50, 50, 10) };

// Linomet with saved settings on a screen of its own, until the test ends.
template <typename Param> class SavedRulers : public testing::TestWithParam<Param>
{
protected:
    explicit SavedRulers(QSize screen, WM wm = WM::None)
        : session(wm, screen)
    { }
    void TearDown() override { session.terminate(process); }

    // Starts it on a screen scaled by `ratio` and waits for both rulers, or for the horizontal
    // one alone where the vertical one is saved hidden (call it inside ASSERT_NO_FATAL_FAILURE).
    void launch(const QString &settings, double ratio = 1)
    {
        session.x().setEnvironmentValue(u"QT_SCALE_FACTOR"_s, QString::number(ratio));
        session.writePrefs(desktop::savedSettings(settings));
        process = session.launch();
        std::tie(h, v) = session.waitForRulers();
        ASSERT_FALSE(h.isEmpty());
        ASSERT_TRUE(!settings.contains(u"vRulerVisible\ntrue"_s) || !v.isEmpty());
    }

    LinometSession session;
    QProcess *process = nullptr;
    QString h;
    QString v;
};

struct LongRuler
{
    int ratio;
    bool devicePixels;
};

// The longest horizontal ruler, 4999 logical pixels, on a screen just wide enough for it.
class LongRulers : public SavedRulers<LongRuler>
{
protected:
    LongRulers()
        : SavedRulers(QSize(5040 * GetParam().ratio, 120 * GetParam().ratio))
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        const LongRuler r = GetParam();
        ASSERT_NO_FATAL_FAILURE(
            launch(u"hRuler\n20,20,4999,39\nvRulerVisible\nfalse\nDevicePixels\n"_s
                    + (r.devicePixels ? u"true\n"_s : u"false\n"_s),
                r.ratio));
    }
};

// Every mark lies on the device pixels it belongs to up to the last column, and the far end
// shows the picture's numbers, the last of them whole, and none cut at the window's end.
TEST_P(LongRulers, MarksAndNumbersAreRightAtTheFarEnd)
{
    const LongRuler r = GetParam();
    const QRect bounds = session.bounds(h);
    ASSERT_EQ(bounds.width(), 4999 * r.ratio);
    ASSERT_GT(bounds.right(), 10000);
    desktop::movePointer(session.x(), QPoint(10, bounds.bottom() + 20)); // left of the ruler

    QList<ScaleMark> expected;
    const int counted = r.devicePixels ? bounds.width() : 4999;
    const int step = r.devicePixels ? 1 : r.ratio;
    for (const ScaleMark &mark : scaleGeometry(u"pixels", counted, 72).marks) {
        if (mark.along >= 0)
            expected.append({ mark.along * step, mark.length * r.ratio });
    }
    QImage shot;
    QList<ScaleMark> shown;
    EXPECT_TRUE(desktop::eventually([&] {
        shot = screen::grab(session.x());
        shown = screen::marks(shot, bounds, Orientation::Horizontal);
        return shown == expected;
    })) << shown.size()
        << " marks on the screen, " << expected.size() << " expected";
    ASSERT_GT(shown.size(), 1000);

    const RulerDesign &design = rulerDesign(Orientation::Horizontal);
    const QRect canvas = design.controls.front().design;
    QList<QRect> boxes;
    const QImage picture = scalePicture(u"pixels", Orientation::Horizontal,
        design.pictureSize(canvas.size()), 72, colors, r.ratio, 1.0,
        r.devicePixels ? PixelCount::Device : PixelCount::Logical, {}, &boxes);
    int lastWhole = 0;
    for (const QRect &box : boxes) {
        if (box.x() + box.width() <= 4999)
            lastWhole = box.x() + box.width();
    }
    ASSERT_GT(lastWhole, 4999 - 200) << "no number near the far end";
    // The lock and resize buttons at the far end lie over the canvas.
    QRegion buttons;
    for (const ControlPlace &control : design.controls) {
        if (control.name == u"LockCanvas" || control.name == u"ResizeBox")
            buttons += placeFor(control, design.designSize, QSize(4999, 39));
    }
    // Up to the end of the last whole number the screen is the picture; after it, what a cut
    // number would have covered shows the face and the marks only.
    const QPoint canvasOnScreen = bounds.topLeft() + canvas.topLeft() * r.ratio;
    int differing = 0;
    int inkAfterLast = 0;
    for (int x = (4999 - 600) * r.ratio; x < bounds.width(); ++x) {
        for (int y = 0; y < picture.height() - LongestMark * r.ratio; ++y) {
            if (buttons.contains(canvas.topLeft() + QPoint(x, y) / r.ratio))
                continue;
            const QColor onScreen = screen::at(shot, canvasOnScreen + QPoint(x, y));
            if (x < lastWhole * r.ratio)
                differing += onScreen != picture.pixelColor(x, y);
            else
                inkAfterLast += onScreen != resources::palette::face;
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the numbers unlike the picture's";
    EXPECT_EQ(inkAfterLast, 0) << "ink of a cut number after the last whole one";
}

INSTANTIATE_TEST_SUITE_P(, LongRulers,
    testing::Values(LongRuler { 2, false }, LongRuler { 2, true }, LongRuler { 3, false },
        LongRuler { 3, true }),
    [](const testing::TestParamInfo<LongRuler> &info) {
        return "x" + std::to_string(info.param.ratio)
            + (info.param.devicePixels ? "_DevicePixels" : "_LogicalPixels");
    });

// A vertical ruler nearly as long as it may be, at 5 pixels per inch, where read-outs in
// centimetres and picas grow wider than the ruler.
class WideReadOuts : public SavedRulers<QLatin1StringView>
{
protected:
    WideReadOuts()
        : SavedRulers(QSize(320, 4700))
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        ASSERT_NO_FATAL_FAILURE(
            launch(u"hRuler\n60,0,599,39\nvRuler\n20,40,39,4600\nvRulerVisible\ntrue\n"
                   "ppiRadio\nppiRadioCustom\ncustomPPI\n5\nppi\n5\nvUnits\n"_s
                + GetParam() + u"\n"_s));
    }
};

// The read-out box ends at the ruler's far edge with its border, and the number inside it
// is narrowed, whole and told apart from its neighbour.
TEST_P(WideReadOuts, StayWithinTheVerticalRuler)
{
    const QRect bounds = session.bounds(v);
    ASSERT_EQ(bounds.width(), 39);
    const int m = 4400;
    desktop::movePointer(session.x(), QPoint(250, bounds.top() + m));
    const QString text = units::ConvertPixels(m + 1, GetParam(), 5);
    // Riding after the mark, 3 below it; the text 1 below the box's top, 3 right of its left,
    // with a blank column after it.
    const QRect box(2, m + 3, 37, 14);
    const QRect label(5, m + 4, 31, 12);
    ASSERT_GT(QFontMetrics(systemFont(9)).horizontalAdvance(text), label.width() - 1)
        << qPrintable(text);
    QImage shot;
    EXPECT_TRUE(desktop::eventually([&] {
        shot = screen::grab(session.x());
        return screen::readOutDifference(shot, bounds, label, text) == 0;
    })) << "read-out "
        << qPrintable(text) << " not shown whole";
    for (const QPoint side : { QPoint(box.left(), box.center().y()),
             QPoint(box.right(), box.center().y()), box.bottomRight() })
        EXPECT_EQ(screen::at(shot, bounds.topLeft() + side), resources::palette::border)
            << "box border at " << side.x() << "," << side.y();
    const QString neighbour = units::ConvertPixels(m + 2, GetParam(), 5);
    EXPECT_GT(screen::readOutDifference(shot, bounds, label, neighbour), 0)
        << "the screen would not tell " << qPrintable(text) << " from " << qPrintable(neighbour);
}

INSTANTIATE_TEST_SUITE_P(, WideReadOuts, testing::Values(units::Cm, units::Picas),
    [](const testing::TestParamInfo<QLatin1StringView> &info) {
        return std::string(info.param.data(), std::size_t(info.param.size()));
    });

struct Alignment
{
    double ratio;
    WM wm;
};

// Both rulers in device-pixel mode on a scaled screen, the horizontal one in front.
class AlignAtPointer : public SavedRulers<Alignment>
{
protected:
    AlignAtPointer()
        : SavedRulers(QSize(1280, 800), GetParam().wm)
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        ASSERT_NO_FATAL_FAILURE(
            launch(u"hRuler\n20,20,399,39\nvRuler\n20,80,39,199\nvRulerVisible\ntrue\n"
                   "DevicePixels\ntrue\n"_s,
                GetParam().ratio));
        ASSERT_TRUE(session.waitForFocus(h));
    }

    // Waits until the ruler's place on the screen, in device pixels, has that corner.
    bool settlesWith(const QString &ruler, QPoint corner, bool topRight)
    {
        return desktop::eventually([&] {
            const QRect bounds = session.bounds(ruler);
            return (topRight ? bounds.topRight() : bounds.bottomLeft()) == corner;
        });
    }
};

// Wherever the pointer is among the device pixels of a logical one, the horizontal ruler's
// first device column lies just right of it and its bottom row just above it; the vertical
// ruler's last column just left of it and its first row just below it. One device pixel
// right and below, the copy reads 1 on both. An arrow key then moves them by a logical pixel
// from there.
TEST_P(AlignAtPointer, PutsTheZeroEndsOnTheDevicePixelsBesideThePointer)
{
    const double ratio = GetParam().ratio;
    for (int step = 0; step < 5; ++step) {
        const QPoint pointer(501 + step, 303 + step);
        SCOPED_TRACE(testing::Message() << "pointer at " << pointer.x() << "," << pointer.y());
        desktop::movePointer(session.x(), pointer);
        session.xdotool({ u"key"_s, u"--clearmodifiers"_s, u"ctrl+o"_s });
        EXPECT_TRUE(settlesWith(h, pointer + QPoint(1, -1), false)) << shown(session.bounds(h));
        EXPECT_TRUE(settlesWith(v, pointer + QPoint(-1, 1), true)) << shown(session.bounds(v));
        desktop::movePointer(session.x(), pointer + QPoint(1, 1));
        EXPECT_EQ(desktop::copiedMeasurement(session.x()), u"1 pixels, 1 pixels"_s);
    }
    const QRect before = session.bounds(h);
    session.xdotool({ u"key"_s, u"Right"_s });
    EXPECT_TRUE(desktop::eventually([&] {
        return std::abs(session.bounds(h).left() - before.left() - ratio) < 1;
    })) << shown(before)
        << " moved to " << shown(session.bounds(h));
}

// Quitting keeps aligned places to the device pixel, also between Qt's logical pixels: the
// next start shows both rulers exactly where they were.
TEST_P(AlignAtPointer, AnAlignedPlaceComesBackAfterARestart)
{
    const QPoint pointer(501, 303);
    desktop::movePointer(session.x(), pointer);
    session.xdotool({ u"key"_s, u"--clearmodifiers"_s, u"ctrl+o"_s });
    ASSERT_TRUE(settlesWith(h, pointer + QPoint(1, -1), false)) << shown(session.bounds(h));
    ASSERT_TRUE(settlesWith(v, pointer + QPoint(-1, 1), true)) << shown(session.bounds(v));
    const QRect hAligned = session.bounds(h);
    const QRect vAligned = session.bounds(v);
    session.quit(process);

    process = session.launch();
    std::tie(h, v) = session.waitForRulers();
    ASSERT_FALSE(h.isEmpty());
    ASSERT_FALSE(v.isEmpty());
    EXPECT_TRUE(session.settlesAt(h, hAligned))
        << shown(hAligned) << " came back at " << shown(session.bounds(h));
    EXPECT_TRUE(session.settlesAt(v, vAligned))
        << shown(vAligned) << " came back at " << shown(session.bounds(v));
}

INSTANTIATE_TEST_SUITE_P(, AlignAtPointer,
    testing::Values(
        Alignment { 2, WM::None }, Alignment { 1.25, WM::None }, Alignment { 2, WM::Openbox }),
    [](const testing::TestParamInfo<Alignment> &info) {
        return "x" + std::to_string(int(info.param.ratio * 100))
            + (info.param.wm == WM::None ? "_NoWindowManager" : "_Openbox");
    });

// Measure mode and the horizontal ruler, both counting device pixels on a scaled screen.
class MeasureAgainstRuler : public SavedRulers<double>
{
protected:
    MeasureAgainstRuler()
        : SavedRulers(QSize(1280, 800))
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        ASSERT_NO_FATAL_FAILURE(launch(
            u"hRuler\n40,40,399,39\nvRuler\n0,100,39,199\nvRulerVisible\ntrue\nDevicePixels\ntrue\n"_s,
            GetParam()));
        ASSERT_TRUE(session.waitForFocus(h));
    }

    // The clipboard once the actions put another text there than it held.
    QString clipboardAfter(const QStringList &xdotool)
    {
        const QString before = clipboard();
        session.xdotool(xdotool);
        QString text;
        desktop::eventually([&] { return (text = clipboard()) != before; });
        return text;
    }
    QString clipboard()
    {
        return session.x().run({ u"xclip"_s, u"-o"_s, u"-selection"_s, u"clipboard"_s });
    }
};

// A box dragged from the ruler's first device column to the pointer is as wide as the ruler
// reads at the pointer, on every device pixel of a few logical ones.
TEST_P(MeasureAgainstRuler, ABoxFromTheZeroEndIsAsWideAsTheRulerReads)
{
    const QRect bounds = session.bounds(h);
    const int y = bounds.bottom() + 100;
    QStringList rulerReads;
    for (int offset = 200; offset < 205; ++offset) {
        desktop::movePointer(session.x(), QPoint(bounds.left() + offset, y));
        rulerReads.append(desktop::copiedMeasurement(session.x()).section(u' ', 0, 0));
    }

    session.xdotool({ u"key"_s, u"--clearmodifiers"_s, u"ctrl+m"_s });
    ASSERT_FALSE(session.waitForWindow(u"Measure"_s).isEmpty());
    session.xdotool({ u"key"_s, u"4"_s }); // the bounds tool
    const auto at = [](QPoint p) {
        return QStringList { QString::number(p.x()), QString::number(p.y()) };
    };
    for (int offset = 200; offset < 205; ++offset) {
        SCOPED_TRACE(testing::Message() << "device pixel " << offset << " of the ruler");
        const QPoint from(bounds.left(), y - 30 - offset % 2);
        const QPoint to(bounds.left() + offset, y);
        const QString measured = clipboardAfter(QStringList { u"mousemove"_s } + at(from)
            + QStringList { u"mousedown"_s, u"1"_s, u"mousemove"_s } + at(to)
            + QStringList { u"mouseup"_s, u"1"_s });
        EXPECT_EQ(measured.section(u' ', 0, 0), rulerReads[offset - 200]) << qPrintable(measured);
        EXPECT_EQ(rulerReads[offset - 200], QString::number(offset + 1));
    }
    session.xdotool({ u"key"_s, u"Escape"_s });
    EXPECT_TRUE(session.waitUntilGone(u"Measure"_s));
}

INSTANTIATE_TEST_SUITE_P(, MeasureAgainstRuler, testing::Values(2.0, 1.25),
    [](const testing::TestParamInfo<double> &info) {
        return "x" + std::to_string(int(info.param * 100));
    });

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of every scale stand apart at any ratio and resolution: each number the
// picture shows is whole, as drawText draws it alone, with blank space around it, no
// other ink lies among them, and none lies on or touches the controls over the scale.

#include "desktop/fonts.h"
#include "ruler/scales/scale_geometry.h"
#include "ruler/scales/scale_picture.h"

#include "units/units.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const ScaleColors colors { QColor(255, 255, 179), QColor(140, 140, 120), QColor(50, 50, 10) };
constexpr int Length = 5019;
constexpr int Depth[] = { 29, 39 }; // across the horizontal and the vertical ruler's picture
constexpr int TickBand = 8; // logical pixels next to the scale edge, only marks there
// The unit word and the close button near the scale's start, in the picture's logical
// pixels: across the whole vertical ruler, above the numbers on the horizontal one.
const QList<QRect> Controls[] = { { QRect(27, -7, 60, 12), QRect(5, -7, 11, 12) },
    { QRect(3, 24, 28, 12), QRect(5, 3, 11, 12) } };

struct Scale
{
    Orientation orientation;
    QLatin1StringView unit;
    double ppi;
    double ratio;
    PixelCount count;
};

std::string nameOf(const testing::TestParamInfo<Scale> &info)
{
    const Scale &s = info.param;
    return std::string(s.orientation == Orientation::Horizontal ? "h_" : "v_") + s.unit.data()
        + "_ppi" + std::to_string(int(s.ppi)) + "_x" + std::to_string(int(s.ratio * 100))
        + (s.count == PixelCount::Device ? "_device" : "");
}

bool horizontal(const Scale &s)
{
    return s.orientation == Orientation::Horizontal;
}

// One number where the picture would show it, drawn alone: its ink's box in the picture's
// device pixels, and the picture as it must be inside that box.
struct Alone
{
    QRect ink;
    QImage image;
};

Alone drawnAlone(const Scale &s, const ScaleNumber &number, double pixelsPerLogical)
{
    const QFont font = systemFont(9);
    const int width = QFontMetrics(font).horizontalAdvance(number.text);
    const int depth = Depth[horizontal(s) ? 0 : 1];
    const double position = number.position / pixelsPerLogical;
    const QPoint origin = horizontal(s) ? QPoint(int(position - width / 2.0 - 1), depth - 10)
                                        : QPoint(depth - width - 9, int(std::lround(position)) + 3);
    // A tile whose corner lies on a whole device pixel at every ratio tested, so that its
    // text falls on the device pixels exactly as in the whole picture.
    const auto onGrid = [](int logical) { return int(std::floor(logical / 4.0)) * 4; };
    const QPoint corner
        = horizontal(s) ? QPoint(onGrid(origin.x() - 8), 0) : QPoint(0, onGrid(origin.y() - 16));
    const QSize size = horizontal(s) ? QSize(width + 24, depth) : QSize(depth, 32);
    QImage tile(
        QSize(int(std::ceil(size.width() * s.ratio)), int(std::ceil(size.height() * s.ratio))),
        QImage::Format_RGB32);
    tile.setDevicePixelRatio(s.ratio);
    tile.fill(colors.background);
    {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(font);
        painter.setPen(number.dark ? colors.darkTick : colors.tick);
        painter.drawText(origin - corner, number.text);
    }
    QRect ink;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            if (tile.pixel(x, y) != colors.background.rgb())
                ink |= QRect(x, y, 1, 1);
        }
    }
    const QPoint shift(
        int(std::lround(corner.x() * s.ratio)), int(std::lround(corner.y() * s.ratio)));
    QImage image = tile.copy(ink);
    image.setDevicePixelRatio(1);
    return { ink.translated(shift), image };
}

class LegibleNumbers : public testing::TestWithParam<Scale>
{
};

TEST_P(LegibleNumbers, StandWholeAndApart)
{
    const Scale s = GetParam();
    const QSize logical = horizontal(s) ? QSize(Length, Depth[0]) : QSize(Depth[1], Length);
    const QList<QRect> &controls = Controls[horizontal(s) ? 0 : 1];
    const QImage picture = scalePicture(
        s.unit, s.orientation, logical, s.ppi, colors, s.ratio, 1.0, s.count, controls);
    ASSERT_FALSE(picture.isNull());
    const bool onDevice = s.count == PixelCount::Device && s.unit == units::Pixels;
    const double pixelsPerLogical = onDevice ? s.ratio : 1;
    const int counted = onDevice ? (horizontal(s) ? picture.width() : picture.height()) : Length;

    // Which of the numbers the scale could write are there, whole and alone.
    QList<QRect> shown;
    for (const ScaleNumber &number : scaleGeometry(s.unit, counted, s.ppi).numbers) {
        const Alone alone = drawnAlone(s, number, pixelsPerLogical);
        if (!picture.rect().contains(alone.ink))
            continue;
        // One blank device pixel all around, as nothing else may touch it.
        const QRect around = alone.ink.adjusted(-1, -1, 1, 1) & picture.rect();
        QImage expected(around.size(), QImage::Format_RGB32);
        expected.fill(colors.background);
        QPainter(&expected).drawImage(alone.ink.topLeft() - around.topLeft(), alone.image);
        if (picture.copy(around) == expected)
            shown.append(alone.ink);
    }
    ASSERT_FALSE(shown.isEmpty()) << "no number stands alone";

    // No ink in the numbers' band outside the numbers found.
    const int band = int(std::ceil(TickBand * s.ratio));
    const QRect numbersBand = horizontal(s) ? QRect(0, 0, picture.width(), picture.height() - band)
                                            : QRect(0, 0, picture.width() - band, picture.height());
    int stray = 0;
    QPoint firstStray;
    for (int y = numbersBand.top(); y <= numbersBand.bottom(); ++y) {
        for (int x = numbersBand.left(); x <= numbersBand.right(); ++x) {
            if (picture.pixel(x, y) == colors.background.rgb())
                continue;
            const QPoint at(x, y);
            if (std::none_of(
                    shown.begin(), shown.end(), [&](const QRect &ink) { return ink.contains(at); })
                && stray++ == 0)
                firstStray = at;
        }
    }
    EXPECT_EQ(stray, 0) << "ink of no whole number, the first at device pixel " << firstStray.x()
                        << ", " << firstStray.y() << "; " << shown.size() << " numbers whole";

    // Nothing on a control or in the device pixel around it.
    for (const QRect &control : controls) {
        const QRect around = QRect(QPoint(int(std::floor(control.left() * s.ratio)) - 1,
                                       int(std::floor(control.top() * s.ratio)) - 1),
                                 QPoint(int(std::ceil((control.right() + 1) * s.ratio)),
                                     int(std::ceil((control.bottom() + 1) * s.ratio))))
            & picture.rect();
        int ink = 0;
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x)
                ink += picture.pixel(x, y) == colors.background.rgb() ? 0 : 1;
        }
        EXPECT_EQ(ink, 0) << "ink on or next to the control at " << control.x() << ", "
                          << control.y();
    }
}

std::vector<Scale> allScales()
{
    std::vector<Scale> scales;
    for (const Orientation o : { Orientation::Horizontal, Orientation::Vertical }) {
        for (const double ratio : { 1.0, 1.5, 2.0, 3.0 }) {
            for (const double ppi : { 72.0, 300.0 }) {
                for (const QLatin1StringView unit :
                    { units::Pixels, units::Inches, units::Picas, units::Cm })
                    scales.push_back({ o, unit, ppi, ratio, PixelCount::Logical });
            }
            if (ratio != 1)
                scales.push_back({ o, units::Pixels, 72, ratio, PixelCount::Device });
        }
        // So few pixels to the inch that every mark would be numbered a few pixels apart.
        for (const QLatin1StringView unit : { units::Inches, units::Picas, units::Cm })
            scales.push_back({ o, unit, 5, 1, PixelCount::Logical });
    }
    return scales;
}

INSTANTIATE_TEST_SUITE_P(, LegibleNumbers, testing::ValuesIn(allScales()), nameOf);

} // namespace

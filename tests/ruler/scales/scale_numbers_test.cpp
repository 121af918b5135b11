// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fonts.h"
#include "ruler/scales/scale_picture.h"

#include "units/units.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const ScaleColors colors { QColor(255, 255, 179), QColor(140, 140, 120), QColor(50, 50, 10) };
constexpr int Length = 5019;
constexpr int TickBand = 8; // next to the scale edge, where only marks are drawn

QSize sizeOf(Orientation o)
{
    return o == Orientation::Horizontal ? QSize(Length, 29) : QSize(39, Length);
}

struct NumberCase
{
    QLatin1StringView unit;
    double ppi;
    QString text;
    int position;
    bool dark;
};

const NumberCase numberCases[] = {
    { units::Pixels, 72, u"50"_s, 50, false },
    { units::Pixels, 72, u"100"_s, 100, true },
    { units::Pixels, 96, u"1050"_s, 1050, false },
    { units::Pixels, 72, u"5000"_s, 5000, true },
    { units::Inches, 72, u"1"_s, 72, true },
    { units::Inches, 96, u"12"_s, 1152, true },
    { units::Cm, 72, u"1"_s, 28, true },
    { units::Cm, 96, u"2"_s, 76, true },
    { units::Picas, 72, u"6"_s, 72, true },
    { units::Picas, 72, u"12"_s, 144, true },
};

// The left end and baseline a number must have: centred on its mark above the scale edge
// on the horizontal ruler (the half width's fraction dropped), right-aligned 9 pixels in
// from the edge and 4 pixels below its mark on the vertical one.
QPoint expectedOrigin(Orientation o, int position, int width)
{
    if (o == Orientation::Horizontal)
        return QPoint(int(std::trunc(position - width / 2.0 - 1)), 29 - 10);
    return QPoint(39 - width - 9, position + 3);
}

// Where to look for a number's ink: around its mark, clear of the tick band and of the
// neighbouring numbers.
QRect searchArea(Orientation o, int position)
{
    if (o == Orientation::Horizontal)
        return QRect(position - 14, 0, 29, 29 - TickBand);
    return QRect(0, position - 12, 39 - TickBand, 20);
}

QRect inkIn(const QImage &picture, const QRect &area)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) != colors.background.rgb())
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The number alone, as drawText puts it at the given logical origin on the background.
QImage referenceNumber(
    QSize size, const QString &text, QPoint origin, const QColor &pen, qreal ratio = 1)
{
    QImage reference(size, QImage::Format_RGB32);
    reference.setDevicePixelRatio(ratio);
    reference.fill(colors.background);
    QPainter painter(&reference);
    painter.setFont(systemFont(9));
    painter.setPen(pen);
    painter.drawText(origin, text);
    return reference;
}

class ScaleNumbers : public testing::TestWithParam<Orientation>
{
};

TEST_P(ScaleNumbers, StandWhereTheirWidthPutsThem)
{
    const Orientation o = GetParam();
    const QFontMetrics metrics(systemFont(9));
    for (const NumberCase &c : numberCases) {
        SCOPED_TRACE(QString(c.unit + u" "_s + c.text).toStdString());
        const QImage picture = scalePicture(c.unit, o, sizeOf(o), c.ppi, colors, 1);
        const int width = metrics.horizontalAdvance(c.text);
        const QPoint origin = expectedOrigin(o, c.position, width);
        const QRect area = searchArea(o, c.position);

        const QRect ink = inkIn(picture, area);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), origin.x());
        EXPECT_LT(ink.right(), origin.x() + width);
        EXPECT_EQ(ink.bottom(), origin.y() - 1); // digits stand on the baseline
        EXPECT_GE(ink.top(), origin.y() - metrics.ascent());

        const QColor pen = c.dark ? colors.darkTick : colors.tick;
        const QImage reference = referenceNumber(picture.size(), c.text, origin, pen);
        EXPECT_EQ(picture.copy(area), reference.copy(area));
    }
}

TEST_P(ScaleNumbers, AreSharpAtTwiceThePixelRatio)
{
    const Orientation o = GetParam();
    const QImage picture = scalePicture(units::Pixels, o, sizeOf(o), 72, colors, 2);
    ASSERT_EQ(picture.size(), sizeOf(o) * 2);
    EXPECT_EQ(picture.devicePixelRatio(), 2);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(sizeOf(o)));

    // The 7-pixel mark of 100 on logical column 99: one device pixel wide, 14 long.
    const int edge = o == Orientation::Horizontal ? picture.height() : picture.width();
    const auto at = [&](int along, int inward) {
        return o == Orientation::Horizontal ? picture.pixel(along, edge - 1 - inward)
                                            : picture.pixel(edge - 1 - inward, along);
    };
    for (int inward = 0; inward < 2 * TickBand; ++inward) {
        SCOPED_TRACE(inward);
        EXPECT_EQ(at(198, inward), inward < 14 ? colors.tick.rgb() : colors.background.rgb());
        EXPECT_EQ(at(197, inward), colors.background.rgb());
        EXPECT_EQ(at(199, inward), colors.background.rgb());
    }

    // "100" is drawn at twice the size in the device pixels of its logical box (round
    // digits may dip below the baseline by a device pixel), its darkest pixels in the
    // number colour.
    const int width = QFontMetrics(systemFont(9)).horizontalAdvance(u"100"_s);
    const QPoint origin = expectedOrigin(o, 100, width);
    const QRect logicalArea = searchArea(o, 100);
    const QRect area(logicalArea.topLeft() * 2, logicalArea.size() * 2);
    const QRect ink = inkIn(picture, area);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 2 * origin.x());
    EXPECT_LT(ink.right(), 2 * (origin.x() + width));
    EXPECT_NEAR(ink.bottom(), 2 * origin.y() - 1, 1);
    EXPECT_GE(ink.top(), 2 * (origin.y() - QFontMetrics(systemFont(9)).ascent()));
    const QImage reference = referenceNumber(picture.size(), u"100"_s, origin, colors.darkTick, 2);
    EXPECT_EQ(picture.copy(area), reference.copy(area));
    int darkest = 255;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x)
            darkest = std::min(darkest, qRed(picture.pixel(x, y)));
    }
    EXPECT_EQ(darkest, colors.darkTick.red());
}

INSTANTIATE_TEST_SUITE_P(BothRulers, ScaleNumbers,
    testing::Values(Orientation::Horizontal, Orientation::Vertical), [](const auto &info) {
        return info.param == Orientation::Horizontal ? "horizontal" : "vertical";
    });

TEST(ScalePictureCreation, RefusesSizesAndRatiosItCannotDraw)
{
    struct Case
    {
        const char *what;
        QSize size;
        qreal ratio;
    };
    const Case cases[] = {
        { "empty", QSize(0, 29), 1 },
        { "invalid", QSize(-1, -1), 1 },
        { "ratio 0", QSize(5019, 29), 0 },
        { "negative ratio", QSize(5019, 29), -2 },
        { "NaN ratio", QSize(5019, 29), std::nan("") },
        { "infinite ratio", QSize(5019, 29), qInf() },
        { "gigabytes", QSize(5019, 100000), 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(
            scalePicture(units::Pixels, Orientation::Horizontal, c.size, 72, colors, c.ratio)
                .isNull());
    }
}

TEST(ScalePictureCreation, FillsWithTheBackgroundItIsGiven)
{
    const ScaleColors grey { QColor(200, 200, 200), colors.tick, colors.darkTick };
    const QImage picture
        = scalePicture(units::Cm, Orientation::Vertical, QSize(39, 600), 72, grey, 1.5);
    ASSERT_EQ(picture.size(), QSize(59, 900));
    EXPECT_EQ(picture.pixel(0, 0), grey.background.rgb());
    EXPECT_EQ(picture.pixel(58, 899), grey.background.rgb());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include "image_checks.h"

#include <QPainter>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using resources::appIcon;

bool transparentAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

// Paints the SVG's rectangles, the only shapes the icon is made of, so that the text can be
// compared with the raster icon without an SVG library.
QImage renderRects(const QByteArray &svg, int sizePx, QString *error)
{
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto number
            = [&attributes](QLatin1StringView name) { return attributes.value(name).toDouble(); };
        if (reader.name() == u"svg") {
            const QStringList box = attributes.value("viewBox"_L1).toString().split(u' ');
            if (box.size() != 4)
                *error = QStringLiteral("no viewBox");
            else
                painter.scale(sizePx / box[2].toDouble(), sizePx / box[3].toDouble());
        } else if (reader.name() == u"rect") {
            const QColor fill = QColor::fromString(attributes.value("fill"_L1));
            if (!fill.isValid())
                *error = QStringLiteral("bad fill");
            painter.setBrush(fill);
            painter.drawRoundedRect(
                QRectF(number("x"_L1), number("y"_L1), number("width"_L1), number("height"_L1)),
                number("rx"_L1), number("rx"_L1));
        } else {
            *error = QStringLiteral("unexpected element ") + reader.name();
        }
    }
    if (reader.hasError())
        *error = reader.errorString();
    return image;
}

TEST(AppIcon, EverySizeIsASquareWithTheRulersOnATransparentGround)
{
    for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
        SCOPED_TRACE(size);
        const QImage icon = appIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(icon.format(), QImage::Format_ARGB32_Premultiplied);
        // The rulers form an L along the top and the left: the other three corners and the
        // space inside the L stay clear.
        EXPECT_TRUE(transparentAt(icon, 0, size - 1));
        EXPECT_TRUE(transparentAt(icon, size - 1, size - 1));
        EXPECT_TRUE(transparentAt(icon, size * 3 / 4, size * 3 / 4));
        EXPECT_FALSE(transparentAt(icon, size / 8, size / 2));
        EXPECT_FALSE(transparentAt(icon, size / 2, size / 8));
    }
    EXPECT_TRUE(appIcon(0).isNull());
}

TEST(AppIcon, AtSixteenPixelsEveryPixelIsWhollyOneColour)
{
    // Transparent ground, the ruler face and the ink: nothing in between.
    EXPECT_EQ(distinctColours(appIcon(16)).size(), 3);
}

TEST(AppIcon, TheAboutPictureIsTheIconAtSixtyFourLogicalPixels)
{
    for (const qreal ratio : { 1.0, 2.0 }) {
        SCOPED_TRACE(ratio);
        QImage about = resources::picture(u"abouticon3", ratio);
        about.setDevicePixelRatio(1.0);
        EXPECT_EQ(about, appIcon(qRound(64 * ratio)));
    }
}

TEST(AppIcon, TheSvgShowsTheSameDrawing)
{
    constexpr int size = 64;
    QString error;
    const QImage fromSvg = renderRects(resources::appIconSvg(), size, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    // Only the smoothed corners may differ from the raster icon, which keeps edges on pixels.
    const QImage icon = appIcon(size);
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = icon.pixel(x, y);
            const QRgb b = fromSvg.pixel(x, y);
            differing += std::abs(qAlpha(a) - qAlpha(b)) > 32 || std::abs(qRed(a) - qRed(b)) > 32
                || std::abs(qBlue(a) - qBlue(b)) > 32;
        }
    }
    EXPECT_LT(differing, size * size / 100);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/app_icon_art.h"
#include "resources/pictures.h"

#include "resources/canvas.h"
#include "resources/palette.h"

#include <QImage>
#include <QList>
#include <QRectF>

namespace resources {

namespace {

// The icon is laid out on a grid of 16 x 16 units: at 16 pixels every unit is one pixel.
constexpr qreal gridSize = 16.0;
constexpr qreal cornerRadius = 1.0;
constexpr qreal borderWidth = 0.5;
constexpr qreal tickWidth = 0.5;

struct Part
{
    enum Kind { Ruler, Tick };
    Kind kind;
    QRectF rect;
};

// Two rulers meeting at their zero ends, the horizontal one lying across the vertical one,
// each with its ticks on the edge that faces the corner between them, as on the screen.
QList<Part> iconParts()
{
    const QRectF vertical(1.0, 1.0, 5.0, 14.0);
    const QRectF horizontal(1.0, 1.0, 14.0, 5.0);

    QList<Part> verticalTicks;
    QList<Part> horizontalTicks;
    for (int index = 0; index < 6; ++index) {
        const qreal at = 3.0 + 2.0 * index;
        const qreal length = index % 2 == 0 ? 3.0 : 2.0;
        horizontalTicks.append(
            { Part::Tick, QRectF(at, horizontal.bottom() - length, tickWidth, length) });
        // Where the horizontal ruler lies across it, the vertical one's ticks are hidden.
        if (at > horizontal.bottom())
            verticalTicks.append(
                { Part::Tick, QRectF(vertical.right() - length, at, length, tickWidth) });
    }
    return QList<Part> { { Part::Ruler, vertical } } + verticalTicks
        + QList<Part> { { Part::Ruler, horizontal } } + horizontalTicks;
}

QByteArray svgRect(const QRectF &rect, qreal radius, const QColor &colour)
{
    const auto number = [](qreal value) { return QByteArray::number(value, 'g', 6); };
    QByteArray element = "  <rect x=\"" + number(rect.x()) + "\" y=\"" + number(rect.y())
        + "\" width=\"" + number(rect.width()) + "\" height=\"" + number(rect.height()) + '"';
    if (radius > 0.0)
        element += " rx=\"" + number(radius) + '"';
    return element + " fill=\"" + colour.name().toLatin1() + "\"/>\n";
}

} // namespace

void drawAppIcon(QImage &image)
{
    Canvas canvas(image, image.width() / gridSize);
    for (const Part &part : iconParts()) {
        if (part.kind == Part::Ruler)
            canvas.fillFramed(part.rect, cornerRadius, borderWidth, palette::tick, palette::face);
        else
            canvas.fillStroke(part.rect, palette::tick);
    }
}

QImage appIcon(int sizePx)
{
    if (sizePx <= 0)
        return {};
    QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    drawAppIcon(image);
    return image;
}

QByteArray appIconSvg()
{
    const QByteArray size = QByteArray::number(gridSize);
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                     "viewBox=\"0 0 "
        + size + ' ' + size + "\">\n";
    for (const Part &part : iconParts()) {
        if (part.kind == Part::Ruler) {
            svg += svgRect(part.rect, cornerRadius, palette::tick);
            svg += svgRect(part.rect.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth),
                cornerRadius - borderWidth, palette::face);
        } else {
            svg += svgRect(part.rect, 0.0, palette::tick);
        }
    }
    return svg + "</svg>\n";
}

} // namespace resources

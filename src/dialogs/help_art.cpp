// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help_art.h"

#include "desktop/fonts.h"
#include "resources/palette.h"

#include <QCoreApplication>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

using resources::palette::face;
using resources::palette::tick;

// A dark panel that white text reads well on, with a small ruler across its top and a
// screen with its diagonal at its foot: what the page is about, at a glance.
void drawConversionBackdrop(QPainter &painter, QSizeF size)
{
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(86, 88, 70));
    shade.setColorAt(1, QColor(52, 54, 42));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), 12, 12);

    const QRectF strip(18, 14, size.width() - 36, 22);
    painter.setBrush(face);
    painter.drawRoundedRect(strip, 2, 2);
    painter.setPen(QPen(tick, 1));
    // Stops short of the strip's right end: at a width of 248 the strip runs from 18 to 230, and
    // the ticks from 22.5 to 226.5. The extra half puts the one-pixel pen on pixel centres.
    for (int i = 0; strip.left() + 4 + i * 6 < strip.right() - 2; ++i) {
        const qreal x = strip.left() + 4.5 + i * 6;
        // The test for 8 has to come first, since multiples of 8 are multiples of 4 too: tick 8
        // gets 12, tick 4 gets 8 and tick 5 gets 4.
        const qreal length = i % 8 == 0 ? 12 : i % 4 == 0 ? 8 : 4;
        painter.drawLine(QPointF(x, strip.bottom()), QPointF(x, strip.bottom() - length));
    }

    const QRectF screen(size.width() / 2 - 30, size.height() - 52, 60, 36);
    // Switched on only here: the straight ticks above do without smoothing, while the slanted
    // diagonal and its arrowheads would look jagged.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(220, 220, 200), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(screen, 3, 3);
    painter.drawLine(QPointF(screen.center().x(), screen.bottom()),
        QPointF(screen.center().x(), screen.bottom() + 6));
    painter.drawLine(QPointF(screen.center().x() - 10, screen.bottom() + 6),
        QPointF(screen.center().x() + 10, screen.bottom() + 6));
    const QRectF glass = screen.adjusted(6, 6, -6, -6);
    painter.setPen(QPen(face, 1.5));
    painter.drawLine(glass.bottomLeft(), glass.topRight());
    // The diagonal's direction at length 1, so that the arrowheads below can be measured in
    // pixels. The glass is 48 x 24, which gives about (0.89, -0.45); across is the same vector
    // turned by a right angle.
    const QPointF along = (glass.topRight() - glass.bottomLeft())
        / QLineF(glass.bottomLeft(), glass.topRight()).length();
    const QPointF across(-along.y(), along.x());
    // Both ends get an arrowhead of two strokes, 5 back along the diagonal and 3 to either side.
    // The upper tip takes the negated direction, so that its strokes also run into the glass.
    for (const auto &[tip, inward] :
        { std::pair(glass.bottomLeft(), along), std::pair(glass.topRight(), -along) }) {
        painter.drawLine(tip, tip + 5 * inward + 3 * across);
        painter.drawLine(tip, tip + 5 * inward - 3 * across);
    }
}

void drawBadge(QPainter &painter, QSizeF size, const QColor &top, const QColor &bottom,
    const QColor &ink, const QString &text, int pixelSize)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    // Half a pixel in on each side, so that the one-pixel border lies wholly inside the image
    // instead of being cut at its edge.
    const QRectF outline = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(bottom.darker(125), 1));
    painter.setBrush(shade);
    // Nearly half circles at the ends: a height of 33 gives a radius of 15.5.
    painter.drawRoundedRect(outline, size.height() / 2 - 1, size.height() / 2 - 1);
    QFont font = systemFont(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(outline, Qt::AlignCenter, text);
}

void drawCreditLogo(QPainter &painter, QSizeF size)
{
    drawBadge(painter, size, QColor(250, 250, 250), QColor(222, 222, 222), QColor(60, 60, 60),
        QCoreApplication::translate("TipsWindow", "Built with Qt"), 13);
}

void drawDonateButton(QPainter &painter, QSizeF size)
{
    drawBadge(painter, size, QColor(255, 214, 90), QColor(245, 180, 40), QColor(40, 50, 90),
        QCoreApplication::translate("TipsWindow", "Donate"), 13);
}

// A drawing function gets the size in logical pixels and paints from (0, 0); it never deals with
// the pixel ratio.
struct HelpPicture
{
    QStringView name;
    QSize size;
    void (*draw)(QPainter &painter, QSizeF size);
};

const HelpPicture pictureTable[] = {
    { u"reshelper3", { 248, 216 }, &drawConversionBackdrop },
    { u"MadeWithLogo", { 211, 33 }, &drawCreditLogo },
    { u"paypal", { 88, 33 }, &drawDonateButton },
};

} // namespace

QImage helpPicture(QStringView name, qreal devicePixelRatio)
{
    const auto found = std::find_if(std::begin(pictureTable), std::end(pictureTable),
        [name](const HelpPicture &picture) { return picture.name == name; });
    // Put as a negation so that a NaN ratio, for which each comparison is false, is refused along
    // with zero and negative ones.
    if (found == std::end(pictureTable) || !(devicePixelRatio > 0))
        return {};
    // Device pixels, rounded: 88 x 33 becomes 176 x 66 at a ratio of 2, and 132 x 50 at 1.5.
    QImage image(found->size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // Has to come before the painter starts, which then scales logical coordinates by the ratio.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage has undefined pixels, which would show around the rounded corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    found->draw(painter, found->size);
    return image;
}

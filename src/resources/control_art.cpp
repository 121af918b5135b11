// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/control_art.h"

#include "resources/canvas.h"
#include "resources/palette.h"

#include <QPainterPath>
#include <QPainterPathStroker>

namespace resources {

namespace {

QPainterPath stroked(const QPainterPath &path, Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(1.0);
    stroker.setCapStyle(cap);
    return stroker.createStroke(path);
}

} // namespace

void drawCloseButton(Canvas &canvas, CloseButtonState state)
{
    struct Look
    {
        QColor ring;
        QColor inside;
        QColor cross;
    };
    const Look look = [state]() -> Look {
        switch (state) {
        case CloseButtonState::Normal:
            return { palette::tick, palette::face, palette::tick };
        case CloseButtonState::Over:
            return { palette::tick, palette::tick, palette::face };
        case CloseButtonState::Down:
            return { palette::text, palette::text, palette::face };
        case CloseButtonState::Deactivated:
            break;
        }
        return { palette::border, palette::face, palette::face };
    }();

    // An odd diameter puts the centre on a pixel, so that the cross's diagonals meet in one
    // pixel at 1x; the bottom row stays free, which centres the circle on the label's letters.
    const QPointF centre(5.5, 5.5);
    QPainterPath disc;
    disc.addEllipse(centre, 5.5, 5.5);
    QPainterPath inside;
    inside.addEllipse(centre, 4.5, 4.5);
    QPainterPath cross;
    cross.moveTo(3.5, 3.5);
    cross.lineTo(7.5, 7.5);
    cross.moveTo(7.5, 3.5);
    cross.lineTo(3.5, 7.5);

    canvas.fillPath(disc, look.ring);
    canvas.fillPath(inside, look.inside);
    if (look.cross != look.inside)
        canvas.fillPath(stroked(cross, Qt::RoundCap), look.cross);
}

void drawResizeGrip(Canvas &canvas, Qt::Orientation orientation)
{
    // Drawn for the horizontal ruler; the vertical ruler's grip is its mirror image across
    // the diagonal, which also swaps the picture's width and height.
    const auto place = [orientation](qreal x, qreal y, qreal width, qreal height) {
        return orientation == Qt::Horizontal ? QRectF(x, y, width, height)
                                             : QRectF(y, x, height, width);
    };
    for (const qreal x : { 4.0, 7.0, 10.0 })
        canvas.fillStroke(place(x, 4.0, 1.0, 9.0), palette::tick);
}

void drawLock(Canvas &canvas, bool locked)
{
    // Open, the shackle has turned about its left leg and swung right: its free leg ends
    // above the body.
    const qreal left = locked ? 2.5 : 4.5;
    const qreal right = left + 4.0;
    QPainterPath shackle;
    shackle.moveTo(left, 6.0);
    shackle.lineTo(left, 2.5);
    shackle.arcTo(QRectF(left, 0.5, 4.0, 4.0), 180.0, -180.0);
    shackle.lineTo(right, locked ? 6.0 : 3.0);

    canvas.fillPath(stroked(shackle, Qt::FlatCap), palette::tick);
    canvas.fillRoundedRect(QRectF(0.0, 5.0, 9.0, 6.0), 1.0, palette::tick);
    canvas.fillRect(QRectF(4.0, 7.0, 1.0, 2.0), palette::face);
}

} // namespace resources

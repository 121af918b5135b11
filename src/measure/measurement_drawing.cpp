// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measurement_drawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace measure {

namespace {

// Lays a measurement out as filled rectangles and a label box, then paints exactly those. Keeping
// layout apart from painting lets bounds() tell which pixels a drawing covers without drawing it.
// Both stages derive their sizes from the pixel ratio and must be given the same one, or the text
// would not fit the box measured for it.
const QColor labelFace(255, 255, 255, 235);
const QColor labelBorder(60, 60, 60);
const QColor labelText(20, 20, 20);

int scaled(int logical, qreal pixelRatio)
{
    // Never below one pixel, so that a thin line survives a small ratio: 1 at 0.4 rounds to 0 and
    // becomes 1.
    return std::max(1, int(std::lround(logical * pixelRatio)));
}

// The pixels from `from` to `to` along the orientation, `thickness` wide centred on `across`.
QRect bar(Qt::Orientation orientation, int from, int to, int across, int thickness)
{
    // A thickness of 3 across 10 covers 9 to 11. An even one puts its spare pixel on the right or
    // below: 2 covers 10 and 11.
    const int near = across - (thickness - 1) / 2;
    if (orientation == Qt::Horizontal)
        return QRect(from, near, to - from + 1, thickness);
    return QRect(near, from, thickness, to - from + 1);
}

// A line between two edges, with a cap across each end.
void addSpan(std::vector<QRect> &bars, Qt::Orientation orientation, int from, int to, int across,
    int thickness, int cap)
{
    const Qt::Orientation crosswise = orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    bars.push_back(bar(orientation, from, to, across, thickness));
    for (int end : { from, to })
        bars.push_back(bar(crosswise, across - cap / 2, across + cap / 2, end, thickness));
}

} // namespace

QRect MeasurementDrawing::bounds() const
{
    QRect all = label;
    // A bar clipped away entirely is a null rectangle, which the union ignores.
    for (const QRect &line : bars)
        all |= line;
    return all;
}

QFont labelFont(qreal pixelRatio)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(scaled(12, pixelRatio));
    return font;
}

QRect placeLabel(QSize size, QPoint pointer, qreal pixelRatio, const QRect &monitor)
{
    const int gap = scaled(14, pixelRatio);
    QRect label(pointer + QPoint(gap, gap), size);
    // On a monitor ending at 999, a label 100 wide for a pointer at 950 would span 964 to 1063 at
    // ratio 1. It flips to end at 936 instead.
    if (label.right() > monitor.right())
        label.moveRight(pointer.x() - gap);
    if (label.bottom() > monitor.bottom())
        label.moveBottom(pointer.y() - gap);
    // The upper limit is the last place where the label still fits: 999 - 100 + 1 = 900. The clamp
    // needs a label no larger than the monitor.
    label.moveLeft(std::clamp(label.left(), monitor.left(), monitor.right() - size.width() + 1));
    label.moveTop(std::clamp(label.top(), monitor.top(), monitor.bottom() - size.height() + 1));
    return label;
}

MeasurementDrawing layoutMeasurement(
    const Measurement &m, const QString &text, qreal pixelRatio, const QRect &monitor)
{
    const int thickness = scaled(1, pixelRatio);
    // At ratio 1 this is 9: four pixels on either side of a line one pixel wide.
    const int cap = scaled(4, pixelRatio) * 2 + thickness;
    const QRect &e = m.extent;
    MeasurementDrawing drawing;
    if (m.tool == Tool::Bounds) {
        // One pixel wide at every ratio, so the outline lies on the outermost pixels that count
        // and not beyond them.
        for (int y : { e.top(), e.bottom() })
            drawing.bars.push_back(bar(Qt::Horizontal, e.left(), e.right(), y, 1));
        for (int x : { e.left(), e.right() })
            drawing.bars.push_back(bar(Qt::Vertical, e.top(), e.bottom(), x, 1));
    } else {
        if (m.hasHorizontalLine())
            addSpan(
                drawing.bars, Qt::Horizontal, e.left(), e.right(), m.pointer.y(), thickness, cap);
        if (m.hasVerticalLine())
            addSpan(drawing.bars, Qt::Vertical, e.top(), e.bottom(), m.pointer.x(), thickness, cap);
    }
    // Caps on edges near the monitor's rim can reach past it.
    for (QRect &clipped : drawing.bars)
        clipped &= monitor;

    const QFontMetrics metrics(labelFont(pixelRatio));
    const int padding = scaled(4, pixelRatio);
    const QSize size(metrics.horizontalAdvance(text) + 2 * padding, metrics.height() + 2 * padding);
    drawing.label = placeLabel(size, m.pointer, pixelRatio, monitor);
    drawing.text = text;
    return drawing;
}

void paintMeasurement(QPainter &painter, const MeasurementDrawing &drawing, qreal pixelRatio)
{
    for (const QRect &line : drawing.bars)
        painter.fillRect(line, lineColour);
    const int border = scaled(1, pixelRatio);
    painter.fillRect(drawing.label, labelBorder);
    // The border is what stays visible of the darker box below. The face is slightly translucent,
    // so that box also tints it a little.
    painter.fillRect(drawing.label.adjusted(border, border, -border, -border), labelFace);
    painter.setFont(labelFont(pixelRatio));
    painter.setPen(labelText);
    painter.drawText(drawing.label, Qt::AlignCenter, drawing.text);
}

} // namespace measure

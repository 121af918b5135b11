// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/readout_box.h"

#include "resources/palette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The device pixels Qt gives a widget at that device offset and logical size: each edge
// rounded, as it scales the regions it paints.
QRect devicePixelsOf(QPointF offset, QSize size, qreal ratio)
{
    const auto edge = [](qreal at) { return int(std::lround(at)); };
    const int left = edge(offset.x());
    const int top = edge(offset.y());
    return QRect(left, top, edge(offset.x() + size.width() * ratio) - left,
        edge(offset.y() + size.height() * ratio) - top);
}

} // namespace

ReadoutBox::ReadoutBox(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ReadoutBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), resources::palette::readoutFace);
    // The border lies on whole device pixels, a logical pixel's worth of them on every side: at
    // a fractional ratio a logical pixel's edges fall inside device pixels, and a line drawn
    // along them may come out on two of them, or on none.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = devicePixelRatioF();
    const QRect box = devicePixelsOf(toDevice.map(QPointF()), size(), ratio);
    const int width = std::max(1, int(std::lround(ratio)));
    const QRect edges[] = {
        { box.left(), box.top(), box.width(), width },
        { box.left(), box.bottom() + 1 - width, box.width(), width },
        { box.left(), box.top(), width, box.height() },
        { box.right() + 1 - width, box.top(), width, box.height() },
    };
    const QTransform toLogical = toDevice.inverted();
    for (const QRect &edge : edges)
        painter.fillRect(toLogical.mapRect(QRectF(edge)), resources::palette::border);
}

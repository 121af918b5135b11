// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/tick_line.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

TickLine::TickLine(QColor color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    setFocusPolicy(Qt::NoFocus);
}

void TickLine::cover(Orientation along, devicepixels::Span pixels, double ratio)
{
    // At a fractional ratio the edges of logical pixels fall inside device pixels, and Qt
    // may round the widget's clip either way there: one more logical pixel on each side
    // keeps the painted device pixels inside it.
    const int margin = ratio == std::floor(ratio) ? 0 : 1;
    const int start = devicepixels::toLogical(pixels.first, ratio) - margin;
    const int end = devicepixels::toLogical(pixels.first + pixels.count - 1, ratio) + 1 + margin;
    // Device pixel d covers [d, d + 1) / ratio in logical coordinates; an aliased fill takes
    // the device pixels whose centres lie inside.
    const double from = pixels.first / ratio - start;
    const double length = pixels.count / ratio;
    QRect place = geometry();
    QRectF painted;
    if (along == Orientation::Horizontal) {
        place.setLeft(start);
        place.setWidth(end - start);
        painted = QRectF(from, 0, length, place.height());
    } else {
        place.setTop(start);
        place.setHeight(end - start);
        painted = QRectF(0, from, place.width(), length);
    }
    if (painted != m_painted) {
        m_painted = painted;
        update();
    }
    setGeometry(place);
}

void TickLine::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_painted.isEmpty())
        painter.fillRect(event->rect(), m_color);
    else
        painter.fillRect(m_painted, m_color);
}

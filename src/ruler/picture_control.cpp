// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/picture_control.h"

#include "resources/pictures.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

PictureControl::PictureControl(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureControl::setPicture(const QString &name)
{
    if (name == m_name && m_image.isNull())
        return;
    m_name = name;
    m_image = {};
    update();
}

void PictureControl::setImage(const QImage &image, Qt::Corner corner)
{
    m_name.clear();
    m_image = image;
    m_corner = corner;
    update();
}

void PictureControl::setCover(const QRect &area, const QColor &colour)
{
    if (area == m_cover && colour == m_coverColour)
        return;
    m_cover = area;
    m_coverColour = colour;
    update();
}

void PictureControl::paintEvent(QPaintEvent *event)
{
    const QImage shown
        = m_name.isEmpty() ? m_image : resources::picture(m_name, devicePixelRatioF());
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const bool right = m_corner == Qt::TopRightCorner || m_corner == Qt::BottomRightCorner;
    const bool bottom = m_corner == Qt::BottomLeftCorner || m_corner == Qt::BottomRightCorner;
    // At a fractional ratio the control's far edge lies inside a device pixel of the window:
    // the picture ends on the device pixel the window's rounded size ends on, and starts on a
    // whole device pixel, which the painter does not round away from that edge.
    const qreal ratio = devicePixelRatioF();
    const QPointF origin = mapTo(window(), QPointF(0, 0));
    const auto start = [ratio](qreal from, qreal extent, int deviceExtent) {
        return (std::round((from + extent) * ratio) - deviceExtent) / ratio - from;
    };
    const QPointF corner(right ? start(origin.x(), width(), shown.width()) : 0,
        bottom ? start(origin.y(), height(), shown.height()) : 0);
    painter.drawImage(corner, shown);
    if (!m_cover.isEmpty())
        painter.fillRect(QRectF(m_cover).translated(corner), m_coverColour);
}

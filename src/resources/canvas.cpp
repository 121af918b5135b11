// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/canvas.h"

#include <QImage>
#include <QPainterPath>

#include <algorithm>

namespace resources {

Canvas::Canvas(QImage &image, qreal scale)
    : m_painter(&image)
    , m_scale(scale)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setRenderHint(QPainter::Antialiasing, scale > 1.0);
}

void Canvas::fillRect(const QRectF &rect, const QColor &colour)
{
    m_painter.fillRect(snapped(rect), colour);
}

void Canvas::fillStroke(const QRectF &rect, const QColor &colour)
{
    QRect device = snapped(rect);
    const int thickness = std::max(1, qRound(std::min(rect.width(), rect.height()) * m_scale));
    if (rect.width() <= rect.height())
        device.setWidth(thickness);
    else
        device.setHeight(thickness);
    m_painter.fillRect(device, colour);
}

void Canvas::fillRoundedRect(const QRectF &rect, qreal radius, const QColor &colour)
{
    fillDeviceRoundedRect(snapped(rect), radius * m_scale, colour);
}

void Canvas::fillFramed(
    const QRectF &rect, qreal radius, qreal border, const QColor &borderColour, const QColor &fill)
{
    const QRect outer = snapped(rect);
    const int width = std::max(1, qRound(border * m_scale));
    fillDeviceRoundedRect(outer, radius * m_scale, borderColour);
    fillDeviceRoundedRect(outer.adjusted(width, width, -width, -width),
        std::max(0.0, radius * m_scale - width), fill);
}

void Canvas::fillPath(const QPainterPath &path, const QColor &colour)
{
    m_painter.fillPath(QTransform::fromScale(m_scale, m_scale).map(path), colour);
}

// Each edge goes to the nearest device pixel boundary, so that shapes sharing an edge in the
// grid still share it on the device; a thin shape keeps at least one pixel.
QRect Canvas::snapped(const QRectF &rect) const
{
    const int left = qRound(rect.left() * m_scale);
    const int top = qRound(rect.top() * m_scale);
    const int right = std::max(left + 1, qRound(rect.right() * m_scale));
    const int bottom = std::max(top + 1, qRound(rect.bottom() * m_scale));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void Canvas::fillDeviceRoundedRect(const QRect &rect, qreal radius, const QColor &colour)
{
    // A corner rounded by less than two pixels reads as a stray half-tone dot, not a curve.
    if (radius < 2.0) {
        m_painter.fillRect(rect, colour);
        return;
    }
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), radius, radius);
    m_painter.fillPath(path, colour);
}

} // namespace resources

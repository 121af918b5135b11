#include "ruler/picture_control.h"

#include "resources/pictures.h"

#include <QPaintEvent>
#include <QPainter>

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

void PictureControl::setImage(const QImage &image)
{
    m_name.clear();
    m_image = image;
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
    painter.drawImage(QPoint(0, 0), shown);
}

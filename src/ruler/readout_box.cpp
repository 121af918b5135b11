#include "ruler/readout_box.h"

#include <QPainter>

ReadoutBox::ReadoutBox(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ReadoutBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xFF, 0xFF, 0xB2));
    painter.setPen(QColor(0xB2, 0xB2, 0x8E));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

#include "ruler/tick_line.h"

#include <QPaintEvent>
#include <QPainter>

TickLine::TickLine(QColor color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    setFocusPolicy(Qt::NoFocus);
}

void TickLine::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_color);
}

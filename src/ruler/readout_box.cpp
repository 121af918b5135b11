// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/readout_box.h"

#include "resources/palette.h"

#include <QPainter>

ReadoutBox::ReadoutBox(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ReadoutBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), resources::palette::readoutFace);
    painter.setPen(resources::palette::border);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

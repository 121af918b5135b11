// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/readout_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

ReadoutText::ReadoutText(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ReadoutText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

const QStaticText &ReadoutText::laidOut(const QString &text)
{
    if (const auto known = m_layouts.constFind(text); known != m_layouts.cend())
        return *known;
    if (m_layouts.size() >= maxRemembered)
        m_layouts.clear();
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font());
    return *m_layouts.insert(text, layout);
}

void ReadoutText::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(font());
    const qreal top = (height() - (metrics.ascent() + metrics.descent())) / 2;
    painter.drawStaticText(QPointF(0, top), laidOut(m_text));
}

void ReadoutText::changeEvent(QEvent *event)
{
    // Layouts belong to the font they were made in.
    if (event->type() == QEvent::FontChange)
        m_layouts.clear();
    QWidget::changeEvent(event);
}

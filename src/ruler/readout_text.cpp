// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/readout_text.h"

#include "desktop/fonts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

// Paints one line of text, with the layout work put off until painting. Setting a text only
// schedules a repaint, which looks the layout up by text and makes it on a miss. A resize leaves
// old entries in place to be refitted when next drawn, while a font change drops them all.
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

const ReadoutText::Layout &ReadoutText::laidOut(const QString &text)
{
    // A blank column stays after the text, as a label one pixel wider than it has.
    const int room = width() - 1;
    if (const auto known = m_layouts.constFind(text);
        known != m_layouts.cend() && known->room == room)
        return *known;
    if (m_layouts.size() >= maxRemembered)
        m_layouts.clear();
    Layout layout { QStaticText(text), narrowedToFit(font(), text, room), 0, room };
    const QFontMetricsF metrics(layout.font);
    layout.textHeight = metrics.ascent() + metrics.descent();
    layout.text.setTextFormat(Qt::PlainText);
    layout.text.prepare(QTransform(), layout.font);
    // Replaces an entry fitted to another width; the reference holds only until the hash next
    // changes.
    return *m_layouts.insert(text, layout);
}

void ReadoutText::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty())
        return;
    const Layout &layout = laidOut(m_text);
    QPainter painter(this);
    // Must be the font the text was prepared with, or Qt lays it out again.
    painter.setFont(layout.font);
    painter.setPen(palette().color(QPalette::WindowText));
    // The point is the text's top left, not its baseline: height 20 and text height 14 give y = 3.
    painter.drawStaticText(QPointF(0, (height() - layout.textHeight) / 2), layout.text);
}

void ReadoutText::changeEvent(QEvent *event)
{
    // Layouts belong to the font they were made in.
    if (event->type() == QEvent::FontChange)
        m_layouts.clear();
    QWidget::changeEvent(event);
}

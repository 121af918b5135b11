// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/pitched_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Spaces lines by the given pitch instead of the font's own line height. textWidth and paintEvent
// split and measure the text alike, so a caller can size the widget from the first before the
// second draws; lines are not wrapped.
PitchedText::PitchedText(
    const QString &text, const QFont &font, int pitch, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_pitch(pitch)
    , m_alignment(alignment)
{
    setFont(font);
}

int PitchedText::textWidth() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &line : m_text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void PitchedText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    const QStringList lines = m_text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines[i]);
        const int x = m_alignment & Qt::AlignRight ? this->width() - width : 0;
        // The point is the baseline, hence the ascent: at a pitch of 13 the third line has its top
        // at 26.
        painter.drawText(QPoint(x, int(i) * m_pitch + metrics.ascent()), lines[i]);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

// Widths of short texts in one font, remembered. The read-out shows the same few hundred
// numbers again and again while the pointer moves, and measuring one means shaping it.
class TextWidths
{
public:
    // More distinct texts than a screen has positions start the memory afresh.
    static constexpr qsizetype maxRemembered = 4096;

    explicit TextWidths(const QFont &font);

    const QFont &font() const { return m_font; }
    int width(const QString &text);

private:
    QFont m_font;
    QFontMetrics m_metrics;
    QHash<QString, int> m_widths;
};

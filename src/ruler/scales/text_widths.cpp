// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/scales/text_widths.h"

// Measures each text once and answers repeats from a hash keyed by the text.
TextWidths::TextWidths(const QFont &font)
    : m_font(font)
    , m_metrics(font)
{ }

int TextWidths::width(const QString &text)
{
    if (const auto known = m_widths.constFind(text); known != m_widths.cend())
        return *known;
    // Emptied whole before another entry would take it past 4096.
    if (m_widths.size() >= maxRemembered)
        m_widths.clear();
    const int measured = m_metrics.horizontalAdvance(text);
    m_widths.insert(text, measured);
    return measured;
}

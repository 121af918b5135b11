// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/fonts.h"
#include "resources/palette.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

// How the interactive tick should look, drawn independently of the widgets that show it:
// what tests compare the screen, or a window, with.
namespace readout {

inline constexpr QColor tickLineColor(0x7F, 0x7F, 0x66);
inline constexpr QColor face(0xFF, 0xFF, 0xB2);

// The read-out's text in a box of `size`: the label font, left-aligned and centred across,
// narrowed to leave the box's last column blank where it is wider.
inline QImage expectedText(QSize size, const QString &text)
{
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(face);
    QPainter painter(&expected);
    painter.setFont(narrowedToFit(systemFont(9), text, size.width() - 1));
    painter.setPen(resources::palette::text);
    painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return expected;
}

} // namespace readout

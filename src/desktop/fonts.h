// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The program's two faces at an exact pixel size, so that texts fill the same pixel boxes
// on every desktop. Both fall back to the application's default family where the DejaVu
// fonts are not installed.
QFont systemFont(int pixelSize);
QFont monacoFont(int pixelSize);

// The font, unstretched, or narrowed just enough that the text's advance fits in `room`
// pixels: where the condensed face is installed it is chosen, else the glyphs are squeezed.
QFont narrowedToFit(QFont font, const QString &text, int room);

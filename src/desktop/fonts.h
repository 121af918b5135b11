// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The program's two faces at an exact pixel size, so that texts fill the same pixel boxes
// on every desktop. Both fall back to the application's default family where the DejaVu
// fonts are not installed.
QFont systemFont(int pixelSize);
QFont monacoFont(int pixelSize);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QImage;

namespace resources {

// Draws the application icon over the whole of a square image, in its device pixels.
void drawAppIcon(QImage &image);

} // namespace resources

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

namespace resources {

class Canvas;

enum class CloseButtonState { Normal, Over, Down, Deactivated };

// The pictures of the ruler's small controls, drawn on the ruler face in a grid of logical
// pixels: the close button (11 x 12), the resize grip (14 x 16 along a horizontal ruler,
// 16 x 14 along a vertical one) and the grouping lock (9 x 11).
void drawCloseButton(Canvas &canvas, CloseButtonState state);
void drawResizeGrip(Canvas &canvas, Qt::Orientation orientation);
void drawLock(Canvas &canvas, bool locked);

} // namespace resources

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QStringView>

namespace resources {

// The application's named cursors, the desktop theme's own shapes: "CursorHand" (open hand),
// "CursorHandDown" (closed hand), "CursorCrossHair" (cross) and "CursorWebHand" (pointing
// hand, over links). An unknown name gives the standard arrow.
QCursor cursor(QStringView name);

} // namespace resources

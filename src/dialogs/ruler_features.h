// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

class QScreen;

// The picture "rulerfeatures" of the help window: a real horizontal ruler, with its close
// button, unit label, lock, resize handle and interactive tick, rendered into an image on a
// transparent ground. Drawn at the device pixel ratio of `screen` (the primary screen when
// null), so that it is as crisp as the rulers themselves.
namespace rulerfeatures {

inline constexpr QSize pictureSize { 447, 97 };
// Where the ruler lies in the picture, its length, and where its tick mark stands: the
// places the help texts' lines point at.
inline constexpr QPoint rulerAt { 12, 12 };
inline constexpr int rulerLength = 410;
inline constexpr int tickAt = 289;

QImage render(QScreen *screen = nullptr);

} // namespace rulerfeatures

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringView>

namespace resources {

// The application's named pictures, drawn in code at the requested device pixel ratio:
// the close button states "imgclosebutton", "imgclosebuttonover", "imgclosebuttondown" and
// "imgclosebuttondeactivated", the resize grips "hResize" and "vResize", the grouping locks
// "locklocked" and "lockunlocked", and the about page's icon "abouticon3".
//
// The image is Format_ARGB32_Premultiplied with its device pixel ratio set and a device
// size of the logical size times the ratio, rounded. The pictures of the ruler's controls
// are opaque, painted on the ruler face. Each (name, ratio) is drawn once and then shared.
// An unknown name or a ratio that is not positive gives a null image.
QImage picture(QStringView name, qreal devicePixelRatio = 1.0);

// The logical size of a named picture, the size of the control that shows it; an invalid
// size for an unknown name.
QSize pictureSize(QStringView name);

// The application icon as a square image of sizePx device pixels, transparent around the
// artwork; a null image for a size that is not positive.
QImage appIcon(int sizePx);

// The same icon as an SVG document, to be installed as the scalable icon.
QByteArray appIconSvg();

} // namespace resources

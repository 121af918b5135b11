// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/pref_keys.h"

#include <QList>
#include <QRect>
#include <QSize>

class EasyPrefs;

// The screens' areas on the desktop, the primary screen's first.
QList<QRect> screenAreas();
// Those bounds where placeOnScreens puts them among the screens present.
QRect placeOnScreens(const QRect &bounds);
// placeToMoveFrom among the screens present, less their panels.
QRect placeToMoveFrom(const QRect &asked, const QRect &kept);

// Where a window of that size opens at a first start: the middle of the primary screen.
QRect firstPlace(QSize size);
// The place saved under that key, or `first` when none is saved, at a size within `smallest`
// and `largest`, moved onto a screen that still exists.
QRect savedPlace(
    const EasyPrefs &prefs, BoundsKey key, const QRect &first, QSize smallest, QSize largest);
// The same for a window of one size, which opens at its first place when none is saved.
QRect savedPlace(const EasyPrefs &prefs, BoundsKey key, QSize size);

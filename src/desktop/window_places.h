// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/pref_keys.h"

#include <QRect>
#include <QSize>

class EasyPrefs;

// Where a window of that size opens at a first start: the middle of the primary screen.
QRect firstPlace(QSize size);
// The place saved under that key, moved onto a screen that still exists, or the first place
// when none is saved; at the given size, since these windows have one.
QRect savedPlace(const EasyPrefs &prefs, BoundsKey key, QSize size);

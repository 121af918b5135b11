// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

// Where a window with the saved `bounds` opens among the screens present, given as their
// areas on the desktop. A window that some screen shows, even in part, stays where it was,
// so that one the user pushed partly out of sight is still found there. One that no screen
// shows any more (its monitor is gone, or the desktop shrank) moves onto the screen nearest
// to its old place, as far as is needed to lie wholly on it, or from its top-left corner when
// it is larger than the screen.
QRect placeOnScreens(const QRect &bounds, const QList<QRect> &screens);

// Where a window's next move starts, given the place it last asked for and the place the
// window system keeps it at. That is the kept place (a window manager that stops a window at
// the screen's edge must not have the steps beyond it undone later), unless the screens show
// less of the window there than they would at the place asked for: openbox puts a window
// asked one pixel inside its limit at the limit again, so steps back onto the screen would
// never leave it.
QRect placeToMoveFrom(const QRect &asked, const QRect &kept, const QList<QRect> &screens);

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
// window system keeps it at, and the screens' areas that panels leave free. That is the kept
// place when it shows more of the window there: a window manager that stops a window at the
// screen's edge, or below a panel, must not have the steps beyond undone later. Otherwise
// the place asked for: openbox puts a window asked one pixel inside its limit back at the
// limit, so steps back onto the screen would never leave it, and the answer to an earlier
// move may arrive while the next one is due.
QRect placeToMoveFrom(const QRect &asked, const QRect &kept, const QList<QRect> &freeAreas);

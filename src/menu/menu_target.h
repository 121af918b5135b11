// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

class Menu;

// A window, or the application, that serves menu items. Menu asks the active window's target
// first and the application's second; it never reaches into a window in any other way.
class MenuTarget
{
public:
    virtual ~MenuTarget() = default;

    // Returns true to claim the command: the application's handler for the item then does not run.
    virtual bool handleMenu(QStringView item) = 0;
    // Enables the items this target serves; every other item stays as the menu left it.
    virtual void enableMenuItems(Menu &menu) = 0;
};

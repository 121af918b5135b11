// SPDX-License-Identifier: GPL-3.0-or-later
// The application's own menu commands: those that do not belong to the front window.

#include "app/app.h"

#include "dialogs/tips_window.h"
#include "dialogs/unit_converter.h"
#include "menu/menu.h"
#include "ruler/ruler.h"

bool App::handleMenu(QStringView item)
{
    if (item == MenuItem::RulerHorizontal)
        showWindow(*hRuler());
    else if (item == MenuItem::RulerVertical)
        showWindow(*vRuler());
    else if (item == MenuItem::OptionsGroupRulers)
        GroupRulers();
    else if (item == MenuItem::OptionsShowMousePosition)
        ToggleMousePosition();
    else if (item == MenuItem::FileQuit)
        quit();
    else if (item == MenuItem::EditCopy)
        copyMeasurement();
    else if (item == MenuItem::UnitsUnitConverter)
        showUnitConverter();
    else if (item == MenuItem::OptionsRulersOnTop || item == MenuItem::OptionsDevicePixels)
        toggleScreenOption(item);
    else if (item == MenuItem::OptionsMeasureMode)
        toggleMeasureMode();
    else if (item == MenuItem::RulerResetPlaces)
        resetPlaces();
    else
        handleDialogMenu(item);
    return false;
}

void App::enableMenuItems(Menu &menu)
{
    for (QStringView item :
        { MenuItem::RulerHorizontal, MenuItem::RulerVertical, MenuItem::RulerResetPlaces,
            MenuItem::UnitsUnitConverter, MenuItem::OptionsShowMousePosition,
            MenuItem::OptionsGroupRulers, MenuItem::OptionsRulersOnTop,
            MenuItem::OptionsDevicePixels, MenuItem::OptionsMeasureMode })
        menu.setEnabled(item);
    enableDialogMenuItems(menu);
}

void App::resetPlaces()
{
    // Made if need be, so that a window opened later does not come back to its saved place.
    tipsWindow()->returnToFirstPlace();
    unitConverter()->returnToFirstPlace();
    m_rulers->returnToFirstPlaces();
}

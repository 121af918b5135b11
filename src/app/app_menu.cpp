// The application's own menu commands: those that do not belong to the front window.

#include "app/app.h"

#include "menu/menu.h"
#include "ruler/ruler.h"

bool App::handleMenu(QStringView item)
{
    if (item == u"RulerHorizontal")
        showWindow(*hRuler());
    else if (item == u"RulerVertical")
        showWindow(*vRuler());
    else if (item == u"OptionsGroupRulers")
        GroupRulers();
    else if (item == u"OptionsShowMousePosition")
        ToggleMousePosition();
    else if (item == u"FileQuit")
        quit();
    else if (item == u"EditCopy")
        copyMeasurement();
    else if (item == u"UnitsUnitConverter")
        showUnitConverter();
    else if (item == u"OptionsRulersOnTop" || item == u"OptionsDevicePixels")
        toggleScreenOption(item);
    else
        handleDialogMenu(item);
    return false;
}

void App::enableMenuItems(Menu &menu)
{
    for (QStringView item :
        { u"RulerHorizontal", u"RulerVertical", u"UnitsUnitConverter", u"OptionsShowMousePosition",
            u"OptionsGroupRulers", u"OptionsRulersOnTop", u"OptionsDevicePixels" })
        menu.setEnabled(item);
    enableDialogMenuItems(menu);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// What a ruler in front does with the keys typed to it and with the menu commands that
// concern one ruler. Keys go to the application's key commands and are never consumed.

#include "ruler/ruler.h"

#include "menu/menu.h"
#include "ruler/ruler_host.h"
#include "ruler/unit_table.h"

#include <QKeyEvent>

void Ruler::keyPressEvent(QKeyEvent *event)
{
    m_host.MoveRuler(*this, *event);
    event->ignore();
}

bool Ruler::handleMenu(QStringView item)
{
    if (item == m_design.menuItem) {
        m_host.hideWindow(*this);
        return true;
    }
    if (item == MenuItem::RulerClose) {
        m_host.hideWindow(*this);
        return false;
    }
    if (item == MenuItem::RulerChangeLength) {
        OpenSizeDialog();
        return false;
    }
    if (item == MenuItem::RulerTransparency) {
        m_host.openAlphaDialog(*this);
        return false;
    }
    if (item == MenuItem::OptionsAlignRulers) {
        // Both rulers, grouped or not.
        Q_EMIT alignRequested();
        return false;
    }
    for (std::size_t i = 0; i < unitTable.size(); ++i) {
        if (item == unitTable[i].menuItem) {
            use(int(i));
            return false;
        }
    }
    if (item == MenuItem::UnitsCycleUnits)
        CycleUnits();
    return false;
}

void Ruler::enableMenuItems(Menu &menu)
{
    // Copy Measurement is the application's command, available while a ruler is in front.
    for (QStringView item : { MenuItem::RulerClose, MenuItem::RulerTransparency,
             MenuItem::RulerChangeLength, MenuItem::EditCopy, MenuItem::OptionsAlignRulers,
             MenuItem::UnitsPixels, MenuItem::UnitsInches, MenuItem::UnitsPicas, MenuItem::UnitsCm,
             MenuItem::UnitsCycleUnits })
        menu.setEnabled(item);
}

void Ruler::OpenSizeDialog()
{
    m_host.openSizeDialog(*this, length() + 1.0, m_units);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu/menu_items.h"
#include "units/units.h"

#include <QtGlobal>

#include <array>

// The four units in the order of the Units menu and of a ruler's cycle.
struct UnitRow
{
    QLatin1StringView name; // also the stored value of a ruler's unit
    QStringView menuItem;
    const char *label; // the ruler's unit label; null: the ruler's own word for centimetres
};

inline constexpr std::array<UnitRow, 4> unitTable { {
    { units::Pixels, MenuItem::UnitsPixels, QT_TRANSLATE_NOOP("Ruler", "Pixels") },
    { units::Inches, MenuItem::UnitsInches, QT_TRANSLATE_NOOP("Ruler", "Inches") },
    { units::Picas, MenuItem::UnitsPicas, QT_TRANSLATE_NOOP("Ruler", "Picas") },
    { units::Cm, MenuItem::UnitsCm, nullptr },
} };

// The unit's row in the table, -1 for a name that is no unit.
constexpr int unitIndex(QStringView name)
{
    for (std::size_t i = 0; i < unitTable.size(); ++i) {
        if (name == unitTable[i].name)
            return int(i);
    }
    return -1;
}

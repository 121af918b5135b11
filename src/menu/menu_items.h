// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// The names of the menu items, each the objectName of its QAction. Everything that serves,
// enables or checks an item names it through these, so the compiler catches a misspelling.
namespace MenuItem {

// Each view points at a UTF-16 literal that lives as long as the program, so a name can be stored
// or passed on without copying its text. Being inline, a name is one object however many sources
// include the header.
inline constexpr QStringView RulerHorizontal = u"RulerHorizontal";
inline constexpr QStringView RulerVertical = u"RulerVertical";
inline constexpr QStringView RulerTransparency = u"RulerTransparency";
inline constexpr QStringView RulerChangeLength = u"RulerChangeLength";
inline constexpr QStringView RulerResetPlaces = u"RulerResetPlaces";
inline constexpr QStringView RulerClose = u"RulerClose";
inline constexpr QStringView FileQuit = u"FileQuit";

// The compiler checks only the constant's identifier, not the text in quotes. The text must stay
// equal to the objectName of the QAction, or Menu::item() finds nothing under that name.
inline constexpr QStringView EditUndo = u"EditUndo";
inline constexpr QStringView EditCut = u"EditCut";
inline constexpr QStringView EditCopy = u"EditCopy";
inline constexpr QStringView EditPaste = u"EditPaste";
inline constexpr QStringView EditClear = u"EditClear";

inline constexpr QStringView UnitsPixels = u"UnitsPixels";
inline constexpr QStringView UnitsInches = u"UnitsInches";
inline constexpr QStringView UnitsPicas = u"UnitsPicas";
inline constexpr QStringView UnitsCm = u"UnitsCm";
inline constexpr QStringView UnitsCycleUnits = u"UnitsCycleUnits";
inline constexpr QStringView UnitsSettings = u"UnitsSettings";
inline constexpr QStringView UnitsUnitConverter = u"UnitsUnitConverter";

inline constexpr QStringView OptionsShowMousePosition = u"OptionsShowMousePosition";
inline constexpr QStringView OptionsGroupRulers = u"OptionsGroupRulers";
inline constexpr QStringView OptionsAlignRulers = u"OptionsAlignRulers";
inline constexpr QStringView OptionsRulersOnTop = u"OptionsRulersOnTop";
inline constexpr QStringView OptionsDevicePixels = u"OptionsDevicePixels";
inline constexpr QStringView OptionsMeasureMode = u"OptionsMeasureMode";

inline constexpr QStringView HelpTips = u"HelpTips";
// A prefix does not tell which block a name stands in: this one follows HelpTips, and FileQuit
// closes the Ruler names. Compare whole names, not prefixes.
inline constexpr QStringView AppleAbout = u"AppleAbout";

} // namespace MenuItem

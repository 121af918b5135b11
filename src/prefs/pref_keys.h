// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units/units.h"

#include <QAnyStringView>
#include <QStringView>

// A setting of the preference file: its name, the type of its value and the value it has
// while the file does not hold it, each written once, in the table below.
template <typename T> struct PrefKey
{
    QStringView name;
    T fallback;
};

// A window's bounds, "left,top,width,height". They have no fallback of their own: a window
// not saved yet stays where it was made.
struct BoundsKey
{
    QStringView name;
};

namespace prefkeys {

// Written by every save: the file then counts as a first start's no longer.
inline constexpr PrefKey<bool> PrefsExist { u"PrefsExist", false };
inline constexpr PrefKey<QAnyStringView> AppVersion { u"AppVersion", {} };

inline constexpr PrefKey<bool> ShowMousePosition { u"ShowMousePosition", true };
inline constexpr PrefKey<bool> GroupRulers { u"GroupRulers", true };
// Both are off by default: a ruler that covers every other window, or reads twice the
// numbers the windows are placed in, is not what a first start should show.
inline constexpr PrefKey<bool> RulersOnTop { u"RulersOnTop", false };
inline constexpr PrefKey<bool> DevicePixels { u"DevicePixels", false };

// Each ruler's bounds are stored under its window title, which also names the front ruler.
// The horizontal ruler's title is spelt twice: GCC with UBSan cannot take the length of a
// named array in a constant expression, and Qt 6.4 makes no constant QAnyStringView of a view.
inline constexpr BoundsKey HRuler { u"hRuler" };
inline constexpr BoundsKey VRuler { u"vRuler" };
// Each ruler's bounds in the window system's device pixels, where it may stand between Qt's
// logical pixels (aligned at the pointer on a scaled screen).
inline constexpr BoundsKey HRulerOnDevice { u"hRulerDeviceBounds" };
inline constexpr BoundsKey VRulerOnDevice { u"vRulerDeviceBounds" };
inline constexpr PrefKey<QAnyStringView> FrontMost { u"frontmost", u"hRuler" };
inline constexpr PrefKey<int> HAlpha { u"hAlpha", 90 };
inline constexpr PrefKey<int> VAlpha { u"vAlpha", 90 };
inline constexpr PrefKey<QAnyStringView> HUnits { u"hUnits", units::Pixels };
inline constexpr PrefKey<QAnyStringView> VUnits { u"vUnits", units::Pixels };
inline constexpr PrefKey<bool> HRulerVisible { u"hRulerVisible", true };
inline constexpr PrefKey<bool> VRulerVisible { u"vRulerVisible", true };

// The pixels per inch in use, and the conversion settings' choice that gives it.
inline constexpr PrefKey<double> Ppi { u"ppi", units::defaultPpi };
inline constexpr PrefKey<QAnyStringView> PpiChoice { u"ppiRadio", u"ppiRadioDefault" };
inline constexpr PrefKey<double> CustomPpi { u"customPPI", 96 };
inline constexpr PrefKey<double> ScreenInches { u"screenInches", 17 };

// How far a colour may stray from the one measure mode starts on and still count as it.
inline constexpr PrefKey<int> EdgeTolerance { u"EdgeTolerance", 30 };

inline constexpr BoundsKey TipsWindow { u"TipsWindow" };
inline constexpr BoundsKey UnitConverter { u"UnitConverter" };

} // namespace prefkeys

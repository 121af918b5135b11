// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class EasyPrefs;
class QScreen;

// What the conversion settings change in the application: the settings, and the pixels per
// inch every physical unit is derived from. Setting it changes no picture: RefreshRulers
// redraws the rulers' physical scales afterwards.
class ConversionHost
{
public:
    virtual ~ConversionHost() = default;

    virtual EasyPrefs &prefs() = 0;
    virtual double ppi() const = 0;
    virtual void setPpi(double ppi) = 0;
    virtual void RefreshRulers() = 0;
    // The monitor of the ruler in front, whose pixels per inch the settings speak of; none
    // is the primary one.
    virtual const QScreen *screenInUse() const = 0;
};

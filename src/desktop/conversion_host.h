// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class EasyPrefs;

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
};

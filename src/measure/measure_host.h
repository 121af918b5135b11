// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure/measurement_text.h"

#include <QPoint>

#include <optional>

class EasyPrefs;
class QScreen;

namespace measure {

// What measure mode needs from the application: the rulers' units, and our other windows
// out of the frame and back above the overlays.
class MeasureHost
{
public:
    virtual ~MeasureHost() = default;

    virtual EasyPrefs &prefs() = 0;
    // The unit and rules measurements on that screen are written in: the front ruler's.
    virtual MeasureUnits measureUnits(const QScreen &screen) const = 0;
    // The pointer's device pixel on the whole desktop where the window system tells it
    // exactly; nothing where only Qt's event positions, rounded to logical pixels, are known.
    virtual std::optional<QPoint> pointerInDevicePixels() = 0;
    // Unmaps our visible windows so that the frame does not show them; whether there were any.
    virtual bool hideWindowsForCapture() = 0;
    // Brings them back above the overlays, where they stay usable.
    virtual void showWindowsOverOverlays() = 0;
    // The mode ended: our windows as they were before it.
    virtual void measureModeEnded() = 0;

protected:
    MeasureHost() = default;
};

} // namespace measure

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Menu;
class Platform;

// What the polling timer needs from the application.
class TrackingHost
{
public:
    virtual ~TrackingHost() = default;

    virtual Platform &platform() = 0;
    virtual Menu &menu() = 0;

    // Asks who holds the keyboard focus and turns the application active or inactive.
    virtual void updateActivation() = 0;
    virtual bool activated() const = 0;
    virtual bool keyListening() const = 0;

    virtual void setShowMousePosition(bool show) = 0;
    virtual void setCrossHairCursor(bool crossHair) = 0;
    // Ctrl+/: the help window, on its features page if it showed the about page.
    virtual void showHelp() = 0;
};

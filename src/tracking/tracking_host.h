#pragma once

#include <QString>

class Menu;
class Platform;
class QWidget;
class Ruler;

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

    virtual Ruler *hRuler() = 0;
    virtual Ruler *vRuler() = 0;
    virtual Ruler *FrontMost() const = 0;
    virtual Ruler *LastRuler() const = 0;
    virtual bool Tabbed() const = 0;

    virtual void setShowMousePosition(bool show) = 0;
    virtual void setCrossHairCursor(bool crossHair) = 0;
    virtual void showWindow(QWidget &window) = 0;
    virtual void hideWindow(QWidget &window) = 0;
    virtual void ToggleTab() = 0;
    // Ctrl+/: the help window, on its features page if it showed the about page.
    virtual void showHelp() = 0;
};

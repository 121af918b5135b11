// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class EasyPrefs;
class Menu;
class Platform;
class QKeyEvent;
class QScreen;
class QWidget;
class Ruler;

// What a ruler needs from the application: shared state and a few commands. The
// application implements it; tests use a fake.
class RulerHost
{
public:
    virtual ~RulerHost() = default;

    virtual EasyPrefs &prefs() = 0;
    virtual Menu &menu() = 0;
    // Where the pointer and the windows are, in device pixels.
    virtual Platform &platform() = 0;
    // The pixels per inch the physical units use on that screen.
    virtual double ppiOn(const QScreen *screen) const = 0;

    // True while the pointer is neither over a ruler nor in the menu-bar band.
    virtual bool showMousePosition() const = 0;
    virtual void setShowMousePosition(bool show) = 0;
    // True while a ruler is being resized with its handle.
    virtual bool resizing() const = 0;
    virtual void setResizing(bool on) = 0;
    // The application-wide cursor: the cross-hair, or none (each window's own cursor).
    virtual void setCrossHairCursor(bool crossHair) = 0;

    virtual void SetUnitsMenu(const QString &units) = 0;

    // "Show": make visible, bring to the front and activate. "Hide" keeps the keyboard
    // focus with the application.
    virtual void showWindow(QWidget &window) = 0;
    virtual void hideWindow(QWidget &window) = 0;

    virtual void GroupRulers() = 0;
    // A key typed to the ruler: arrows move it, letters and digits are commands.
    virtual void MoveRuler(Ruler &ruler, const QKeyEvent &event) = 0;
    // Brings the application forward with all its windows, the front ruler on top.
    virtual void ActivateApp() = 0;

    // The length dialog for that ruler, given its length plus one in pixels and its unit.
    virtual void openSizeDialog(Ruler &ruler, double rulerLength, const QString &units) = 0;
    // The transparency dialog, changing that ruler (both rulers while they are grouped).
    virtual void openAlphaDialog(Ruler &ruler) = 0;

    // Whether new rulers go on screen before their text is set in its font: the first font
    // loads the font database, which would hold back the windows' first appearance.
    virtual bool textAfterShow() const { return false; }
};

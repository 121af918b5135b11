// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/conversion_host.h"

class Menu;
class QKeyEvent;
class QUrl;
class QWidget;
class Ruler;

// What the dialogs need from the application: what the conversion settings change, the
// menu, the front ruler and a few commands. The application implements it; tests use a fake.
class DialogHost : public ConversionHost
{
public:
    virtual Menu &menu() = 0;

    // A window whose fields take the keys while it is the active window: the polling timer
    // then leaves the global keys alone. Told per window, so that it does not matter in which
    // order the window system activates one window and deactivates another.
    virtual void setTakesKeys(const QWidget &window, bool takes) = 0;

    // The ruler activated last, and the ruler key commands that act on it.
    virtual Ruler *FrontMost() const = 0;
    virtual void MoveRuler(Ruler &ruler, const QKeyEvent &event) = 0;
    // Groups the rulers or ungroups them; the check mark of Group Rulers tells which.
    virtual void GroupRulers() = 0;

    // The help window on that page, created when needed and brought to the front.
    virtual void showTipsPage(int page) = 0;

    // The application-wide cursor: saveCursor remembers it, restoreCursor brings back what
    // was remembered; setCrossHairCursor(false) shows each window's own cursor.
    virtual void saveCursor() = 0;
    virtual void restoreCursor() = 0;
    virtual void setCrossHairCursor(bool crossHair) = 0;

    // "Show": make visible, bring to the front and activate. "Hide" keeps the keyboard
    // focus with the application.
    virtual void showWindow(QWidget &window) = 0;
    virtual void hideWindow(QWidget &window) = 0;

    // Opens a web or mail address in the user's browser or mail program.
    virtual void ShowURL(const QUrl &url) = 0;
};

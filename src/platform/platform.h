// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/keyboard_snapshot.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <memory>

class QScreen;
class QWindow;
class WindowSystemEvents;

enum class FocusOwner { Ours, OtherProgram, Nobody };

// What the program needs from the window system that Qt does not give. One implementation
// is picked at start by create(); tests inject a fake.
class Platform
{
public:
    virtual ~Platform();

    // The keys down at this moment, whichever program has the focus.
    virtual KeyboardSnapshot keyboard() = 0;

    // Who holds the keyboard focus now. Nobody means the focus sits on no program's
    // window (the desktop, the window manager), which must not count as losing it.
    virtual FocusOwner focusOwner() = 0;

    // Hides the window (a widget's window: the widget hides). When it holds the focus, the
    // focus first moves to our topmost other visible window, else to an invisible one of
    // ours, so that the window manager cannot hand it to another program. A plain hide()
    // still works, but may do just that.
    virtual void hideKeepingFocus(QWindow *window) = 0;

    // Shows (if hidden), raises and activates the window. Once another client or the
    // invisible window set the focus, X ignores Qt's own activateWindow(), which carries an
    // older timestamp; so every Show of ours goes through here.
    virtual void bringToFront(QWindow *window) = 0;

    // Puts `window`, one the window manager leaves alone, directly below the lowest of
    // `above` that is on the screen, so that they show over it: a window manager stacks the
    // windows it manages below every such window. Nothing to do where windows are not
    // stacked that way.
    virtual void stackBelow(QWindow &, const QList<QWindow *> &) { }

    // Where the pointer is on the desktop, in device pixels, as the window system reports
    // it. QCursor::pos() gives logical pixels rounded to the nearest, so on a scaled screen
    // it cannot tell the device pixels of one logical pixel apart and puts half of them in
    // the next; devicepixels::toLogical() divides down without rounding.
    virtual QPoint pointerInDevicePixels() = 0;
    // The window's client area on the desktop in device pixels, as the window system has it.
    virtual QRect windowInDevicePixels(const QWindow &window) = 0;
    // Moves the window's top-left corner onto that device pixel of the desktop, where the
    // window system places windows in device pixels: Qt places them on whole logical pixels
    // only, so at 2x never on an odd device pixel. False where it cannot, and the window
    // stays where Qt put it. Qt's own geometry then holds the logical place nearest to it.
    virtual bool placeOnDevicePixel(QWindow &window, QPoint device);

    // Height of the band at the top of that screen (monitor) that a panel or menu bar covers.
    virtual int menuBarBandHeight(const QScreen &screen) const = 0;

    // What the window system announces as it happens; null where it announces nothing, and
    // the tracking must poll.
    virtual WindowSystemEvents *events() { return nullptr; }

    // The X11 implementation on Qt's xcb platform, the portable one elsewhere. Needs a
    // QGuiApplication, and must be destroyed before it.
    static std::unique_ptr<Platform> create();

protected:
    Platform() = default;
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    // The top inset of the screen's available geometry (a top panel), 0 without one; on
    // macOS the menu bar's 22 pixels.
    static int standardMenuBarBandHeight(const QScreen &screen);

    // From Qt's logical positions, where the window system tells nothing finer.
    static QPoint qtPointerInDevicePixels();
    static QRect qtWindowInDevicePixels(const QWindow &window);
};

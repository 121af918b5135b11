// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// What the window system announces as it happens, so that the tracking runs only when
// something changed instead of asking at a fixed rate. A platform that announces nothing
// has no such object, and the tracking polls.
class WindowSystemEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Keys pressed anywhere are announced only while this is on: while the application is
    // active, since only then do the global keys act.
    virtual void setKeysWanted(bool wanted) { m_keysWanted = wanted; }
    bool keysWanted() const { return m_keysWanted; }

    // While held, pointer motion and keys are gathered, and announced once when released:
    // the tracking holds them between its runs, so that a burst of motion wakes the program
    // once instead of at every event. Where holding saves nothing they come as they happen.
    virtual void setHeld(bool) { }

    // Where the window system looks at the pointer every periodMs by itself (a pointer warped
    // by a program raises no motion event) and announces each look, true: the tracking then
    // needs no slow check of its own.
    virtual bool watchPointer(int periodMs)
    {
        Q_UNUSED(periodMs);
        return false;
    }

Q_SIGNALS:
    // The pointer moved, over any window.
    void pointerMoved();
    // The window system looked at the pointer, as it does every period while it watches it.
    void pointerLooked();
    // The keyboard focus may have moved to or from one of our windows.
    void focusChanged();
    // A key went down or up, while keys are wanted.
    void keysChanged();
    // The panels or the screens changed, and with them the menu-bar bands.
    void screenChanged();

private:
    bool m_keysWanted = false;
};

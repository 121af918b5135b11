// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "platform/window_system_events.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <optional>

// A platform whose answers the test sets. Hiding and bringing to the front act on the
// window as the real ones do, so that widget tests see the effect, and are recorded.
class FakePlatform final : public Platform
{
public:
    KeyboardSnapshot keyboard() override { return keys; }
    FocusOwner focusOwner() override { return focus; }

    void hideKeepingFocus(QWindow *window) override
    {
        hidden.append(window);
        if (window)
            window->hide();
    }

    void bringToFront(QWindow *window) override
    {
        broughtToFront.append(window);
        if (!window)
            return;
        window->show();
        window->raise();
        window->requestActivate();
    }

    QPoint pointerInDevicePixels() override { return pointer.value_or(qtPointerInDevicePixels()); }
    QRect windowInDevicePixels(const QWindow &window) override
    {
        return qtWindowInDevicePixels(window);
    }

    int menuBarBandHeight(const QScreen &screen) const override
    {
        return bands.value(screen.name(), band);
    }

    WindowSystemEvents *events() override { return announces ? &announcements : nullptr; }

    KeyboardSnapshot keys;
    // The device pixel under the pointer, where it is not the one under QCursor::pos().
    std::optional<QPoint> pointer;
    FocusOwner focus = FocusOwner::Ours;
    int band = 0;
    QHash<QString, int> bands; // by screen name, where it is not `band`
    // Off: the tracking polls, as where the window system announces nothing.
    bool announces = false;
    WindowSystemEvents announcements;
    // Every call, in order; a window deleted since reads as null.
    QList<QPointer<QWindow>> hidden;
    QList<QPointer<QWindow>> broughtToFront;
};

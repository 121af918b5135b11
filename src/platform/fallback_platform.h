// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

// For window systems without a global keyboard state or focus query (Wayland, macOS,
// offscreen): it knows only what reaches our own windows.
class FallbackPlatform final : public QObject, public Platform
{
    Q_OBJECT

public:
    FallbackPlatform();
    ~FallbackPlatform() override;

    KeyboardSnapshot keyboard() override;
    FocusOwner focusOwner() override;
    void hideKeepingFocus(QWindow *window) override;
    void bringToFront(QWindow *window) override;
    QPoint pointerInDevicePixels() override { return qtPointerInDevicePixels(); }
    QRect windowInDevicePixels(const QWindow &window) override
    {
        return qtWindowInDevicePixels(window);
    }
    int menuBarBandHeight(const QScreen &screen) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rememberFocusWindow(QWindow *window);

    KeyboardSnapshot m_keys;
    QPointer<QWindow> m_lastFocusWindow;
};

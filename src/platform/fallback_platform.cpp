// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fallback_platform.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <optional>

namespace {

std::optional<PhysicalKey> physicalKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return PhysicalKey::Tab;
    case Qt::Key_H:
        return PhysicalKey::H;
    case Qt::Key_V:
        return PhysicalKey::V;
    case Qt::Key_Space:
        return PhysicalKey::Space;
    case Qt::Key_Slash:
        return PhysicalKey::Slash;
    case Qt::Key_Control:
        return PhysicalKey::Control;
    case Qt::Key_Shift:
        return PhysicalKey::Shift;
    case Qt::Key_Alt:
        return PhysicalKey::Alt;
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return PhysicalKey::OtherModifier;
    case Qt::Key_Left:
        return PhysicalKey::Left;
    case Qt::Key_Right:
        return PhysicalKey::Right;
    case Qt::Key_Up:
        return PhysicalKey::Up;
    case Qt::Key_Down:
        return PhysicalKey::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

FallbackPlatform::FallbackPlatform()
{
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
        &FallbackPlatform::rememberFocusWindow);
    rememberFocusWindow(QGuiApplication::focusWindow());
}

FallbackPlatform::~FallbackPlatform()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

KeyboardSnapshot FallbackPlatform::keyboard()
{
    return m_keys;
}

FocusOwner FallbackPlatform::focusOwner()
{
    // Some platforms (offscreen) leave the focus on a window that was hidden.
    if (const QWindow *focus = QGuiApplication::focusWindow(); focus && focus->isVisible())
        return FocusOwner::Ours;
    // Our window that had the focus is still on screen, so something else took it; had
    // it been hidden or closed, the focus went nowhere in particular.
    if (m_lastFocusWindow && m_lastFocusWindow->isVisible())
        return FocusOwner::OtherProgram;
    return FocusOwner::Nobody;
}

void FallbackPlatform::hideKeepingFocus(QWindow *window)
{
    if (window)
        window->hide();
}

void FallbackPlatform::bringToFront(QWindow *window)
{
    if (!window)
        return;
    if (!window->isVisible())
        window->show();
    window->raise();
    window->requestActivate();
}

int FallbackPlatform::menuBarBandHeight(const QScreen &screen) const
{
    return standardMenuBarBandHeight(screen);
}

bool FallbackPlatform::eventFilter(QObject *watched, QEvent *event)
{
    // Keys released while another program has the focus never reach us; forget them rather
    // than report them held for ever.
    if (event->type() == QEvent::ApplicationStateChange
        && static_cast<QApplicationStateChangeEvent *>(event)->applicationState()
            != Qt::ApplicationActive)
        m_keys = {};
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (!keyEvent->isAutoRepeat()) {
            if (const auto key = physicalKeyOf(keyEvent->key()))
                m_keys.setDown(*key, press);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FallbackPlatform::rememberFocusWindow(QWindow *window)
{
    if (window)
        m_lastFocusWindow = window;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Measure mode from the application's side: the unit it writes in, and our windows out of
// its frame and back above its overlays.

#include "app/app.h"

#include "measure/measure_mode.h"
#include "measure/measure_overlay.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "ruler/ruler.h"
#include "units/units.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QWindow>

namespace {

// A window manager frames the windows shown again in its own time, and stacks each frame
// below the overlays: they go below our windows again every so often, until it surely has.
constexpr int overlayStackingMs = 50;
constexpr int overlayStackingRounds = 40;

} // namespace

void App::toggleMeasureMode()
{
    if (!m_measure)
        m_measure = std::make_unique<measure::MeasureMode>(*this, nullptr);
    m_measure->toggle();
}

measure::MeasureUnits App::measureUnits(const QScreen &screen) const
{
    const Ruler *front = m_rulers->FrontMost() ? m_rulers->FrontMost() : m_rulers->LastRuler();
    return { front ? front->units() : QString(units::Pixels), ppiOn(&screen),
        screen.devicePixelRatio(), m_menu->isChecked(MenuItem::OptionsDevicePixels) };
}

std::optional<QPoint> App::pointerInDevicePixels()
{
    return m_platform->pointerInDevicePixels();
}

bool App::hideWindowsForCapture()
{
    m_hiddenForMeasure.clear();
    m_activeBeforeMeasure = QApplication::activeWindow();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A menu that chose the command is on its way out and never comes back.
        if (window->isVisible() && !qobject_cast<QMenu *>(window))
            m_hiddenForMeasure.append(window);
    }
    for (const QPointer<QWidget> &window : std::as_const(m_hiddenForMeasure))
        hideWindow(*window);
    return !m_hiddenForMeasure.isEmpty();
}

void App::showWindowsOverOverlays()
{
    showHiddenForMeasure();
    m_overlayStackingRounds = 0;
    stackOverlaysBelowOurWindows();
    m_overlayStacking.start(overlayStackingMs);
}

void App::stackOverlaysBelowOurWindows()
{
    const QList<measure::MeasureOverlay *> overlays
        = m_measure ? m_measure->overlays() : QList<measure::MeasureOverlay *>();
    QList<QWindow *> ours;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle()
            && !qobject_cast<measure::MeasureOverlay *>(window))
            ours.append(window->windowHandle());
    }
    for (measure::MeasureOverlay *overlay : overlays) {
        if (QWindow *handle = overlay->windowHandle())
            m_platform->stackBelow(*handle, ours);
    }
    if (overlays.isEmpty() || ++m_overlayStackingRounds >= overlayStackingRounds)
        m_overlayStacking.stop();
}

void App::measureModeEnded()
{
    m_overlayStacking.stop();
    // Ended before its frames arrived: the windows it took away come back all the same.
    showHiddenForMeasure();
    // Hiding moved the focus away from the window that had it; keys go there again.
    if (m_activeBeforeMeasure && m_activeBeforeMeasure->isVisible())
        m_platform->bringToFront(m_activeBeforeMeasure->windowHandle());
    m_activeBeforeMeasure.clear();
}

void App::showHiddenForMeasure()
{
    for (const QPointer<QWidget> &window : std::as_const(m_hiddenForMeasure)) {
        if (window) {
            window->show();
            window->raise();
        }
    }
    m_hiddenForMeasure.clear();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measure_mode.h"

#include "measure/measure_host.h"
#include "measure/measure_overlay.h"
#include "platform/device_pixels.h"
#include "prefs/easy_prefs.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace measure {

// Drives the mode through Off, Capturing and On. A start asks the host to hide its windows, may
// wait for a repaint, then requests a frame of each screen; the delivery builds one overlay per
// frame and gives one of them the keyboard. Tool and tolerance live here and overlays read them
// back through their reference to the mode, so a change has to be followed by a refresh. Stopping
// retires the overlays and makes any delivery still under way stale. The stored tolerance is
// clamped as it is read, and a null capture is replaced by ScreenCapture::create().
MeasureMode::MeasureMode(MeasureHost &host, std::unique_ptr<ScreenCapture> capture, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_capture(capture ? std::move(capture) : ScreenCapture::create())
    , m_tolerance(std::clamp(host.prefs().get(prefkeys::EdgeTolerance), 0, maxTolerance))
{
    m_repaintWait.setSingleShot(true);
    m_repaintWait.setInterval(repaintMs);
    connect(&m_repaintWait, &QTimer::timeout, this, &MeasureMode::captureScreens);
}

MeasureMode::~MeasureMode()
{
    // The overlays have no parent widget and refer back to this mode, so they must not outlive it.
    // One already gone reads as null, and deleting null does nothing.
    for (const QPointer<MeasureOverlay> &overlay : m_overlays)
        delete overlay.data();
}

void MeasureMode::toggle()
{
    if (isOn())
        stop();
    else
        start();
}

void MeasureMode::start()
{
    if (isOn())
        return;
    // Set before the capture is asked for: a delivery made inside that call would be dropped if
    // the state were still Off.
    m_state = State::Capturing;
    if (m_host.hideWindowsForCapture())
        m_repaintWait.start();
    else
        captureScreens();
}

void MeasureMode::captureScreens()
{
    // With start, stop, start, the first capture holds 1, the stop moves the count to 2 and the
    // second capture holds 3. A late delivery carrying 1 is then ignored although the state is
    // Capturing again.
    const unsigned attempt = ++m_attempt;
    m_capture->capture(QGuiApplication::screens(), [this, attempt](std::vector<Frame> frames) {
        if (attempt == m_attempt && m_state == State::Capturing)
            showFrames(std::move(frames));
    });
}

void MeasureMode::showFrames(std::vector<Frame> frames)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *pointed = pointedScreen();
    // Frames and screens are paired by position, and the screen list is read anew after the
    // capture, so the shorter of the two sets the limit.
    for (std::size_t i = 0; i < frames.size() && i < std::size_t(screens.size()); ++i) {
        auto *overlay = new MeasureOverlay(*this, std::move(frames[i]), screens[int(i)]);
        overlay->showToolBar(screens[int(i)] == pointed || (!pointed && i == 0));
        overlay->show();
        m_overlays.emplace_back(overlay);
    }
    m_state = State::On;
    m_host.showWindowsOverOverlays();
    // The keyboard stays with the mode whichever window the window manager focuses, and
    // asking it to activate an overlay would raise it above our windows again.
    for (const QPointer<MeasureOverlay> &overlay : m_overlays) {
        if (overlay && (overlay->measuredScreen() == pointed || m_overlays.size() == 1))
            overlay->holdKeyboard();
    }
    Q_EMIT shown();
}

void MeasureMode::stop()
{
    if (!isOn())
        return;
    // Without this, a stop during the repaint wait would still let the timer begin a capture.
    m_repaintWait.stop();
    ++m_attempt;
    m_state = State::Off;
    // An overlay may be the one whose event ends the mode: it goes once that returns.
    for (const QPointer<MeasureOverlay> &overlay : m_overlays) {
        if (overlay) {
            // Deletion comes only later, so the keyboard and its retry timer are let go now.
            overlay->releaseKeyboardHold();
            overlay->hide();
            overlay->deleteLater();
        }
    }
    // The list is empty and the state Off before anyone is told, so a handler that asks for
    // overlays() finds none and may start the mode again.
    m_overlays.clear();
    m_host.measureModeEnded();
    Q_EMIT ended();
}

void MeasureMode::setTool(Tool tool)
{
    if (tool == m_tool)
        return;
    m_tool = tool;
    refreshOverlays();
}

void MeasureMode::stepTolerance(int steps)
{
    // A step down from 3 gives -2 and is held at 0. At a limit the value stays the same, and
    // neither the preference nor the overlays are touched.
    const int tolerance = std::clamp(m_tolerance + steps * toleranceStep, 0, maxTolerance);
    if (tolerance == m_tolerance)
        return;
    m_tolerance = tolerance;
    m_host.prefs().set(prefkeys::EdgeTolerance, tolerance);
    refreshOverlays();
}

MeasureUnits MeasureMode::units(const QScreen &screen) const
{
    return m_host.measureUnits(screen);
}

QScreen *MeasureMode::pointedScreen() const
{
    // QCursor::pos() rounds: on the last device column of a 2x monitor it names the next one.
    if (const std::optional<QPoint> device = pointerInDevicePixels())
        return devicepixels::screenAt(*device);
    return QGuiApplication::screenAt(QCursor::pos());
}

std::optional<QPoint> MeasureMode::pointerInDevicePixels() const
{
    return m_host.pointerInDevicePixels();
}

QList<MeasureOverlay *> MeasureMode::overlays() const
{
    QList<MeasureOverlay *> shown;
    for (const QPointer<MeasureOverlay> &overlay : m_overlays) {
        if (overlay)
            shown.append(overlay.data());
    }
    return shown;
}

void MeasureMode::pointerEntered(MeasureOverlay &entered)
{
    for (const QPointer<MeasureOverlay> &overlay : m_overlays) {
        if (overlay)
            overlay->showToolBar(overlay == &entered);
    }
}

void MeasureMode::refreshOverlays()
{
    for (const QPointer<MeasureOverlay> &overlay : m_overlays) {
        if (overlay)
            overlay->refresh();
    }
}

} // namespace measure

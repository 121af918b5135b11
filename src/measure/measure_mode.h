// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure/measurement.h"
#include "measure/screen_capture.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class QScreen;

namespace measure {

class MeasureHost;
class MeasureOverlay;

// Measure mode: a frame of every monitor taken once, shown frozen in one overlay per
// monitor, where the tools measure what it shows by its edges. Ends with every overlay and
// frame gone.
class MeasureMode final : public QObject
{
    Q_OBJECT

public:
    // A wheel step's change of the edge tolerance.
    static constexpr int toleranceStep = 5;
    // How long the programs under our hidden windows get to repaint before the capture.
    static constexpr int repaintMs = 25;

    MeasureMode(
        MeasureHost &host, std::unique_ptr<ScreenCapture> capture, QObject *parent = nullptr);
    ~MeasureMode() override;

    bool isOn() const { return m_state != State::Off; }
    // Starts the mode, or ends it when it is on: the one command that enters and leaves.
    void toggle();
    void start();
    void stop();

    Tool tool() const { return m_tool; }
    void setTool(Tool tool);
    int tolerance() const { return m_tolerance; }
    // Up or down by toleranceStep per step, within 0 to 255.
    void stepTolerance(int steps);
    MeasureUnits units(const QScreen &screen) const;
    std::optional<QPoint> pointerInDevicePixels() const;

    const ScreenCapture &capture() const { return *m_capture; }
    QList<MeasureOverlay *> overlays() const;

    // The pointer came onto that overlay's monitor: the tool bar follows it.
    void pointerEntered(MeasureOverlay &overlay);

Q_SIGNALS:
    // The overlays show their frames.
    void shown();
    void ended();

private:
    enum class State { Off, Capturing, On };

    void captureScreens();
    void showFrames(std::vector<Frame> frames);
    void refreshOverlays();
    // The monitor the pointer is on, where its tool bar and the keyboard go.
    QScreen *pointedScreen() const;

    MeasureHost &m_host;
    std::unique_ptr<ScreenCapture> m_capture;
    std::vector<QPointer<MeasureOverlay>> m_overlays;
    State m_state = State::Off;
    // Tells a late delivery from an earlier, ended start apart from the current one.
    unsigned m_attempt = 0;
    Tool m_tool = Tool::Spacing;
    int m_tolerance;
    QTimer m_repaintWait;
};

} // namespace measure

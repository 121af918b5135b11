// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure/measurement.h"
#include "measure/measurement_drawing.h"
#include "measure/screen_capture.h"

#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace measure {

class MeasureMode;
class ToolBar;

// One monitor covered by its frozen frame: the cross-hair, the current tool's lines and
// label, the measurements kept, and the tool bar while the pointer is on this monitor.
// Pixel positions are the frame's device pixels.
class MeasureOverlay final : public QWidget
{
    Q_OBJECT

public:
    MeasureOverlay(MeasureMode &mode, Frame frame, QScreen *screen);
    ~MeasureOverlay() override;

    const Frame &frame() const { return m_frame; }
    QScreen *measuredScreen() const { return m_screen; }
    const std::optional<Measurement> &current() const { return m_current; }
    const std::vector<Measurement> &kept() const { return m_kept; }

    // The tool or the tolerance changed: the bar shows it and the lines are found again.
    void refresh();
    void showToolBar(bool shown);
    // Takes every key press while the mode is on, once the window manager has mapped us.
    void holdKeyboard();
    void releaseKeyboardHold();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint devicePixel(QPointF logical) const;
    // The frame's pixels, from (0, 0).
    QRect pixelRect() const;
    // The pixel of this frame under the pointer at that place on the desktop.
    QPoint framePixel(QPoint pointer) const;
    // The mode's units, whose device pixels are the frame's.
    MeasureUnits units() const;
    std::optional<Measurement> measureAt(QPoint pixel) const;
    void setCurrent(std::optional<Measurement> measurement);
    // Copies the measurement's text; with Shift it also stays on screen.
    void take(const Measurement &measurement, Qt::KeyboardModifiers modifiers);
    MeasurementDrawing drawing(const Measurement &measurement) const;
    // The logical area of the widget that a measurement's drawing covers.
    QRect logicalBounds(const Measurement &measurement) const;
    void placeToolBar();

    MeasureMode &m_mode;
    Frame m_frame;
    QPointer<QScreen> m_screen;
    // Frame pixels per device pixel of the screen: above 1 where the frame is in a scaled
    // output's pixels and the screen is not.
    qreal m_frameScale;
    // Frame pixels per logical pixel: the overlay measures and draws in frame pixels.
    qreal m_ratio;
    ToolBar *m_toolBar;
    QLabel *m_note = nullptr; // why the live screen shows and no edges are found
    QTimer m_keyboardRetry;
    std::optional<QPoint> m_pointer; // in this frame's pixels, once known to be on it
    std::optional<QPoint> m_press; // where a Bounds drag began
    std::optional<Measurement> m_current;
    std::vector<Measurement> m_kept;
};

} // namespace measure

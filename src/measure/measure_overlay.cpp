// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/measure_overlay.h"

#include "measure/measure_mode.h"
#include "measure/measurement_drawing.h"
#include "measure/tool_bar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace measure {

namespace {

constexpr int keyboardRetryMs = 20;
constexpr int noteGap = 4;

// A tiling Wayland compositor floats a tool window where it would tile a plain one, and
// gives it the keyboard and every motion, over native windows too. On X11 a window the
// window manager leaves alone lies above all it manages, panels and windows kept on top
// included, and our windows mapped after it come above it.
Qt::WindowFlags overlayFlags()
{
    const Qt::WindowFlags kind = isWaylandSession() ? Qt::WindowFlags(Qt::Tool)
                                                    : Qt::Window | Qt::X11BypassWindowManagerHint;
    return kind | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint;
}

} // namespace

MeasureOverlay::MeasureOverlay(MeasureMode &mode, Frame frame, QScreen *screen)
    : QWidget(nullptr, overlayFlags())
    , m_mode(mode)
    , m_frame(std::move(frame))
    , m_screen(screen)
    , m_frameScale(m_frame.image.isNull() ? 1 : m_frame.image.devicePixelRatio())
    , m_ratio(screen->devicePixelRatio() * m_frameScale)
    , m_toolBar(new ToolBar(this))
{
    setObjectName(u"measureOverlay"_s);
    setWindowTitle(tr("Measure"));
    // The overlay works in the frame's own pixels: on a scaled output of a Wayland session
    // they are more than the screen's device pixels.
    m_frame.image.setDevicePixelRatio(1);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent, !m_frame.image.isNull());
    setAttribute(Qt::WA_TranslucentBackground, m_frame.image.isNull());
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setScreen(screen);
    setGeometry(screen->geometry());
    connect(m_toolBar, &ToolBar::toolChosen, &m_mode, &MeasureMode::setTool);
    m_keyboardRetry.setInterval(keyboardRetryMs);
    connect(&m_keyboardRetry, &QTimer::timeout, this, &MeasureOverlay::holdKeyboard);
    m_toolBar->hide();
    if (!m_frame.note.isEmpty()) {
        m_note = new QLabel(
            tr("%1: measuring the live screen, without edges").arg(m_frame.note), this);
        m_note->setObjectName(u"measureNote"_s);
        m_note->setAutoFillBackground(true);
        m_note->setMargin(noteGap);
    }
    // Until the pointer moves, the measurement is where it stands, if on this monitor.
    if (const std::optional<QPoint> pointer = m_mode.pointerInDevicePixels()) {
        if (pixelRect().contains(framePixel(*pointer)))
            m_pointer = framePixel(*pointer);
    }
    refresh();
}

MeasureOverlay::~MeasureOverlay() = default;

void MeasureOverlay::refresh()
{
    m_toolBar->showTool(m_mode.tool());
    m_toolBar->showTolerance(m_mode.tolerance());
    placeToolBar();
    setCurrent(m_pointer ? measureAt(*m_pointer) : std::nullopt);
}

void MeasureOverlay::showToolBar(bool shown)
{
    m_toolBar->setVisible(shown);
}

void MeasureOverlay::holdKeyboard()
{
    // X refuses a grab on a window not yet viewable, which it is only once a window
    // manager has mapped it.
    QWindow *window = windowHandle();
    const bool held = window && window->setKeyboardGrabEnabled(true);
    if (held)
        m_keyboardRetry.stop();
    else if (!m_keyboardRetry.isActive())
        m_keyboardRetry.start();
}

void MeasureOverlay::releaseKeyboardHold()
{
    m_keyboardRetry.stop();
    if (QWindow *window = windowHandle())
        window->setKeyboardGrabEnabled(false);
}

void MeasureOverlay::placeToolBar()
{
    m_toolBar->adjustSize();
    m_toolBar->move((width() - m_toolBar->width()) / 2, 0);
    if (m_note) {
        m_note->adjustSize();
        m_note->move((width() - m_note->width()) / 2, m_toolBar->height() + noteGap);
    }
}

QPoint MeasureOverlay::devicePixel(QPointF logical) const
{
    // Qt rounds button events to whole logical pixels, so on a 2x screen every odd device
    // pixel reads one off. The window system's pointer has them all, but is where the pointer
    // is now, not where the event happened: it counts only within the event's rounding.
    QPoint pixel(int(std::lround(logical.x() * m_ratio)), int(std::lround(logical.y() * m_ratio)));
    if (const std::optional<QPoint> pointer = m_mode.pointerInDevicePixels()) {
        const QPoint exact = framePixel(*pointer);
        const int rounding = int(std::ceil(m_ratio / 2));
        if (std::abs(exact.x() - pixel.x()) <= rounding
            && std::abs(exact.y() - pixel.y()) <= rounding)
            pixel = exact;
    }
    const QRect inside = pixelRect();
    return { std::clamp(pixel.x(), inside.left(), inside.right()),
        std::clamp(pixel.y(), inside.top(), inside.bottom()) };
}

std::optional<Measurement> MeasureOverlay::measureAt(QPoint pixel) const
{
    if (m_mode.tool() == Tool::Bounds) {
        if (!m_press)
            return std::nullopt;
        return boundsMeasurement(*m_press, pixel);
    }
    const std::optional<Edges> edges
        = findEdges(m_frame.image, pixel, m_mode.tolerance(), m_frame.pointer);
    if (!edges)
        return std::nullopt;
    return edgeMeasurement(m_mode.tool(), *edges, pixel);
}

QPoint MeasureOverlay::framePixel(QPoint pointer) const
{
    const QPointF device = pointer - m_frame.geometry.topLeft();
    return { int(std::lround(device.x() * m_frameScale)),
        int(std::lround(device.y() * m_frameScale)) };
}

QRect MeasureOverlay::pixelRect() const
{
    return QRect(QPoint(0, 0), (QSizeF(m_frame.geometry.size()) * m_frameScale).toSize());
}

MeasureUnits MeasureOverlay::units() const
{
    MeasureUnits units = m_mode.units(*m_screen);
    units.pixelRatio *= m_frameScale;
    return units;
}

MeasurementDrawing MeasureOverlay::drawing(const Measurement &measurement) const
{
    return layoutMeasurement(
        measurement, measurementText(measurement, units()), m_ratio, pixelRect());
}

QRect MeasureOverlay::logicalBounds(const Measurement &measurement) const
{
    const QRect device = drawing(measurement).bounds();
    return QRect(
        QPoint(int(std::floor(device.left() / m_ratio)), int(std::floor(device.top() / m_ratio))),
        QPoint(int(std::ceil((device.right() + 1) / m_ratio)),
            int(std::ceil((device.bottom() + 1) / m_ratio))));
}

void MeasureOverlay::setCurrent(std::optional<Measurement> measurement)
{
    if (measurement == m_current)
        return;
    if (m_current)
        update(logicalBounds(*m_current));
    m_current = std::move(measurement);
    if (m_current)
        update(logicalBounds(*m_current));
}

void MeasureOverlay::take(const Measurement &measurement, Qt::KeyboardModifiers modifiers)
{
    QGuiApplication::clipboard()->setText(measurementText(measurement, units()));
    if (modifiers & Qt::ShiftModifier) {
        m_kept.push_back(measurement);
        update(logicalBounds(measurement));
    }
}

void MeasureOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Device pixels from here on, so that the frame and every line land on whole pixels.
    painter.scale(1 / m_ratio, 1 / m_ratio);
    if (m_frame.image.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(pixelRect(), QColor(0, 0, 0, 1));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        painter.drawImage(QPoint(0, 0), m_frame.image);
    }
    for (const Measurement &kept : m_kept)
        paintMeasurement(painter, drawing(kept), m_ratio);
    if (m_current)
        paintMeasurement(painter, drawing(*m_current), m_ratio);
}

void MeasureOverlay::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pixel = devicePixel(event->position());
    m_pointer = pixel;
    setCurrent(measureAt(pixel));
}

void MeasureOverlay::mousePressEvent(QMouseEvent *event)
{
    const QPoint pixel = devicePixel(event->position());
    m_pointer = pixel;
    if (event->button() == Qt::RightButton) {
        m_mode.stop();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_mode.tool() == Tool::Bounds) {
        m_press = pixel;
        setCurrent(measureAt(pixel));
    } else if (const std::optional<Measurement> measurement = measureAt(pixel)) {
        take(*measurement, event->modifiers());
    }
}

void MeasureOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_press)
        return;
    const QPoint pixel = devicePixel(event->position());
    m_pointer = pixel;
    const Measurement box = boundsMeasurement(*m_press, pixel);
    m_press.reset();
    take(box, event->modifiers());
    setCurrent(std::nullopt);
}

void MeasureOverlay::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0)
        m_mode.stepTolerance(delta > 0 ? 1 : -1);
}

void MeasureOverlay::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_4 && !(event->modifiers() & Qt::ControlModifier))
        m_mode.setTool(Tool(key - Qt::Key_0));
    else if (key == Qt::Key_Escape || key == Qt::Key_M)
        m_mode.stop();
    else
        QWidget::keyPressEvent(event);
}

void MeasureOverlay::enterEvent(QEnterEvent *event)
{
    m_mode.pointerEntered(*this);
    QWidget::enterEvent(event);
}

void MeasureOverlay::resizeEvent(QResizeEvent *event)
{
    placeToolBar();
    QWidget::resizeEvent(event);
}

} // namespace measure

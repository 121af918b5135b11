// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/ruler.h"

#include "desktop/fonts.h"
#include "desktop/window_places.h"
#include "menu/menu.h"
#include "platform/device_pixels.h"
#include "platform/platform.h"
#include "prefs/easy_prefs.h"
#include "resources/cursors.h"
#include "resources/palette.h"
#include "ruler/picture_control.h"
#include "ruler/readout_box.h"
#include "ruler/readout_text.h"
#include "ruler/ruler_host.h"
#include "ruler/ruler_pointer.h"
#include "ruler/tick_line.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The unit label and the read-out's number share their font (Ruler::setTextFont()) and
// colour.
QWidget *asText(QWidget *control)
{
    QPalette text = control->palette();
    text.setColor(QPalette::WindowText, resources::palette::text);
    control->setPalette(text);
    return control;
}

} // namespace

Ruler::Ruler(Orientation orientation, RulerHost &host)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_design(rulerDesign(orientation))
    , m_host(host)
{
    setWindowTitle(m_design.title());
    setObjectName(m_design.title());
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Becoming visible is not coming forward: only "Show" activates a ruler, so start-up
    // and Tab do not start activation hand-overs of their own.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(m_design.minimumSize);
    setMaximumSize(m_design.maximumSize);
    resize(m_design.designSize);
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, resources::palette::face);
    setPalette(face);

    createControls();
    layoutControls();
    if (m_host.textAfterShow())
        m_textFontDue = true;
    else
        setTextFont();
    m_pointer = std::make_unique<RulerPointer>(*this, m_host);
    connect(m_pointer.get(), &RulerPointer::dragStarted, this, &Ruler::dragStarted);
    connect(m_pointer.get(), &RulerPointer::dragged, this, &Ruler::dragged);
    m_host.menu().attachTo(this);
    watchScreens();
}

Ruler::~Ruler() = default;

void Ruler::createControls()
{
    for (const ControlPlace &place : m_design.controls) {
        QWidget *parent
            = place.parent.isEmpty() ? this : findChild<QWidget *>(place.parent.toString());
        QWidget *control = nullptr;
        const QString name = place.name.toString();
        if (name == "UnitLabel"_L1) {
            auto *label = new QLabel(parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setTextFormat(Qt::PlainText);
            control = asText(label);
        } else if (name == "mouseLabel"_L1) {
            control = asText(new ReadoutText(parent));
        } else if (name == "mouseRect"_L1) {
            control = new ReadoutBox(parent);
        } else if (name == "mouseTick"_L1) {
            control = new TickLine(resources::palette::tickLine, parent);
        } else {
            control = new PictureControl(parent);
        }
        control->setObjectName(name);
        control->setFocusPolicy(Qt::NoFocus);
        const QPoint origin = parent == this ? QPoint() : parent->pos();
        control->setGeometry(place.design.translated(-origin));
    }

    m_ticksCanvas = findChild<PictureControl *>(u"ticksCanvas"_s);
    m_closeButton = findChild<PictureControl *>(m_design.closeButton.toString());
    m_lockCanvas = findChild<PictureControl *>(u"LockCanvas"_s);
    m_lockArt = findChild<PictureControl *>(u"LockCanvasArt"_s);
    m_unitLabel = findChild<QLabel *>(u"UnitLabel"_s);
    m_mouseTick = findChild<TickLine *>(u"mouseTick"_s);
    m_mouseRect = findChild<QWidget *>(u"mouseRect"_s);
    m_mouseLabel = findChild<ReadoutText *>(u"mouseLabel"_s);

    // Not in front until it is activated.
    m_closeButton->setPicture(u"imgclosebuttondeactivated"_s);
    m_closeButton->setToolTip(tr("Click to close"));
    auto *resizeBox = findChild<PictureControl *>(u"ResizeBox"_s);
    resizeBox->setPicture(m_design.resizePicture.toString());
    resizeBox->setToolTip(tr("Drag to resize ruler") + u'\n'
        + tr("Alt-click or double-click to specify exact length"));
    m_unitLabel->setText(
        m_design.orientation == Orientation::Horizontal ? tr("Centimeters") : tr("Pixels"));
    m_unitLabel->setToolTip(tr("Click to cycle units"));
    showGrouping(false);
    m_mouseLabel->setText(u"Label"_s);
    m_mouseRect->hide();
    m_mouseTick->hide();
}

void Ruler::setTextFont()
{
    const bool labelDue = std::exchange(m_textFontDue, false);
    setFont(systemFont(9));
    for (QWidget *text : std::initializer_list<QWidget *> { m_unitLabel, m_mouseLabel })
        text->setFont(systemFont(9));
    if (labelDue)
        showUnitLabel(m_unitLabel->text());
}

void Ruler::layoutControls()
{
    // Controls without anchors, and those inside another control, keep their places; the
    // read-out moves on its own with the pointer.
    for (const ControlPlace &place : m_design.controls) {
        if (place.anchors && place.parent.isEmpty())
            findChild<QWidget *>(place.name.toString())
                ->setGeometry(placeFor(place, m_design.designSize, size()));
    }
}

void Ruler::open()
{
    EasyPrefs &prefs = m_host.prefs();
    SetAlpha(prefs.get(m_design.alphaKey));
    // A saved place that no screen shows any more would leave a ruler nobody can reach.
    setGeometry(savedPlace(prefs, m_design.bounds, firstPlace(), minimumSize(), maximumSize()));
    if (const QRect device = prefs.get(m_design.deviceBounds, {}); !device.isNull())
        m_savedDevicePlace = device.topLeft();
    CheckUnits(prefs.get(m_design.unitsKey));
    showMenuCaption();
    setCursor(resources::cursor(u"CursorHand"));
}

QRect Ruler::firstPlace() const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QPoint primaryOrigin = primary ? primary->geometry().topLeft() : QPoint();
    return { primaryOrigin + m_design.defaultPosition, size() };
}

void Ruler::returnToFirstPlace()
{
    followWindowSystem();
    setGeometry(placeOnScreens(firstPlace()));
}

void Ruler::keepOnScreens()
{
    followWindowSystem();
    const QRect bounds = placeOnScreens(geometry());
    if (bounds != geometry())
        setGeometry(bounds);
}

QRect Ruler::place() const
{
    // Qt records the place a window manager kept on the window only: it tells the widget
    // of a move when the place differs from the one reported last.
    if (const QWindow *window = windowHandle(); window && window->handle())
        return window->geometry();
    return geometry();
}

QPoint Ruler::moveStart() const
{
    if (m_lateReport)
        return m_unanswered.constLast();
    return placeToMoveFrom(geometry(), place()).topLeft();
}

void Ruler::windowSystemMoved(QPoint to)
{
    const qsizetype answered = m_unanswered.indexOf(to);
    // A place never asked for, or one refused: the window manager's own.
    m_lateReport = answered >= 0 && answered < m_unanswered.size() - 1;
    m_unanswered.remove(0, answered + 1);
}

void Ruler::followWindowSystem()
{
    if (const QRect start = placeToMoveFrom(geometry(), place()); start != geometry())
        setGeometry(start);
}

void Ruler::moveTo(QPoint topLeft)
{
    const QPoint from = moveStart();
    const std::optional<QPoint> device = devicePlaceKept();
    if (m_lateReport)
        setGeometry(QRect(from, size()));
    else
        followWindowSystem();
    m_lateReport = false;
    move(topLeft);
    // Refused places repeat while the window manager holds the ruler; each once is enough.
    m_unanswered.removeAll(topLeft);
    m_unanswered.append(topLeft);
    if (device)
        placeOnDevicePixel(
            *device + devicepixels::toDevice(topLeft) - devicepixels::toDevice(from));
}

void Ruler::placeOnDevicePixel(QPoint device)
{
    QWindow *window = windowHandle();
    if (window && m_host.platform().placeOnDevicePixel(*window, device))
        m_devicePlace = device;
    else
        m_devicePlace.reset();
}

std::optional<QPoint> Ruler::devicePlaceKept() const
{
    // Anything else that moved the window, a window manager or Qt, put it on Qt's pixels.
    if (m_devicePlace && deviceGeometry().topLeft() == *m_devicePlace)
        return m_devicePlace;
    return std::nullopt;
}

void Ruler::setLength(int length)
{
    followWindowSystem();
    length = std::clamp(length, m_design.lengthOf(minimumSize()), m_design.lengthOf(maximumSize()));
    // Qt sends its own place with the new size.
    const std::optional<QPoint> device = devicePlaceKept();
    resize(m_design.withLength(size(), length));
    if (device)
        placeOnDevicePixel(*device);
}

void Ruler::storeSettings()
{
    EasyPrefs &prefs = m_host.prefs();
    prefs.set(m_design.alphaKey, m_alpha);
    prefs.set(m_design.visibleKey, isVisible());
    prefs.set(m_design.bounds, place());
    // Only where the bounds alone would put it elsewhere: between Qt's logical pixels.
    std::optional<QPoint> device = m_savedDevicePlace ? m_savedDevicePlace : devicePlaceKept();
    if (device == devicepixels::toDevice(place().topLeft()))
        device.reset();
    prefs.set(m_design.deviceBounds,
        device ? std::optional(QRect(*device, deviceGeometry().size())) : std::nullopt);
}

void Ruler::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible || !m_savedDevicePlace)
        return;
    const QPoint saved = *std::exchange(m_savedDevicePlace, std::nullopt);
    // Only where the saved bounds put the ruler: it may have moved since, or the bounds were
    // saved by a version that knew no device place.
    if (devicepixels::withinALogicalPixel(saved, geometry().topLeft()))
        placeOnDevicePixel(saved);
}

void Ruler::closeEvent(QCloseEvent *event)
{
    storeSettings();
    event->accept();
}

void Ruler::SetAlpha(int value)
{
    m_alpha = std::clamp(value, lowestAlpha, highestAlpha);
    setWindowOpacity(m_alpha / 100.0);
}

void Ruler::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutControls();
    coverCutNumber();
}

void Ruler::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window exists once the ruler is shown; a picture drawn for one screen is stale on
    // another of a different pixel ratio or size.
    connect(windowHandle(), &QWindow::screenChanged, this, &Ruler::arriveOnScreen,
        Qt::UniqueConnection);
    followScreen();
    // Set once the window has gone to the window system, and before it is painted.
    if (m_textFontDue)
        QTimer::singleShot(0, this, [this] {
            if (m_textFontDue)
                setTextFont();
        });
    if (m_pictureDue)
        QTimer::singleShot(0, this, [this] {
            if (m_pictureDue)
                putPictureOnCanvas();
        });
}

void Ruler::paintEvent(QPaintEvent *event)
{
    // Painted before the picture was built, or painted into a picture while hidden: a
    // ruler is never seen without its scale.
    if (m_textFontDue)
        setTextFont();
    if (m_pictureDue)
        putPictureOnCanvas();
    QWidget::paintEvent(event);
}

// Over a ruler the read-out hides and the ruler's own cursor shows; away from it the
// cross-hair comes back, unless a resize is still under way.
void Ruler::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_host.setShowMousePosition(false);
    m_host.setCrossHairCursor(false);
}

void Ruler::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    m_host.setCrossHairCursor(false);
}

void Ruler::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (!m_host.resizing())
        m_host.setShowMousePosition(true);
    m_host.setCrossHairCursor(m_host.menu().isChecked(MenuItem::OptionsShowMousePosition));
}

bool Ruler::focusNextPrevChild(bool)
{
    return false; // Tab is a ruler key, never a focus move
}

bool Ruler::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
        if (event->spontaneous())
            windowSystemMoved(static_cast<QMoveEvent *>(event)->pos());
        break;
    case QEvent::WindowActivate:
        // Hiding the focused ruler hands the focus to its partner, whose activation arrives
        // late, when Tab may have hidden the partner too; taking it would end the Tab state.
        if (!isHidden()) {
            m_activated = true;
            Q_EMIT windowActivated();
        }
        showMenuCaption();
        break;
    case QEvent::WindowDeactivate:
        Q_EMIT windowDeactivated();
        showMenuCaption();
        update();
        break;
    case QEvent::Show:
    case QEvent::Hide:
        showMenuCaption();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

QRect Ruler::deviceGeometry() const
{
    if (const QWindow *window = windowHandle())
        return m_host.platform().windowInDevicePixels(*window);
    return devicepixels::toDevice(geometry(), devicePixelRatioF());
}

PointerOffset Ruler::pointerOffset() const
{
    return pointerOffset(m_host.platform().pointerInDevicePixels());
}

PointerOffset Ruler::pointerOffset(QPoint devicePointer) const
{
    return { m_design.along(devicePointer - deviceGeometry().topLeft()), devicePixelRatioF() };
}

QPoint Ruler::mousePosition() const
{
    const QPoint device = m_host.platform().pointerInDevicePixels() - deviceGeometry().topLeft();
    const double ratio = devicePixelRatioF();
    return QPoint(
        devicepixels::toLogical(device.x(), ratio), devicepixels::toLogical(device.y(), ratio));
}

bool Ruler::mouseInside() const
{
    const QPoint mouse = mousePosition();
    return mouse.x() > 0 && mouse.x() < width() && mouse.y() > 0 && mouse.y() < height();
}

void Ruler::showGrouping(bool grouped)
{
    m_lockArt->setPicture(grouped ? u"locklocked"_s : u"lockunlocked"_s);
    m_lockCanvas->setToolTip(grouped ? tr("Click to ungroup rulers") : tr("Click to group rulers"));
}

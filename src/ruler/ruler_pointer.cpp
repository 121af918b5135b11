// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/ruler_pointer.h"

#include "resources/cursors.h"
#include "ruler/picture_control.h"
#include "ruler/ruler.h"
#include "ruler/ruler_host.h"

#include <QMouseEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// A release counts on a control only strictly inside it: on its edge it is outside.
bool inside(const QWidget *control, const QMouseEvent *mouse)
{
    const QPoint at = mouse->position().toPoint();
    return at.x() > 0 && at.x() < control->width() && at.y() > 0 && at.y() < control->height();
}

} // namespace

RulerPointer::RulerPointer(Ruler &ruler, RulerHost &host)
    : m_ruler(ruler)
    , m_host(host)
    , m_resizeBox(ruler.findChild<QWidget *>(u"ResizeBox"_s))
    , m_closeButton(ruler.findChild<PictureControl *>(ruler.design().closeButton.toString()))
    , m_lockCanvas(ruler.findChild<QWidget *>(u"LockCanvas"_s))
    , m_unitLabel(ruler.findChild<QWidget *>(u"UnitLabel"_s))
{
    // What only shows something lets the pointer through to what lies below. The tick mark
    // and its read-out stand where the pointer was and hide once it is over the ruler: a
    // press on them would lose its motions and its release the moment they hide.
    for (const QString &name :
        { u"mouseTick"_s, u"mouseRect"_s, u"mouseLabel"_s, u"LockCanvasArt"_s })
        ruler.findChild<QWidget *>(name)->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_closeButton->setMouseTracking(ruler.design().closeButtonFollowsMoves);
    m_unitLabel->setMouseTracking(true);
    for (QObject *watched : { static_cast<QObject *>(&ruler), static_cast<QObject *>(m_resizeBox),
             static_cast<QObject *>(m_closeButton), static_cast<QObject *>(m_lockCanvas),
             static_cast<QObject *>(m_unitLabel) })
        watched->installEventFilter(this);
}

bool RulerPointer::eventFilter(QObject *watched, QEvent *event)
{
    const QMouseEvent *mouse = nullptr;
    Action action = Action::Other;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            action = Action::Press;
        break;
    case QEvent::MouseMove:
        mouse = static_cast<const QMouseEvent *>(event);
        action = mouse->buttons() & Qt::LeftButton ? Action::Drag : Action::Move;
        break;
    case QEvent::MouseButtonRelease:
        mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            action = Action::Release;
        break;
    case QEvent::Enter:
        action = Action::Enter;
        break;
    case QEvent::Leave:
        action = Action::Leave;
        break;
    default:
        break;
    }
    if (action == Action::Other)
        return false;
    if (watched == &m_ruler)
        return bodyEvent(action, mouse);
    if (watched == m_resizeBox)
        return resizeBoxEvent(action, mouse);
    if (watched == m_closeButton)
        return closeButtonEvent(action, mouse);
    if (watched == m_lockCanvas)
        return lockEvent(action, mouse);
    if (watched == m_unitLabel)
        return unitLabelEvent(action, mouse);
    return false;
}

// Enter, leave and plain moves over the body belong to the ruler's tick and cursor
// handling; here only the drag.
bool RulerPointer::bodyEvent(Action action, const QMouseEvent *mouse)
{
    switch (action) {
    case Action::Press:
        setWindowCursor(u"CursorHandDown");
        m_dragging = true;
        m_pressGlobal = mouse->globalPosition().toPoint();
        m_origin = m_ruler.moveStart();
        Q_EMIT dragStarted();
        return true;
    case Action::Drag:
        if (m_dragging)
            drag(mouse->globalPosition().toPoint());
        return false;
    case Action::Release:
        if (!m_dragging)
            return false;
        m_dragging = false;
        m_host.ActivateApp();
        if (!m_ruler.isActiveWindow())
            m_host.showWindow(m_ruler);
        setWindowCursor(u"CursorHand");
        return true;
    case Action::Move:
        // The button is up: a release that went elsewhere (a menu, a hidden window) ended
        // whatever was under way.
        m_dragging = false;
        if (std::exchange(m_resizing, false))
            m_host.setResizing(false);
        return false;
    default:
        return false;
    }
}

// Each motion puts the ruler at its place at the press plus the pointer's movement since.
// It is not kept on the screen.
void RulerPointer::drag(QPoint globalPointer)
{
    const QPoint moved = globalPointer - m_pressGlobal;
    m_ruler.moveTo(m_origin + moved);
    Q_EMIT dragged(moved);
}

bool RulerPointer::resizeBoxEvent(Action action, const QMouseEvent *mouse)
{
    switch (action) {
    case Action::Press:
        m_host.setResizing(true);
        m_resizing = true;
        m_pressGlobal = mouse->globalPosition().toPoint();
        m_startLength = m_ruler.length();
        m_doubleClicked = mouse->type() == QEvent::MouseButtonDblClick;
        return true;
    case Action::Drag:
        if (m_resizing)
            resize(mouse->globalPosition().toPoint());
        return true;
    case Action::Release: {
        if (!m_resizing)
            return false;
        m_resizing = false;
        m_host.setResizing(false);
        // Window managers take Alt with a click for themselves (openbox moves the window), so
        // a double-click asks for the exact length too.
        if (mouse->modifiers() & Qt::AltModifier || m_doubleClicked)
            m_ruler.OpenSizeDialog();
        // The window's leave did not bring the read-out back while the resize was under way.
        const QPoint at = mouse->globalPosition().toPoint() - m_ruler.place().topLeft();
        if (at.x() < 0 || at.x() > m_ruler.width() || at.y() < 0 || at.y() > m_ruler.height())
            m_host.setShowMousePosition(true);
        return true;
    }
    case Action::Enter:
        m_ruler.setCursor(Qt::ArrowCursor);
        return false;
    case Action::Leave:
        setWindowCursor(u"CursorHand");
        return false;
    default:
        return false;
    }
}

// The handle sits at the far end and moves with it, so the length follows the pointer's
// movement along the scale, within the ruler's limits. The scale picture already covers the
// longest ruler.
void RulerPointer::resize(QPoint globalPointer)
{
    m_ruler.setLength(m_startLength + m_ruler.design().along(globalPointer - m_pressGlobal));
}

bool RulerPointer::closeButtonEvent(Action action, const QMouseEvent *mouse)
{
    switch (action) {
    case Action::Press:
        m_closeButton->setPicture(u"imgclosebuttondown"_s);
        return true;
    case Action::Release:
        m_closeButton->setPicture(u"imgclosebutton"_s);
        if (inside(m_closeButton, mouse))
            m_host.hideWindow(m_ruler);
        else
            setWindowCursor(u"CursorHand");
        return true;
    case Action::Move:
        if (!m_ruler.design().closeButtonFollowsMoves)
            return false;
        [[fallthrough]];
    case Action::Enter:
        if (m_ruler.activated()) {
            m_ruler.setCursor(Qt::ArrowCursor);
            m_closeButton->setPicture(u"imgclosebuttonover"_s);
        }
        return false;
    case Action::Leave:
        if (m_ruler.activated()) {
            setWindowCursor(u"CursorHand");
            m_closeButton->setPicture(u"imgclosebutton"_s);
        }
        return false;
    default:
        return false;
    }
}

bool RulerPointer::lockEvent(Action action, const QMouseEvent *mouse)
{
    switch (action) {
    case Action::Press:
        return true;
    case Action::Release:
        if (inside(m_lockCanvas, mouse))
            m_host.GroupRulers();
        return true;
    case Action::Enter:
        m_ruler.setCursor(Qt::ArrowCursor);
        return false;
    case Action::Leave:
        setWindowCursor(u"CursorHand");
        return false;
    default:
        return false;
    }
}

bool RulerPointer::unitLabelEvent(Action action, const QMouseEvent *mouse)
{
    switch (action) {
    case Action::Press:
        return true;
    case Action::Release:
        if (inside(m_unitLabel, mouse)) {
            m_ruler.CycleUnits();
            m_ruler.setCursor(Qt::ArrowCursor);
        } else {
            setWindowCursor(u"CursorHand");
        }
        return true;
    case Action::Enter:
    case Action::Move:
        if (m_ruler.activated())
            m_ruler.setCursor(Qt::ArrowCursor);
        return false;
    case Action::Leave:
        if (m_ruler.activated())
            setWindowCursor(u"CursorHand");
        return false;
    default:
        return false;
    }
}

void RulerPointer::setWindowCursor(QStringView name)
{
    m_ruler.setCursor(resources::cursor(name));
}

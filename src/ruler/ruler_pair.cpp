// SPDX-License-Identifier: GPL-3.0-or-later
// With grouped, visible rulers, activating one runs A activated -> A hands over to B ->
// B activated -> B hands back -> A activated -> A finishes, so both end at the front of the
// stack, the chosen one on top and active. The hand-over works whether the window system
// delivers activations at once or later from its queue.

#include "ruler/ruler_pair.h"

#include "menu/menu.h"
#include "platform/device_pixels.h"
#include "ruler/ruler.h"
#include "ruler/ruler_host.h"

#include <QEvent>

namespace {

// The activation hand-over waits this long for the window manager before giving up, so a
// refused or lost activation can neither loop nor leave the hand-over pending for good.
constexpr int handOverTimeoutMs = 1000;

std::size_t slotOf(Orientation orientation)
{
    return orientation == Orientation::Horizontal ? 0 : 1;
}

} // namespace

RulerPair::RulerPair(RulerHost &host, Prepare prepare)
    : m_host(host)
    , m_prepare(std::move(prepare))
{
    m_handOverExpiry.setSingleShot(true);
    m_handOverExpiry.setInterval(handOverTimeoutMs);
    connect(&m_handOverExpiry, &QTimer::timeout, this, [this] {
        // The partner never handed back. Finish here if the ruler is still in front;
        // otherwise the next activation starts afresh, now that nothing is pending.
        Ruler *ruler = std::exchange(m_handingOver, nullptr);
        if (ruler && ruler->isActiveWindow())
            finishActivate(*ruler);
    });
    // A window the window system never activates must not keep the hand-over off for good.
    m_yieldExpiry.setSingleShot(true);
    m_yieldExpiry.setInterval(handOverTimeoutMs);
    connect(&m_yieldExpiry, &QTimer::timeout, this, [this] { m_yieldingTo = nullptr; });
}

RulerPair::~RulerPair()
{
    for (Ruler *ruler : existing())
        delete ruler;
}

Ruler *RulerPair::ruler(Orientation orientation)
{
    QPointer<Ruler> &slot = m_rulers[slotOf(orientation)];
    if (!slot && !m_closed) {
        slot = new Ruler(orientation, m_host);
        slot->setAttribute(Qt::WA_DeleteOnClose);
        if (m_prepare)
            m_prepare(*slot);
        slot->open();
        slot->showGrouping(m_grouped);
        watch(*slot);
    }
    return slot;
}

Ruler *RulerPair::partnerOf(const Ruler &ruler) const
{
    const std::size_t other = 1 - slotOf(ruler.orientation());
    return m_rulers[other];
}

void RulerPair::watch(Ruler &ruler)
{
    connect(&ruler, &Ruler::windowActivated, this, [this, &ruler] { rulerActivated(ruler); });
    connect(&ruler, &Ruler::windowDeactivated, this, [this, &ruler] { rulerDeactivated(ruler); });
    connect(&ruler, &Ruler::unitsChosen, this, [this, &ruler] { unitsChosen(ruler); });
    connect(&ruler, &Ruler::dragStarted, this, &RulerPair::dragStarted);
    connect(&ruler, &Ruler::dragged, this, [this, &ruler](QPoint moved) { dragged(ruler, moved); });
    connect(&ruler, &Ruler::alignRequested, this, [this, &ruler] { alignAtPointer(ruler); });
}

void RulerPair::setGrouped(bool grouped)
{
    m_grouped = grouped;
    m_host.menu().setChecked(MenuItem::OptionsGroupRulers, grouped);
    for (Ruler *ruler : { hRuler(), vRuler() }) {
        if (ruler) {
            ruler->showGrouping(grouped);
            ruler->update();
        }
    }
}

void RulerPair::GroupRulers()
{
    setGrouped(!m_grouped);
    // The partner comes forward with the front ruler, now that they belong together.
    if (!m_grouped)
        return;
    const bool vertical = m_frontMost && m_frontMost->orientation() == Orientation::Vertical;
    Ruler *front = vertical ? vRuler() : hRuler();
    // Grouped from another window, the help window say, the rulers only come forward: the
    // hand-over would take the focus from that window.
    if (front && front->isActiveWindow())
        rulerActivated(*front);
    else
        raise();
}

void RulerPair::startHandOver(Ruler &ruler)
{
    m_handingOver = &ruler;
    m_handOverExpiry.start();
}

void RulerPair::endHandOver()
{
    m_handingOver = nullptr;
    m_handOverExpiry.stop();
}

void RulerPair::yieldTo(QWidget &window)
{
    endHandOver();
    if (m_yieldingTo)
        m_yieldingTo->removeEventFilter(this);
    m_yieldingTo = &window;
    window.installEventFilter(this);
    m_yieldExpiry.start();
}

bool RulerPair::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_yieldingTo && event->type() == QEvent::WindowActivate) {
        m_yieldingTo->removeEventFilter(this);
        m_yieldingTo = nullptr;
        m_yieldExpiry.stop();
    }
    return false;
}

void RulerPair::rulerActivated(Ruler &ruler)
{
    Ruler *other = partnerOf(ruler);
    if (m_yieldingTo) {
        finishActivate(ruler);
    } else if (m_handingOver == &ruler) {
        endHandOver();
        finishActivate(ruler);
    } else if (other && m_handingOver == other) {
        m_host.showWindow(*other);
    } else if (other && other->isVisible() && m_grouped) {
        startHandOver(ruler);
        m_host.showWindow(*other);
    } else {
        finishActivate(ruler);
    }
}

void RulerPair::finishActivate(Ruler &ruler)
{
    ruler.FinishActivate();
    m_tabbed = false;
    m_frontMost = &ruler;
    Q_EMIT activationFinished();
}

void RulerPair::rulerDeactivated(Ruler &ruler)
{
    // Bringing its partner forward, the ruler stays the one in front.
    if (m_handingOver == &ruler)
        return;
    ruler.Deactivate();
    const Ruler *other = partnerOf(ruler);
    if (ruler.isHidden() && other && other->isHidden())
        m_lastRuler = &ruler;
}

void RulerPair::ToggleTab()
{
    if (m_tabbed) {
        m_tabbed = false;
        // The ruler that was in front comes back with the keyboard focus, so that arrows,
        // unit keys and Ctrl+C act at once; the other one only shows.
        Ruler *front = m_frontMost;
        if (!front || !m_visibleBeforeTab[slotOf(front->orientation())])
            front = m_visibleBeforeTab[0] ? hRuler() : m_visibleBeforeTab[1] ? vRuler() : nullptr;
        for (Ruler *ruler : { hRuler(), vRuler() }) {
            if (ruler != front)
                ruler->setVisible(m_visibleBeforeTab[slotOf(ruler->orientation())]);
        }
        if (front)
            m_host.showWindow(*front);
    } else {
        m_visibleBeforeTab = { hRuler()->isVisible(), vRuler()->isVisible() };
        for (Ruler *ruler : { hRuler(), vRuler() })
            m_host.hideWindow(*ruler);
        m_tabbed = true;
    }
}

void RulerPair::toggle(Orientation orientation)
{
    Ruler *toggled = ruler(orientation);
    if (!toggled)
        return;
    if (toggled->isVisible())
        m_host.hideWindow(*toggled);
    else
        m_host.showWindow(*toggled);
}

void RulerPair::showOther()
{
    Ruler *shown
        = m_tabbed ? m_lastRuler.data() : (m_frontMost ? partnerOf(*m_frontMost) : nullptr);
    if (shown)
        m_host.showWindow(*shown);
}

bool RulerPair::MoveZeroPoint(Ruler &ruler)
{
    const QPoint devicePointer = m_host.menu().commandPoint();
    // The horizontal ruler's bottom edge, where its ticks stand, just above the pointer and
    // its zero end one pixel to its right; the vertical ruler's right edge just left of the
    // pointer and its zero end one pixel below. Pixel 1 of each scale then touches it.
    const auto zeroEndAt = [&ruler](QPoint pointer, QSize size) {
        return ruler.orientation() == Orientation::Horizontal
            ? QPoint(pointer.x() + 1, pointer.y() - size.height())
            : QPoint(pointer.x() - size.width(), pointer.y() + 1);
    };
    // First beside the logical pixel that holds the pointer's device pixel: QCursor::pos()
    // rounds, and on a 2x screen would put the ruler one logical pixel past a pointer on an
    // odd column.
    ruler.moveTo(zeroEndAt(devicepixels::toLogical(devicePointer), ruler.size()));
    const bool wasVisible = ruler.isVisible();
    if (!wasVisible)
        ruler.setVisible(true);
    // Then exactly beside the pointer's device pixel, where the window system allows.
    ruler.placeOnDevicePixel(zeroEndAt(devicePointer, ruler.deviceGeometry().size()));
    return wasVisible;
}

void RulerPair::alignAtPointer(Ruler &ruler)
{
    MoveZeroPoint(ruler);
    // The partner comes up behind this ruler, which stays in front.
    if (Ruler *other = partnerOf(ruler); other && !MoveZeroPoint(*other))
        m_host.showWindow(ruler);
}

void RulerPair::move(Ruler &ruler, QPoint by)
{
    // Not kept on the screen: Shift+arrows bring back a ruler dragged beyond its edge.
    for (Ruler *moved : { &ruler, m_grouped ? partnerOf(ruler) : nullptr }) {
        if (moved)
            moved->moveTo(moved->moveStart() + by);
    }
}

void RulerPair::SetAlpha(Ruler &ruler, int alpha)
{
    for (Ruler *changed : existing()) {
        if (changed && (changed == &ruler || m_grouped))
            changed->SetAlpha(alpha);
    }
}

void RulerPair::raise()
{
    // Only the stacking: the ruler clicked is being activated already, and activating the
    // front ruler as well would race it.
    Ruler *front = m_frontMost;
    for (Ruler *ruler : existing()) {
        if (ruler && ruler != front && ruler->isVisible())
            ruler->raise();
    }
    if (front && front->isVisible())
        front->raise();
}

void RulerPair::returnToFirstPlaces()
{
    m_tabbed = false;
    for (Ruler *ruler : { hRuler(), vRuler() })
        ruler->returnToFirstPlace();
    m_host.showWindow(*vRuler());
    m_host.showWindow(*hRuler());
}

void RulerPair::refreshScales()
{
    // A ruler not made yet draws its scales with the new value anyway.
    for (Ruler *ruler : existing()) {
        if (ruler)
            ruler->refreshScales();
    }
}

void RulerPair::unitsChosen(Ruler &ruler)
{
    Ruler *other = m_grouped ? partnerOf(ruler) : nullptr;
    if (other && other->units() != ruler.units())
        other->CheckUnits(ruler.units());
}

void RulerPair::dragStarted()
{
    m_dragMoved = {};
    m_partnerOrigin.reset();
}

// The partner moves by exactly what the dragged ruler moved; grouped in the middle of a
// drag, it follows from where it is.
void RulerPair::dragged(Ruler &ruler, QPoint moved)
{
    const QPoint before = std::exchange(m_dragMoved, moved);
    Ruler *other = m_grouped ? partnerOf(ruler) : nullptr;
    if (!other) {
        m_partnerOrigin.reset();
        return;
    }
    if (!m_partnerOrigin)
        m_partnerOrigin = other->moveStart() - before;
    other->moveTo(*m_partnerOrigin + moved);
}

void RulerPair::storeSettings()
{
    for (Ruler *ruler : existing()) {
        if (ruler)
            ruler->storeSettings();
    }
}

void RulerPair::close()
{
    m_closed = true;
    for (Ruler *ruler : existing()) {
        if (ruler)
            ruler->close();
    }
}

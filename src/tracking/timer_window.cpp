// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking/timer_window.h"

#include "menu/menu.h"
#include "platform/device_pixels.h"
#include "platform/platform.h"
#include "ruler/ruler.h"
#include "ruler/ruler_pair.h"
#include "tracking/tracking_host.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

TimerWindow::TimerWindow(TrackingHost &host, RulerPair &rulers)
    : m_host(host)
    , m_rulers(rulers)
    , m_schedule(host.platform().events(), [this](TrackingSchedule::Works work) { run(work); })
{
    setObjectName(u"TimerWindow"_s);
}

void TimerWindow::Action()
{
    using Work = TrackingSchedule::Work;
    run(Work::Focus | Work::Pointer | Work::Keys);
}

void TimerWindow::run(TrackingSchedule::Works work)
{
    using Work = TrackingSchedule::Work;
    // Asked of the window system itself: Qt learns of a lost focus up to 100 ms late, and
    // a key pressed in another program must never act on our rulers.
    if (work.testFlag(Work::Focus))
        m_host.updateActivation();
    if (work.testFlag(Work::Pointer))
        followPointer();
    if (work.testFlag(Work::Keys) && m_host.activated())
        followKeys();
}

void TimerWindow::followKeys()
{
    // The modifiers are followed while a field has the keys too: Ctrl+Tab there may turn to
    // a page that listens, with the Tab still down.
    const KeyboardSnapshot keyboard = m_host.platform().keyboard();
    if (chordModifierDown(keyboard))
        m_modifierSeen.start();
    pollKeys(keyboard);
}

void TimerWindow::followPointer()
{
    const QPoint pointer = m_host.platform().pointerInDevicePixels();
    for (Ruler *ruler : { m_rulers.hRuler(), m_rulers.vRuler() }) {
        if (ruler && ruler->isVisible())
            ruler->DrawInteractiveTick(pointer);
    }
    followMenuBarBand(devicepixels::toLogical(pointer));
}

void TimerWindow::followMenuBarBand(QPoint pointer)
{
    // Each monitor has its own band: a panel lies along the top of the monitor it is on.
    const QScreen *screen = QGuiApplication::screenAt(pointer);
    const bool inBand = screen
        && pointer.y() - screen->geometry().top() < m_host.platform().menuBarBandHeight(*screen);
    if (inBand == m_mouseIsInMenuBar)
        return;
    m_mouseIsInMenuBar = inBand;
    m_host.setShowMousePosition(!inBand);
    m_host.setCrossHairCursor(
        !inBand && m_host.menu().isChecked(MenuItem::OptionsShowMousePosition));
}

void TimerWindow::pollKeys(const KeyboardSnapshot &keyboard)
{
    const bool chord = m_modifierSeen.isValid() && m_modifierSeen.elapsed() < chordAfterModifierMs;
    const PolledKeys keys = decidePolledKeys(keyboard, m_heldKey, chord);
    // A key typed into a field is remembered all the same: still down when the keys are
    // listened to again, it counts as held and does not act.
    m_heldKey = keys.held;
    if (!m_host.keyListening())
        return;
    switch (keys.act) {
    case PolledKey::Tab:
        m_rulers.ToggleTab();
        break;
    case PolledKey::H:
        m_rulers.toggle(Orientation::Horizontal);
        break;
    case PolledKey::V:
        m_rulers.toggle(Orientation::Vertical);
        break;
    case PolledKey::Space:
        m_rulers.showOther();
        break;
    case PolledKey::None:
        break;
    }
    if (keys.help)
        m_host.showHelp();
}

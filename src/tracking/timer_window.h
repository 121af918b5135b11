// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/keyboard_snapshot.h"
#include "tracking/polled_keys.h"
#include "tracking/tracking_schedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>

class RulerPair;
class TrackingHost;

// The owner of the tracking, which lives as long as the application; a plain object, as
// nobody ever sees it. Each run moves the rulers' tick marks to the pointer, follows the
// pointer into and out of the menu-bar band, and answers the global keys, which act on the
// pair of rulers; the schedule says when, and which of these a run needs.
class TimerWindow final : public QObject
{
    Q_OBJECT

public:
    static constexpr int activePeriodMs = TrackingSchedule::activePeriodMs;
    static constexpr int inactivePeriodMs = TrackingSchedule::inactivePeriodMs;
    // A polled key down this soon after a modifier was seen belongs to that modifier's chord.
    static constexpr int chordAfterModifierMs = 150;

    TimerWindow(TrackingHost &host, RulerPair &rulers);

    void setActive(bool active) { m_schedule.setActive(active); }
    int period() const { return m_schedule.period(); }
    bool isEventDriven() const { return m_schedule.isEventDriven(); }
    void stop() { m_schedule.stop(); }

    // One tick of the polling timer: all of the work.
    void Action();

    bool MouseIsInMenuBar() const { return m_mouseIsInMenuBar; }

private:
    void run(TrackingSchedule::Works work);
    void followPointer();
    void followMenuBarBand(QPoint pointer);
    void followKeys();
    void pollKeys(const KeyboardSnapshot &keyboard);

    TrackingHost &m_host;
    RulerPair &m_rulers;
    TrackingSchedule m_schedule;
    bool m_mouseIsInMenuBar = false;
    PolledKey m_heldKey = PolledKey::None;
    QElapsedTimer m_modifierSeen;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window_system_events.h"

#include <QElapsedTimer>
#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// When the tracking runs. Where the window system announces what happens, each announcement
// asks for just the work it calls for, and a burst of them costs at most one run per frame
// of the screen (between minimumGapMs and maximumGapMs), the announcements held meanwhile;
// a slow check catches what nothing announces (a pointer warped by a
// program), and nothing else wakes the program while nothing happens. Where nothing is
// announced, the timer polls all of it, every 50 ms while active and 100 ms while not.
class TrackingSchedule final : public QObject
{
    Q_OBJECT

public:
    enum class Work { Pointer = 1, Focus = 2, Keys = 4 };
    Q_DECLARE_FLAGS(Works, Work)

    static constexpr int activePeriodMs = 50;
    static constexpr int inactivePeriodMs = 100;
    static constexpr int activeSlowCheckMs = 250;
    static constexpr int inactiveSlowCheckMs = 1000;
    static constexpr int minimumGapMs = 4;
    static constexpr int maximumGapMs = 16;

    using Runner = std::function<void(Works)>;

    // Without events (null) it polls. Starts active.
    TrackingSchedule(WindowSystemEvents *events, Runner run, QObject *parent = nullptr);

    bool isEventDriven() const { return m_events; }
    // Active: the global keys are announced, and the checks come faster.
    void setActive(bool active);
    // Nothing runs any more, whatever is announced.
    void stop();
    // Of the poll or of the slow check.
    int period() const { return m_timer.interval(); }

private:
    void check();
    void request(Works work);
    void runPending();
    // A frame of the primary screen.
    static int gapMs();

    QPointer<WindowSystemEvents> m_events;
    Runner m_run;
    QTimer m_timer;
    QTimer m_soon;
    QElapsedTimer m_sinceRun;
    Works m_pending;
    bool m_watched = false; // the window system checks the pointer itself
    bool m_announced = false; // by the window system, not only by the slow check
    bool m_stopped = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TrackingSchedule::Works)

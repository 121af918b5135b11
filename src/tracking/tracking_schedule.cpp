// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking/tracking_schedule.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>

using Work = TrackingSchedule::Work;

TrackingSchedule::TrackingSchedule(WindowSystemEvents *events, Runner run, QObject *parent)
    : QObject(parent)
    , m_events(events)
    , m_run(std::move(run))
{
    m_soon.setSingleShot(true);
    m_soon.setTimerType(Qt::PreciseTimer);
    connect(&m_soon, &QTimer::timeout, this, &TrackingSchedule::runPending);

    if (m_events) {
        connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
        connect(
            m_events, &WindowSystemEvents::pointerMoved, this, [this] { request(Work::Pointer); });
        connect(m_events, &WindowSystemEvents::pointerLooked, this, &TrackingSchedule::check);
        connect(
            m_events, &WindowSystemEvents::focusChanged, this, [this] { request(Work::Focus); });
        // A key pressed just after the focus went to another program must not act: the
        // focus is asked first.
        connect(m_events, &WindowSystemEvents::keysChanged, this,
            [this] { request(Work::Focus | Work::Keys); });
        connect(
            m_events, &WindowSystemEvents::screenChanged, this, [this] { request(Work::Pointer); });
        const auto watchScreen = [this](QScreen *screen) {
            connect(screen, &QScreen::geometryChanged, this, [this] { request(Work::Pointer); });
            connect(screen, &QScreen::availableGeometryChanged, this,
                [this] { request(Work::Pointer); });
        };
        for (QScreen *screen : QGuiApplication::screens())
            watchScreen(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, watchScreen);
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { request(Work::Pointer); });
    } else {
        connect(&m_timer, &QTimer::timeout, this,
            [this] { m_run(Work::Focus | Work::Pointer | Work::Keys); });
    }
    setActive(true);
    if (!m_watched)
        m_timer.start();
}

void TrackingSchedule::setActive(bool active)
{
    if (m_events) {
        m_timer.setInterval(active ? activeSlowCheckMs : inactiveSlowCheckMs);
        // The window system's own look at the pointer is the check.
        m_watched = m_events->watchPointer(m_timer.interval());
        if (m_watched)
            m_timer.stop();
        m_events->setKeysWanted(active && !m_stopped);
    } else {
        m_timer.setInterval(active ? activePeriodMs : inactivePeriodMs);
    }
}

void TrackingSchedule::stop()
{
    m_stopped = true;
    m_timer.stop();
    m_soon.stop();
    m_pending = {};
    if (m_events)
        m_events->setKeysWanted(false);
}

void TrackingSchedule::check()
{
    if (m_stopped)
        return;
    // With nothing else waiting the check runs at once: this is all a still pointer costs.
    if (!m_soon.isActive()) {
        m_pending |= Work::Pointer;
        runPending();
        return;
    }
    // Unlike an announcement, the check tells of no motion that goes on: it starts no gap.
    const bool announced = m_announced;
    request(Work::Pointer);
    m_announced = announced;
}

void TrackingSchedule::request(Works work)
{
    if (m_stopped)
        return;
    m_pending |= work;
    m_announced = true;
    // Once the events that arrived together are all read; in the gap after a run, when the
    // gap ends.
    if (!m_soon.isActive())
        m_soon.start(0);
}

void TrackingSchedule::runPending()
{
    // What the window system gathered during the gap is announced now, into m_pending.
    if (m_events)
        m_events->setHeld(false);
    const Works work = std::exchange(m_pending, {});
    const bool announced = std::exchange(m_announced, false);
    if (!work)
        return; // nothing happened in the gap: the next announcement runs at once
    if (!announced) {
        m_run(work);
        return;
    }
    if (m_events)
        m_events->setHeld(true);
    m_sinceRun.start();
    m_run(work);
    // A tick moved more often than the screen shows a frame is never seen.
    m_soon.start(int(std::max<qint64>(gapMs() - m_sinceRun.elapsed(), 0)));
}

int TrackingSchedule::gapMs()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal rate = screen ? screen->refreshRate() : 0;
    return rate > 0 ? std::clamp(int(1000 / rate), minimumGapMs, maximumGapMs) : maximumGapMs;
}

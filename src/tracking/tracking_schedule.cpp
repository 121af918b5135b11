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
        connect(&m_timer, &QTimer::timeout, this, [this] { request(Work::Pointer); });
        connect(
            m_events, &WindowSystemEvents::pointerMoved, this, [this] { request(Work::Pointer); });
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
    m_timer.start();
}

void TrackingSchedule::setActive(bool active)
{
    if (m_events) {
        m_timer.setInterval(active ? activeSlowCheckMs : inactiveSlowCheckMs);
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

void TrackingSchedule::request(Works work)
{
    if (m_stopped)
        return;
    m_pending |= work;
    if (m_soon.isActive())
        return;
    const qint64 wait = m_sinceRun.isValid() ? minimumGapMs - m_sinceRun.elapsed() : 0;
    // A run once the events that arrived together are all read.
    m_soon.start(int(std::clamp<qint64>(wait, 0, minimumGapMs)));
}

void TrackingSchedule::runPending()
{
    const Works work = std::exchange(m_pending, {});
    m_sinceRun.start();
    if (work)
        m_run(work);
}

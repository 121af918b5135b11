// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking/tracking_schedule.h"

#include "platform/window_system_events.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Work = TrackingSchedule::Work;
using Works = TrackingSchedule::Works;

// Announcements the test makes, which remember whether the schedule holds them.
class HeldEvents : public WindowSystemEvents
{
public:
    void setHeld(bool held) override
    {
        if (held)
            ++holds;
        isHeld = held;
    }

    bool isHeld = false;
    int holds = 0;
};

// A schedule on announcements the test makes, recording every run.
class Schedule : public testing::Test
{
protected:
    void TearDown() override { schedule.stop(); }

    // Lets queued runs happen, for a time shorter than any check's period.
    void settle(int ms = 30) { QTest::qWait(ms); }

    struct Run
    {
        Works work;
        qint64 atNs;
    };

    HeldEvents events;
    QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    std::vector<Run> runs;
    TrackingSchedule schedule { &events, [this](Works work) {
                                   runs.push_back({ work, clock.nsecsElapsed() });
                               } };
};

TEST_F(Schedule, NothingAnnouncedRunsNothingUntilTheSlowCheck)
{
    ASSERT_TRUE(schedule.isEventDriven());
    EXPECT_EQ(schedule.period(), TrackingSchedule::activeSlowCheckMs);

    // A pointer warped by a program announces nothing: the slow check reads it anyway, and
    // it is the first run of all.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !runs.empty(); }, 2000));
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().work, Works(Work::Pointer));
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(runs.front().atNs, TrackingSchedule::activeSlowCheckMs * 950'000LL);
}

TEST_F(Schedule, ABurstOfMotionGivesOneRun)
{
    for (int i = 0; i < 1000; ++i)
        Q_EMIT events.pointerMoved();
    EXPECT_TRUE(runs.empty()) << "a run waits until the burst is read";
    settle();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs.front().work, Works(Work::Pointer));
}

TEST_F(Schedule, SteadyMotionRunsAtMostOncePerGap)
{
    QElapsedTimer moving;
    moving.start();
    while (moving.elapsed() < 60) {
        Q_EMIT events.pointerMoved();
        QCoreApplication::processEvents();
    }
    settle();
    ASSERT_GE(runs.size(), 2u);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_GE(runs[i].atNs - runs[i - 1].atNs, TrackingSchedule::minimumGapMs * 1'000'000)
            << "runs " << i - 1 << " and " << i;
    }
    // Motion announced after the last run was not left behind.
    const qint64 lastMotionNs = clock.nsecsElapsed();
    Q_EMIT events.pointerMoved();
    settle();
    EXPECT_GE(runs.back().atNs, lastMotionNs);
}

TEST_F(Schedule, AnnouncementsAreHeldForAFrameAfterARunAndThenRunOnce)
{
    Q_EMIT events.pointerMoved();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runs.empty(); }, 1000));
    EXPECT_TRUE(events.isHeld) << "the gap after a run";
    // What comes during the gap waits for its end, all of it in one run.
    Q_EMIT events.pointerMoved();
    Q_EMIT events.focusChanged();
    EXPECT_EQ(runs.size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs.size() == 2; }, 1000));
    EXPECT_EQ(runs.back().work, Work::Pointer | Work::Focus);
    EXPECT_GE(runs[1].atNs - runs[0].atNs, TrackingSchedule::minimumGapMs * 1'000'000);
    // A gap with nothing in it lets the announcements come as they happen again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !events.isHeld; }, 1000));
    settle();
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_FALSE(events.isHeld);
}

TEST_F(Schedule, TheSlowCheckHoldsNothing)
{
    // A check tells of no motion that goes on: holding after it would only wake the program
    // once more at the end of the gap.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs.size() == 2; }, 2000));
    EXPECT_EQ(events.holds, 0);
}

TEST_F(Schedule, EachAnnouncementAsksForItsOwnWork)
{
    schedule.setActive(true);
    const struct
    {
        const char *what;
        std::function<void()> announce;
        Works work;
    } cases[] = {
        { "pointer", [&] { Q_EMIT events.pointerMoved(); }, Work::Pointer },
        { "focus", [&] { Q_EMIT events.focusChanged(); }, Work::Focus },
        // The focus first: a key pressed as another program took the focus must not act.
        { "keys", [&] { Q_EMIT events.keysChanged(); }, Work::Focus | Work::Keys },
        { "screens", [&] { Q_EMIT events.screenChanged(); }, Work::Pointer },
        { "all at once",
            [&] {
                Q_EMIT events.keysChanged();
                Q_EMIT events.pointerMoved();
            },
            Work::Focus | Work::Keys | Work::Pointer },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        runs.clear();
        c.announce();
        settle();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs.front().work, c.work);
    }
}

TEST_F(Schedule, KeysAreAnnouncedOnlyWhileActive)
{
    EXPECT_TRUE(events.keysWanted()) << "it starts active";
    schedule.setActive(false);
    EXPECT_FALSE(events.keysWanted());
    EXPECT_EQ(schedule.period(), TrackingSchedule::inactiveSlowCheckMs);
    schedule.setActive(true);
    EXPECT_TRUE(events.keysWanted());
    EXPECT_EQ(schedule.period(), TrackingSchedule::activeSlowCheckMs);
}

TEST_F(Schedule, AStoppedScheduleRunsNothing)
{
    schedule.stop();
    EXPECT_FALSE(events.keysWanted());
    schedule.setActive(true);
    EXPECT_FALSE(events.keysWanted());
    Q_EMIT events.pointerMoved();
    Q_EMIT events.keysChanged();
    QTest::qWait(TrackingSchedule::activeSlowCheckMs * 2);
    EXPECT_TRUE(runs.empty());
}

TEST(WatchedSchedule, WhereTheWindowSystemWatchesThePointerTheScheduleChecksNothing)
{
    struct WatchingEvents : HeldEvents
    {
        bool watchPointer(int periodMs) override
        {
            watchedEveryMs = periodMs;
            return true;
        }
        int watchedEveryMs = 0;
    } events;
    std::vector<Works> runs;
    TrackingSchedule schedule(&events, [&](Works work) { runs.push_back(work); });
    EXPECT_EQ(events.watchedEveryMs, TrackingSchedule::activeSlowCheckMs);
    schedule.setActive(false);
    EXPECT_EQ(events.watchedEveryMs, TrackingSchedule::inactiveSlowCheckMs);
    schedule.setActive(true);
    QTest::qWait(TrackingSchedule::activeSlowCheckMs * 2);
    EXPECT_TRUE(runs.empty()) << "no check of its own";
    // Each look of the watch is the check: a run that holds nothing.
    Q_EMIT events.pointerLooked();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs.size() == 1; }, 1000));
    EXPECT_EQ(runs.front(), Works(Work::Pointer));
    EXPECT_EQ(events.holds, 0);
    schedule.stop();
}

TEST(PollingSchedule, WithoutAnnouncementsTheTimerPollsAllTheWork)
{
    std::vector<Works> runs;
    TrackingSchedule schedule(nullptr, [&](Works work) { runs.push_back(work); });
    EXPECT_FALSE(schedule.isEventDriven());
    EXPECT_EQ(schedule.period(), TrackingSchedule::activePeriodMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs.size() >= 2; }, 2000));
    for (Works work : runs)
        EXPECT_EQ(work, Work::Pointer | Work::Focus | Work::Keys);
    schedule.setActive(false);
    EXPECT_EQ(schedule.period(), TrackingSchedule::inactivePeriodMs);
}

} // namespace

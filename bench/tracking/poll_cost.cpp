// SPDX-License-Identifier: GPL-3.0-or-later
// What the polling costs a whole machine, outside ctest: linomet and the floor program
// (bench/startup, with --poll: the same 50 ms queries for keyboard, focus and pointer)
// side by side, each on an Xvfb of its own, for windows of a minute; the CPU of each
// program and of each X server from /proc/PID/task/*/schedstat, and their wake-ups (context
// switches of all threads). The pointer stands still away from the rulers (where both
// interactive ticks show), then moves every 10 ms through XTest, as a real device moves it.
//
//   poll_cost_bench [--seconds=60] [--window-manager=openbox] [--program=PATH]
//
// --program measures another build of linomet, an older one for example.
//   poll_cost_bench --memory-minutes=10    linomet's PSS while the pointer moves

#include "process_figures.h"
#include "x_bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef None // Xlib's macro would hide XSession::WindowManager::None; this file never needs it

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int settleSeconds = 3;
constexpr auto motionPeriod = std::chrono::milliseconds(10);
// Away from both rulers at their first-start places, within the extent both follow.
constexpr QPoint pointerHome(300, 250);

struct Options
{
    int seconds = 60;
    int memoryMinutes = 0;
    QString program;
};

// Our children called Xvfb: each session starts one, which we tell apart by when it came.
std::set<qint64> xServers()
{
    std::set<qint64> pids;
    const QString parent = QString::number(::getpid());
    for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        QFile status(u"/proc/"_s + entry + u"/status"_s);
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(status.readAll());
        if (text.startsWith(u"Name:\tXvfb\n"_s) && text.contains(u"\nPPid:\t"_s + parent + u'\n'))
            pids.insert(entry.toLongLong());
    }
    return pids;
}

// One program on its own X server, with a connection of ours to move the pointer.
class Side
{
public:
    Side(const char *name, XSession::WindowManager wm)
        : m_name(name)
    {
        const std::set<qint64> before = xServers();
        m_session = std::make_unique<XSession>(wm);
        for (qint64 pid : xServers()) {
            if (!before.contains(pid))
                m_serverPid = pid;
        }
        if (m_session->isRunning())
            m_display = XOpenDisplay(m_session->display().toLocal8Bit().constData());
    }
    ~Side()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    bool isReady() const { return m_display && m_serverPid > 0; }
    const char *name() const { return m_name; }
    qint64 programPid() const { return m_program ? m_program->processId() : 0; }
    qint64 serverPid() const { return m_serverPid; }

    void setEnvironmentValue(const QString &name, const QString &value)
    {
        m_session->setEnvironmentValue(name, value);
    }

    bool start(const QString &program, const QStringList &args)
    {
        writePrefs(*m_session);
        m_program = m_session->start(program, args);
        for (const QString &title : { u"^hRuler$"_s, u"^vRuler$"_s }) {
            if (waitForWindow(*m_session, title, 10000).isEmpty())
                return false;
        }
        return true;
    }

    void movePointer(QPoint to) const
    {
        XTestFakeMotionEvent(m_display, -1, to.x(), to.y(), CurrentTime);
        XFlush(m_display);
    }

    QString focusedWindowName() const
    {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        return m_session->run({ u"xdotool"_s, u"getwindowname"_s, QString::number(focus) })
            .trimmed();
    }

private:
    const char *m_name;
    std::unique_ptr<XSession> m_session;
    Display *m_display = nullptr;
    QProcess *m_program = nullptr;
    qint64 m_serverPid = 0;
};

// A path that keeps both interactive ticks on the move: along the horizontal ruler's
// extent and the vertical one's at once, back and forth.
QPoint pathPoint(int step)
{
    const int travel = 300;
    const int along = step % (2 * travel);
    const int offset = along < travel ? along : 2 * travel - along;
    return QPoint(100, 100) + QPoint(offset, offset);
}

// Runs for the given time; with motion, moves every pointer every 10 ms on a fixed clock.
void hold(const std::vector<Side *> &sides, std::chrono::seconds duration, bool motion)
{
    const auto end = Clock::now() + duration;
    if (!motion) {
        std::this_thread::sleep_until(end);
        return;
    }
    auto next = Clock::now();
    for (int step = 0; Clock::now() < end; ++step) {
        for (const Side *side : sides)
            side->movePointer(pathPoint(step));
        next += motionPeriod;
        std::this_thread::sleep_until(next);
    }
}

void measureCpu(const std::vector<Side *> &sides, const Options &options, bool motion)
{
    std::vector<double> before;
    for (const Side *side : sides) {
        for (qint64 pid : { side->programPid(), side->serverPid() }) {
            before.push_back(processCpuNs(pid));
            before.push_back(processContextSwitches(pid));
        }
    }
    const auto start = Clock::now();
    hold(sides, std::chrono::seconds(options.seconds), motion);
    const double elapsedNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    std::printf("%s\n", motion ? "pointer moving every 10 ms" : "pointer still");
    std::size_t i = 0;
    for (const Side *side : sides) {
        std::printf("  %-8s", side->name());
        for (qint64 pid : { side->programPid(), side->serverPid() }) {
            const double cpu = (processCpuNs(pid) - before[i++]) / elapsedNs * 100;
            const double wakeUps = (processContextSwitches(pid) - before[i++]) / elapsedNs * 1e9;
            std::printf("%s%6.3f %% CPU %7.1f wake-ups/s",
                pid == side->serverPid() ? "   its Xvfb " : " ", cpu, wakeUps);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

int comparePrograms(const Options &options, XSession::WindowManager wm)
{
    Side linomet("linomet", wm);
    Side floor("floor", wm);
    if (!linomet.isReady() || !floor.isReady()) {
        std::fprintf(stderr, "poll_cost_bench needs Xvfb\n");
        return 1;
    }
    // The floor polls as linomet did before its tracking followed the window system's events;
    // its platform would otherwise select them too, and wake for each one without using it.
    floor.setEnvironmentValue(u"LINOMET_NO_XINPUT2"_s, u"1"_s);
    if (!linomet.start(options.program, {})
        || !floor.start(QStringLiteral(LINOMET_FLOOR_EXECUTABLE), { u"--poll"_s })) {
        std::fprintf(stderr, "poll_cost_bench: the windows did not appear\n");
        return 1;
    }
    const std::vector<Side *> sides { &linomet, &floor };
    for (Side *side : sides)
        side->movePointer(pointerHome);
    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));
    std::printf("CPU in %% of one core over %d s windows, %s; linomet's focus on \"%s\"\n",
        options.seconds, wm == XSession::WindowManager::Openbox ? "openbox" : "no window manager",
        qPrintable(linomet.focusedWindowName()));
    measureCpu(sides, options, false);
    measureCpu(sides, options, true);
    return 0;
}

int watchMemory(const Options &options, XSession::WindowManager wm)
{
    Side linomet("linomet", wm);
    if (!linomet.isReady() || !linomet.start(options.program, {})) {
        std::fprintf(stderr, "poll_cost_bench: linomet did not start on Xvfb\n");
        return 1;
    }
    constexpr auto sampleEvery = std::chrono::seconds(30);
    std::printf("linomet's memory while the pointer moves every 10 ms, sampled every 30 s\n");
    std::printf(
        "%8s %10s %10s %10s %10s\n", "seconds", "PSS kB", "anon kB", "shmem kB", "files kB");
    std::vector<ProcessMemory> samples;
    const auto start = Clock::now();
    const int count = int(std::chrono::minutes(options.memoryMinutes) / sampleEvery);
    for (int i = 0; i <= count; ++i) {
        if (i > 0)
            hold({ &linomet }, sampleEvery, true);
        samples.push_back(processMemory(linomet.programPid()));
        const ProcessMemory &m = samples.back();
        std::printf("%8.0f %10.0f %10.0f %10.0f %10.0f\n",
            std::chrono::duration<double>(Clock::now() - start).count(), m.pss, m.anonymous,
            m.sharedMemory, m.files);
        std::fflush(stdout);
    }
    const auto range = [&samples](double (*of)(const ProcessMemory &)) {
        const auto [low, high] = std::minmax_element(samples.begin(), samples.end(),
            [of](const ProcessMemory &a, const ProcessMemory &b) { return of(a) < of(b); });
        return of(*high) - of(*low);
    };
    std::printf("PSS first %.0f kB, last %.0f kB, range %.0f kB (target: flat within 1 MB); "
                "own (anon + shmem) range %.0f kB\n",
        samples.front().pss, samples.back().pss,
        range([](const ProcessMemory &m) { return m.pss; }),
        range([](const ProcessMemory &m) { return m.own(); }));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const XSession::WindowManager wm = takeWindowManagerOption(argc, argv);
    const Options options { intOption(argc, argv, "--seconds=", 60),
        intOption(argc, argv, "--memory-minutes=", 0),
        textOption(argc, argv, "--program=", QStringLiteral(LINOMET_EXECUTABLE)) };
    QCoreApplication application(argc, argv);
    return options.memoryMinutes > 0 ? watchMemory(options, wm) : comparePrograms(options, wm);
}

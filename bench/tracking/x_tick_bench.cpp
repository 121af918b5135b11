// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the polling timer as the program runs it: the application with the X11
// platform on a private Xvfb, both rulers visible and showing their interactive tick.
// Run with --window-manager=openbox to measure under openbox.
//
// x_requests counts the requests a tick sends on the application's X connection (Qt's
// and the platform's alike); each query among them waits for its reply. "+repaint" also
// runs the event loop once, which paints and sends what the tick moved.

#include "app_on_x.h"

#include "app/app.h"
#include "ruler/ruler.h"
#include "tracking/timer_window.h"

#include <QApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>
#undef None // Xlib's macro would hide XSession::WindowManager::None; this file never needs it

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Away from both rulers at their first-start places, within the extent both follow.
constexpr QPoint pointerStart(100, 100);
constexpr int pointerTravel = 300;

struct Connection
{
    Display *display = nullptr;
    xcb_connection_t *xcb = nullptr;

    // The sequence number the next request gets (a no-op request marks it).
    unsigned int mark() const { return xcb_no_operation(xcb).sequence + 1; }
    void warpPointer(QPoint to) const
    {
        XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, to.x(), to.y());
        XSync(display, False);
    }
};

enum class Step { Tick, TickAndRepaint };

void tick(benchmark::State &state, App *app, const Connection *x, bool moving, Step step)
{
    TimerWindow *timer = app->timerWindow();
    x->warpPointer(pointerStart);
    QCoreApplication::processEvents();
    timer->Action();
    QCoreApplication::processEvents();
    unsigned long requests = 0;
    int travelled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (moving) {
            travelled = (travelled + 1) % pointerTravel;
            x->warpPointer(pointerStart + QPoint(travelled, travelled));
        }
        const unsigned int before = x->mark();
        state.ResumeTiming();
        timer->Action();
        if (step == Step::TickAndRepaint)
            QCoreApplication::processEvents();
        state.PauseTiming();
        requests += x->mark() - before - 1; // the no-op of the second mark
        state.ResumeTiming();
    }
    state.counters["x_requests"]
        = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kAvgIterations);
    if (!app->hRuler()->tickView().visible || !app->vRuler()->tickView().visible)
        state.SkipWithError("the interactive tick did not show on both rulers");
}

} // namespace

int main(int argc, char **argv)
{
    const auto session = startSession("x_tick_bench", takeWindowManagerOption(argc, argv));
    if (!session)
        return 1;
    prepareApplication(*session);

    QApplication application(argc, argv);
    const auto *native = x11Application("x_tick_bench");
    if (!native)
        return 1;
    const Connection x { native->display(), native->connection() };

    auto app = openApp();
    app->timerWindow()->stop(); // the benchmark runs the ticks
    app->setShowMousePosition(true);

    const auto add = [&](const char *name, bool moving, Step step) {
        benchmark::RegisterBenchmark(name, tick, app.get(), &x, moving, step)
            ->Unit(benchmark::kMicrosecond);
    };
    add("RealTick/pointerStill", false, Step::Tick);
    add("RealTick/pointerMoving", true, Step::Tick);
    add("RealTick/pointerMoving+repaint", true, Step::TickAndRepaint);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.reset(); // its platform talks through the application's connection
    return 0;
}

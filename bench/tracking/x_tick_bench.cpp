// One tick of the polling timer as the program runs it: the application with the X11
// platform on a private Xvfb, both rulers visible and showing their interactive tick.
// Run with --window-manager=openbox to measure under openbox.
//
// x_requests counts the requests a tick sends on the application's X connection (Qt's
// and the platform's alike); each query among them waits for its reply. "+repaint" also
// runs the event loop once, which paints and sends what the tick moved.

#include "app/app.h"
#include "platform/platform.h"
#include "ruler/ruler.h"
#include "tracking/timer_window.h"
#include "x_session.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <X11/Xlib.h>
#include <xcb/xcb.h>
#undef None // Xlib's macro would hide XSession::WindowManager::None; this file never needs it

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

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

bool takeWindowManagerOption(int &argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window-manager=openbox") == 0) {
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    const bool openbox = takeWindowManagerOption(argc, argv);
    XSession session(openbox ? XSession::WindowManager::Openbox : XSession::WindowManager::None);
    if (!session.isRunning()) {
        std::fprintf(
            stderr, "x_tick_bench needs an X server: %s\n", qPrintable(session.skipReason()));
        return 1;
    }
    const QProcessEnvironment environment = session.environment();
    for (const char *name : { "DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME" })
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
    QFile prefs(environment.value(u"XDG_CONFIG_HOME"_s) + u"/Linomet Preferences"_s);
    if (prefs.open(QIODevice::WriteOnly))
        prefs.write("PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT "\n");
    prefs.close();

    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(LINOMET_VERSION_TEXT));
    const auto *native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!native) {
        std::fprintf(stderr, "x_tick_bench: Qt did not pick its xcb platform\n");
        return 1;
    }
    const Connection x { native->display(), native->connection() };

    auto app = std::make_unique<App>(Platform::create());
    app->Open();
    const QDeadlineTimer deadline(5000);
    while (!app->hRuler()->isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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

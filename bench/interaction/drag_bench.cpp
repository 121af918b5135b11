// SPDX-License-Identifier: GPL-3.0-or-later
// What one motion event of a drag costs the application: the rulers on a private Xvfb with
// the X11 platform, the horizontal ruler pressed on its scale and the pointer moving a
// pixel at a time, the vertical ruler grouped with it or not. Run with
// --window-manager=openbox to measure under openbox.
//
// The event goes to the pressed control as Qt delivers it. x_requests counts the requests
// it sends on the application's X connection; none of them waits for a reply. "+events"
// also runs the event loop once, which sends them and handles what the server reports back
// (without a window manager Qt asks the server where each moved window is: a round trip).
// partner_offset_error: pixels the grouped partner is off its offset after the run.

#include "app_on_x.h"

#include "app/app.h"
#include "menu/menu.h"
#include "ruler/ruler.h"
#include "tracking/timer_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>

#include <xcb/xcb.h>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

unsigned int nextRequest(xcb_connection_t *x)
{
    return xcb_no_operation(x).sequence + 1;
}

void send(QWidget *to, QEvent::Type type, QPoint global, Qt::MouseButtons held)
{
    QMouseEvent event(type, to->mapFromGlobal(global), global,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

void motion(benchmark::State &state, App *app, xcb_connection_t *x, bool grouped, bool events)
{
    app->rulers().setGrouped(grouped);
    Ruler *ruler = app->hRuler();
    Ruler *other = app->rulers().partnerOf(*ruler);
    QWidget *canvas = ruler->findChild<QWidget *>(u"ticksCanvas"_s);
    const QPoint press = ruler->mapToGlobal(QPoint(300, 25));
    const QPoint otherOffset = other->pos() - ruler->pos();
    send(canvas, QEvent::MouseButtonPress, press, Qt::LeftButton);
    int step = 0;
    const unsigned int before = nextRequest(x);
    for (auto _ : state) {
        // Back and forth over 200 pixels, so the rulers stay where they were.
        step = (step + 1) % 400;
        const QPoint at = press + QPoint(step < 200 ? step : 400 - step, 0);
        send(canvas, QEvent::MouseMove, at, Qt::LeftButton);
        if (events)
            QCoreApplication::processEvents();
    }
    const unsigned int requests = nextRequest(x) - before - 1; // the no-op of the second count
    send(canvas, QEvent::MouseButtonRelease, press, Qt::NoButton);
    // A window manager reports the places it gave the windows some time after the requests.
    const QDeadlineTimer settled(300);
    while (!settled.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    state.counters["x_requests"]
        = benchmark::Counter(static_cast<double>(requests), benchmark::Counter::kAvgIterations);
    // A window manager answers moves late; at this rate, thousands of motions a second, the
    // places it reports can lag behind the requests and Qt then skips a request to a place
    // it believes the window is at. Real pointers, even reversing, stay exact (see the e2e
    // tests and drag_lag_bench).
    if (grouped) {
        state.counters["partner_offset_error"] = benchmark::Counter(
            double((other->pos() - ruler->pos() - otherOffset).manhattanLength()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    const auto session = startSession("drag_bench", takeWindowManagerOption(argc, argv));
    if (!session)
        return 1;
    prepareApplication(*session);

    QApplication application(argc, argv);
    const auto *native = x11Application("drag_bench");
    if (!native)
        return 1;

    auto app = openApp();
    app->timerWindow()->stop(); // nothing but the drag runs

    const auto add = [&](const char *name, bool grouped, bool events) {
        benchmark::RegisterBenchmark(name, motion, app.get(), native->connection(), grouped, events)
            ->Unit(benchmark::kMicrosecond);
    };
    add("DragMotion/grouped", true, false);
    add("DragMotion/grouped+events", true, true);
    add("DragMotion/alone", false, false);
    add("DragMotion/alone+events", false, true);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.reset(); // its platform talks through the application's connection
    return 0;
}

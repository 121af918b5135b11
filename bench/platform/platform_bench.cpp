// SPDX-License-Identifier: GPL-3.0-or-later
// What the polling timer pays per tick for the platform's answers, on a private Xvfb.
// Run with --window-manager=openbox to measure under openbox.
//
// round_trips counts the Xlib requests per call; each of them waits for its reply.

#include "platform/x11_platform.h"
#include "x_bench.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRasterWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

void measure(benchmark::State &state, const X11Connection &x, const std::function<void()> &call)
{
    const unsigned long before = x.nextRequest();
    for (auto _ : state)
        call();
    state.counters["round_trips"] = benchmark::Counter(
        static_cast<double>(x.nextRequest() - before), benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char **argv)
{
    const XSession::WindowManager wm = takeWindowManagerOption(argc, argv);
    const auto session = startSession("platform_bench", wm);
    if (!session)
        return 1;
    useSessionEnvironment(*session, { "DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR" });

    QGuiApplication app(argc, argv);
    auto platform = Platform::create();
    auto *x11 = dynamic_cast<X11Platform *>(platform.get());
    if (!x11) {
        std::fprintf(stderr, "platform_bench: Qt did not pick its xcb platform\n");
        return 1;
    }
    const X11Connection &x = x11->connection();

    QRasterWindow ours;
    ours.setTitle(u"ours"_s);
    ours.setGeometry(100, 100, 300, 40);
    x11->bringToFront(&ours);
    processEventsUntil([x11] { return x11->focusOwner() == FocusOwner::Ours; });

    session->start(u"xmessage"_s, { u"-title"_s, u"other"_s, u"another program"_s });
    const WId other = waitForWindow(*session, u"^other$"_s).toULongLong();
    const auto otherTopLevel = x.parent(other).value_or(other);

    const auto classify = [x11](WId window) {
        return [x11, window] {
            benchmark::DoNotOptimize(x11->focusClassifier().classify(window, x11->ourWindowIds()));
        };
    };
    const auto add = [&x](const char *name, std::function<void()> call) {
        benchmark::RegisterBenchmark(name, [&x, call](benchmark::State &state) {
            measure(state, x, call);
        })->Unit(benchmark::kMicrosecond);
    };

    add("keyboard", [x11] { benchmark::DoNotOptimize(x11->keyboard()); });
    add("focusOwner/unchanged", [x11] { benchmark::DoNotOptimize(x11->focusOwner()); });
    add("classify/ours", classify(ours.winId()));
    add("classify/otherProgram", classify(other));
    add("classify/root", classify(x.root()));
    if (wm == XSession::WindowManager::Openbox) {
        add("classify/otherProgramsFrame", classify(otherTopLevel));
        add("classify/windowManager", classify(x.windowManagerCheck().value_or(0)));
    }
    // Read from the panels' struts once, then again only after the window manager announced
    // a change.
    add("menuBarBandHeight", [x11] {
        benchmark::DoNotOptimize(x11->menuBarBandHeight(*QGuiApplication::primaryScreen()));
    });
    // Qt's own request on its xcb connection, which the Xlib count does not see: one round
    // trip, for comparison.
    add("QCursor::pos", [] { benchmark::DoNotOptimize(QCursor::pos()); });
    add("tick/keyboard+focusOwner+QCursor::pos", [x11] {
        benchmark::DoNotOptimize(x11->keyboard());
        benchmark::DoNotOptimize(x11->focusOwner());
        benchmark::DoNotOptimize(QCursor::pos());
    });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

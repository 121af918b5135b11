// What the polling timer pays per tick for the platform's answers, on a private Xvfb.
// Run with --window-manager=openbox to measure under openbox.
//
// round_trips counts the Xlib requests per call; each of them waits for its reply.

#include "platform/x11_platform.h"
#include "x_session.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRasterWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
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

WId windowNamed(const XSession &session, const QString &name)
{
    return session.run({ u"xdotool"_s, u"search"_s, u"--sync"_s, u"--name"_s, name })
        .trimmed()
        .toULongLong();
}

} // namespace

int main(int argc, char **argv)
{
    const bool openbox = takeWindowManagerOption(argc, argv);
    XSession session(openbox ? XSession::WindowManager::Openbox : XSession::WindowManager::None);
    if (!session.isRunning()) {
        std::fprintf(
            stderr, "platform_bench needs an X server: %s\n", qPrintable(session.skipReason()));
        return 1;
    }
    const QProcessEnvironment environment = session.environment();
    for (const char *name : { "DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR" })
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());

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
    const QDeadlineTimer deadline(5000);
    while (x11->focusOwner() != FocusOwner::Ours && !deadline.hasExpired())
        QGuiApplication::processEvents(QEventLoop::AllEvents, 10);

    session.start(u"xmessage"_s, { u"-title"_s, u"other"_s, u"another program"_s });
    const WId other = windowNamed(session, u"^other$"_s);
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
    if (openbox) {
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

// SPDX-License-Identifier: GPL-3.0-or-later
// How far a dragged ruler is behind the pointer: the real program on a private Xvfb, the
// horizontal ruler grouped with the vertical one, dragged through 200 motion events 5 ms
// apart (xdotool). Run with --window-manager=openbox to measure under openbox.
//
// Counters, in pixels along the drag (x and y added): lag_at_last_event right when the last
// motion has been sent, lag_after_100ms once the program has had time to process it, and
// partner_offset_error, how far the vertical ruler is from keeping its offset by then.
// The time is that of the whole drag as xdotool sent it.

#include "x_bench.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int motionEvents = 200;
constexpr double pauseSeconds = 0.005;

QPoint topLeft(const XSession &x, const QString &windowId)
{
    const QString info = x.run({ u"xwininfo"_s, u"-id"_s, windowId });
    const auto field = [&](const QString &label) {
        return QRegularExpression(label + u":\\s+(-?\\d+)"_s).match(info).captured(1).toInt();
    };
    return { field(u"Absolute upper-left X"_s), field(u"Absolute upper-left Y"_s) };
}

int distance(QPoint a, QPoint b)
{
    return (a - b).manhattanLength();
}

void drag(benchmark::State &state, const XSession *x, QString h, QString v)
{
    double lagAtEnd = 0;
    double lagLater = 0;
    double offsetError = 0;
    int direction = 1;
    for (auto _ : state) {
        const QPoint hStart = topLeft(*x, h);
        const QPoint offset = topLeft(*x, v) - hStart;
        const QPoint press = hStart + QPoint(300, 25);
        const QPoint travel(direction * 400, direction * 200);
        direction = -direction;
        QStringList args { u"xdotool"_s, u"mousemove"_s, QString::number(press.x()),
            QString::number(press.y()), u"mousedown"_s, u"1"_s };
        for (int i = 1; i <= motionEvents; ++i) {
            const QPoint at = press + travel * i / motionEvents;
            args << u"sleep"_s << QString::number(pauseSeconds) << u"mousemove"_s
                 << QString::number(at.x()) << QString::number(at.y());
        }
        QElapsedTimer clock;
        clock.start();
        x->run(args, 30000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        const QPoint expected = hStart + travel;
        lagAtEnd += distance(topLeft(*x, h), expected);
        QThread::msleep(100);
        const QPoint hEnd = topLeft(*x, h);
        lagLater += distance(hEnd, expected);
        offsetError += distance(topLeft(*x, v) - hEnd, offset);
        x->run({ u"xdotool"_s, u"mouseup"_s, u"1"_s });
        QThread::msleep(300);
    }
    const auto average
        = [&](double sum) { return benchmark::Counter(sum, benchmark::Counter::kAvgIterations); };
    state.counters["lag_at_last_event"] = average(lagAtEnd);
    state.counters["lag_after_100ms"] = average(lagLater);
    state.counters["partner_offset_error"] = average(offsetError);
}

} // namespace

int main(int argc, char **argv)
{
    const auto session = startSession("drag_lag_bench", takeWindowManagerOption(argc, argv));
    if (!session)
        return 1;
    writePrefs(*session, "GroupRulers\ntrue\nhRuler\n200,300,599,39\nvRuler\n160,340,39,359\n");
    session->start(QStringLiteral(LINOMET_EXECUTABLE));
    const QString h = waitForWindow(*session, u"^hRuler$"_s);
    const QString v = waitForWindow(*session, u"^vRuler$"_s);
    if (h.isEmpty() || v.isEmpty()) {
        std::fprintf(stderr, "drag_lag_bench: the rulers did not show\n");
        return 1;
    }
    QThread::msleep(500);

    benchmark::RegisterBenchmark("Drag/200MotionsEvery5ms", drag, session.get(), h, v)
        ->UseManualTime()
        ->Iterations(6)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

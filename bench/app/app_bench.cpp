// SPDX-License-Identifier: GPL-3.0-or-later
// The application's own cost, on Qt's offscreen platform with a fake window system, so that
// no X round trip is counted: switching the unit of both (grouped) rulers once every
// picture is built, and one tick of the polling timer with both rulers showing their
// interactive tick, the pointer still or moving.
//
// "+repaint" variants also run the event loop once, which paints what the step changed.

#include "app/app.h"
#include "fake_platform.h"
#include "ruler/ruler.h"
#include "tracking/timer_window.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// A point away from both rulers at their first-start places (60,40 599x39 and 20,80
// 39x359) that both follow: within the horizontal ruler's extent in x and the vertical
// one's in y.
constexpr QPoint pointerStart(100, 100);
constexpr int pointerTravel = 300;

class Session
{
public:
    Session()
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QFile prefs(m_config.filePath(QStringLiteral("Linomet Preferences")));
        if (prefs.open(QIODevice::WriteOnly))
            prefs.write("PrefsExist\ntrue\nAppVersion\n1.0.0\n");
        prefs.close();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        QCursor::setPos(pointerStart);

        auto platform = std::make_unique<FakePlatform>();
        m_platform = platform.get();
        app = std::make_unique<App>(std::move(platform));
        app->Open();
        app->timerWindow()->stop(); // the benchmark runs the ticks
        QCoreApplication::processEvents();
    }

    std::unique_ptr<App> app;

private:
    QTemporaryDir m_config;
    FakePlatform *m_platform = nullptr;
};

Session *session = nullptr;

void settle()
{
    QCoreApplication::processEvents();
}

void switchUnits(benchmark::State &state, bool repaint)
{
    Ruler *ruler = session->app->hRuler();
    ruler->UseInches(); // builds the inch pictures of both rulers
    ruler->UsePixels();
    settle();
    const int builtBefore
        = ruler->picturesBuilt() + session->app->rulers().partnerOf(*ruler)->picturesBuilt();
    bool inches = false;
    for (auto _ : state) {
        inches = !inches;
        if (inches)
            ruler->UseInches();
        else
            ruler->UsePixels();
        if (repaint)
            settle();
    }
    ruler->UsePixels();
    settle();
    const int built = ruler->picturesBuilt()
        + session->app->rulers().partnerOf(*ruler)->picturesBuilt() - builtBefore;
    if (built != 0)
        state.SkipWithError("a warm switch built a picture");
}

enum class Step { Tick, TickAndRepaint, Nothing };

// Moving the pointer runs outside the timing; "Nothing" measures what that pause itself
// leaves in the figures, to be taken off the moving ones.
void tick(benchmark::State &state, bool moving, Step step)
{
    TimerWindow *timer = session->app->timerWindow();
    session->app->setShowMousePosition(true);
    QCursor::setPos(pointerStart);
    settle();
    timer->Action();
    int travelled = 0;
    for (auto _ : state) {
        if (moving) {
            state.PauseTiming();
            travelled = (travelled + 1) % pointerTravel;
            QCursor::setPos(pointerStart + QPoint(travelled, travelled));
            settle(); // the offscreen platform turns each move into an event
            state.ResumeTiming();
        }
        if (step != Step::Nothing)
            timer->Action();
        if (step == Step::TickAndRepaint)
            settle();
    }
    const TickView view = session->app->hRuler()->tickView();
    if (!view.visible || !session->app->vRuler()->tickView().visible)
        state.SkipWithError("the interactive tick did not show on both rulers");
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Session shared;
    session = &shared;

    const auto add = [](const char *name, auto function, auto... args) {
        benchmark::RegisterBenchmark(name, function, args...)->Unit(benchmark::kMicrosecond);
    };
    add("Units/switchGroupedWarm", switchUnits, false);
    add("Units/switchGroupedWarm+repaint", switchUnits, true);
    add("Tick/pointerStill", tick, false, Step::Tick);
    add("Tick/pointerMoving", tick, true, Step::Tick);
    add("Tick/pointerMoving+repaint", tick, true, Step::TickAndRepaint);
    add("Tick/pointerMovingPauseOnly", tick, true, Step::Nothing);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    session = nullptr;
    return 0;
}

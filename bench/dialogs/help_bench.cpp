// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's cost on Qt's offscreen platform with a fake window system, so that no X
// round trip is counted. "Open" is what a user waits for: the window created if needed,
// shown on a page, that page built if it is new, laid out and painted once.
//
//   hidden       the window created hidden, as start-up creates it: no page built
//   cold/<page>  a new window each time, opened on that page (its first page build included)
//   warm/<page>  the same window shown again, its pages built
//   startup/...  the application's start-up on a first run that shows the about page,
//                against a usual run that shows no help window
//
// Figures are wall time on the main thread; painting goes to the offscreen backing store.

#include "app/app.h"
#include "dialogs/tips_window.h"
#include "fake_platform.h"
#include "ruler/ruler.h"
#include "tracking/timer_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr const char *pageNames[] = { "features", "shortcuts", "conversion", "about" };

// A preference folder of its own and the application on the fake platform.
class Session
{
public:
    explicit Session(const char *prefs)
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        QFile file(m_config.filePath(QStringLiteral("Linomet Preferences")));
        if (file.open(QIODevice::WriteOnly))
            file.write(prefs);
        file.close();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        app = std::make_unique<App>(std::make_unique<FakePlatform>());
    }

    std::unique_ptr<App> app;

private:
    QTemporaryDir m_config;
};

constexpr const char *usualRun = "PrefsExist\ntrue\nAppVersion\n1.0.0\nGroupRulers\nfalse\n";

// Lets the window system's answers in (exposure, activation), then lays out and paints
// every visible window whole, as the next pass of the event loop would.
int paintNow()
{
    QCoreApplication::processEvents();
    int painted = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed()) {
            window->repaint();
            ++painted;
        }
    }
    return painted;
}

void openCold(benchmark::State &state)
{
    const int page = int(state.range(0));
    Session session(usualRun);
    session.app->Open();
    session.app->timerWindow()->stop();
    paintNow();
    for (auto _ : state) {
        session.app->showTipsPage(page);
        paintNow();
        state.PauseTiming();
        // A closed help window is replaced by a new one at the next opening.
        session.app->tipsWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session.app->tipsWindow(); // created hidden again, as start-up creates it
        state.ResumeTiming();
    }
    state.SetLabel(pageNames[page]);
}

void createHidden(benchmark::State &state)
{
    Session session(usualRun);
    session.app->Open();
    session.app->timerWindow()->stop();
    paintNow();
    for (auto _ : state) {
        state.PauseTiming();
        session.app->tipsWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        benchmark::DoNotOptimize(session.app->tipsWindow());
    }
}

void openWarm(benchmark::State &state)
{
    const int page = int(state.range(0));
    Session session(usualRun);
    session.app->Open();
    session.app->timerWindow()->stop();
    session.app->showTipsPage(page);
    paintNow();
    TipsWindow *tips = session.app->tipsWindow();
    int painted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        session.app->hideWindow(*tips);
        paintNow();
        state.ResumeTiming();
        session.app->showTipsPage(page);
        painted = paintNow();
    }
    if (!tips->isVisible() || painted == 0)
        state.SkipWithError("the help window was not painted");
    state.SetLabel(pageNames[page]);
}

// Start-up as far as the user sees it: the windows shown and painted. The first run's help
// window comes up a quarter second after the rulers, once their activation has settled;
// the benchmark shows it at once, so that only its cost is counted, not that pause.
void startUp(benchmark::State &state)
{
    const bool withHelp = state.range(0) != 0;
    for (auto _ : state) {
        Session session(withHelp ? "" : usualRun);
        session.app->Open();
        if (withHelp)
            session.app->showTipsPage(TipsWindow::AboutTab);
        paintNow();
        state.PauseTiming();
        session.app->timerWindow()->stop();
        session.app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel(withHelp ? "first run, about page shown" : "usual run, no help window");
}

} // namespace

BENCHMARK(createHidden)->Name("hidden")->Unit(benchmark::kMillisecond);
BENCHMARK(openCold)->Name("cold")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(openWarm)->Name("warm")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(startUp)->Name("startup")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

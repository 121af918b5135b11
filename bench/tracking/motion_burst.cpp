// SPDX-License-Identifier: GPL-3.0-or-later
// A burst of device motion and what the tracking draws for it: the application with the X11
// platform on a private Xvfb, both rulers showing their interactive tick, while another
// connection sends 1000 XTest motions over 100 ms. Counts the places the horizontal ruler's
// tick line was moved to, and says whether the last one is the pointer's final column.
//
//   motion_burst_bench [--motions=1000] [--milliseconds=100] [--window-manager=openbox]

#include "app_on_x.h"

#include "app/app.h"
#include "ruler/ruler.h"
#include "tracking/timer_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#undef None // Xlib's macro would hide XSession::WindowManager::None; this file never needs it

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

class MoveCounter final : public QObject
{
public:
    int moves = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move)
            ++moves;
        return false;
    }
};

// Along the horizontal ruler's extent, below both rulers, ending on `last`.
QPoint burstPoint(int i, int motions, QPoint last)
{
    return last - QPoint(motions - 1 - i, 0) / 4;
}

} // namespace

int main(int argc, char **argv)
{
    const XSession::WindowManager wm = takeWindowManagerOption(argc, argv);
    const int motions = intOption(argc, argv, "--motions=", 1000);
    const int milliseconds = intOption(argc, argv, "--milliseconds=", 100);
    const auto session = startSession("motion_burst_bench", wm);
    if (!session)
        return 1;
    prepareApplication(*session);

    QApplication application(argc, argv);
    if (!x11Application("motion_burst_bench"))
        return 1;
    auto app = openApp();
    app->setShowMousePosition(true);
    Ruler *ruler = app->hRuler();
    QWidget *tick = ruler->findChild<QWidget *>(u"mouseTick"_s);
    if (!tick || !app->timerWindow()->isEventDriven()) {
        std::fprintf(stderr, "motion_burst_bench: no tick line, or no XInput 2 on this server\n");
        return 1;
    }

    Display *sender = XOpenDisplay(session->display().toLocal8Bit().constData());
    if (!sender)
        return 1;
    const QPoint last(ruler->geometry().left() + 400, ruler->geometry().bottom() + 300);
    XTestFakeMotionEvent(sender, -1, last.x() - 300, last.y(), CurrentTime);
    XSync(sender, False);
    processEventsUntil([&] { return ruler->tickView().visible; });

    MoveCounter counter;
    tick->installEventFilter(&counter);
    std::atomic<bool> sent = false;
    std::thread burst([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < motions; ++i) {
            const QPoint at = burstPoint(i, motions, last);
            XTestFakeMotionEvent(sender, -1, at.x(), at.y(), CurrentTime);
            XFlush(sender);
            std::this_thread::sleep_until(
                start + std::chrono::microseconds(milliseconds * 1000LL * (i + 1) / motions));
        }
        XSync(sender, False);
        sent = true;
    });
    QElapsedTimer clock;
    clock.start();
    // Well past the burst, so that the last motion has been drawn however late.
    while (clock.elapsed() < milliseconds + 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    burst.join();
    const int finalColumn = last.x() - ruler->geometry().left();
    std::printf("%d XTest motions in %d ms, %s: %d tick places drawn, the last at column %d "
                "(the pointer's: %d)%s\n",
        motions, milliseconds,
        wm == XSession::WindowManager::Openbox ? "openbox" : "no window manager", counter.moves,
        ruler->tickView().tickAt, finalColumn, sent ? "" : ", burst unfinished");
    XCloseDisplay(sender);
    app.reset(); // its platform talks through the application's connection
    return 0;
}

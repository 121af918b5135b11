// SPDX-License-Identifier: GPL-3.0-or-later
// Measure mode on a private Xvfb of 1920x1080, in this process: the capture through MIT-SHM
// against a plain GetImage, the time from the command to the overlay showing its frame,
// from a motion to the redrawn lines, and the memory while the mode is on and after it.
// Prints figures; --window-manager=openbox runs it under openbox.

#include "app_on_x.h"
#include "process_figures.h"

#include "measure/measure_mode.h"
#include "measure/measure_overlay.h"
#include "measure/x11_shm_capture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QSize screenSize(1920, 1080);

// Takes its own copy, so sorting leaves the caller's samples in the order they were measured. With
// an even count it returns the upper of the two middle values: for 20 samples index 10, the
// eleventh smallest. No samples give 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The empty check comes first because max_element would return end(), which must not be
// dereferenced.
double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double elapsedMs(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// Waits until the server has drawn everything asked of it.
void syncWithServer()
{
    // False keeps events already queued on the display for Qt to handle. The result of
    // x11Application is used unchecked, as main returns before any measurement if it is null.
    XSync(x11Application("measure_x_bench")->display(), False);
}

void captureFigures()
{
    const std::unique_ptr<measure::X11ShmCapture> shm = measure::X11ShmCapture::create();
    if (!shm) {
        std::printf("MIT-SHM capture: not available on this server\n");
        return;
    }
    const QRect whole({ 0, 0 }, screenSize);
    std::vector<double> shmMs;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer clock;
        clock.start();
        // The image lives until the end of the loop body, so releasing it falls outside the
        // measured time.
        const QImage frame = shm->grab(whole);
        shmMs.push_back(elapsedMs(clock));
        if (frame.isNull())
            std::printf("MIT-SHM capture failed\n");
    }
    xcb_connection_t *connection = x11Application("measure_x_bench")->connection();
    // The root window of the connection's first screen.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::vector<double> plainMs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        // The caller owns the reply, hence the free, which is counted in the time. A failed
        // request yields null, which free accepts, and its error is dropped. The mask ~0u asks for
        // all planes.
        std::free(xcb_get_image_reply(connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, 0,
                quint16(screenSize.width()), quint16(screenSize.height()), ~0u),
            nullptr));
        plainMs.push_back(elapsedMs(clock));
    }
    std::printf("capture of 1920x1080: MIT-SHM median %.2f ms (worst %.2f), plain GetImage "
                "median %.2f ms\n",
        median(shmMs), worst(shmMs), median(plainMs));
}

// Null while there is no measure mode or it has no overlays, so callers have to check. With
// several overlays only the first is looked at.
measure::MeasureOverlay *overlayOf(App &app)
{
    measure::MeasureMode *mode = app.measureMode();
    return mode && !mode->overlays().isEmpty() ? mode->overlays().first() : nullptr;
}

void leave(App &app)
{
    // The command is a toggle: without this check, leaving while the mode is off would switch it
    // on.
    if (app.measureMode() && app.measureMode()->isOn())
        app.toggleMeasureMode();
    // Deferred deletions are sent explicitly, since a plain processEvents outside a running event
    // loop does not carry them out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The condition never holds, so events are processed until the limit runs out.
    processEventsUntil([] { return false; }, 100);
}

// From the command to the overlay's frame on the server; the overlay has painted once it
// has no update pending and its window is exposed.
double enterMs(App &app)
{
    // Leaving comes before the clock starts, so the toggle below surely enters the mode and the
    // cleanup is not counted.
    leave(app);
    QElapsedTimer clock;
    clock.start();
    app.toggleMeasureMode();
    // The overlay is looked up again on each check, because it may not exist yet when the wait
    // begins.
    processEventsUntil([&] {
        measure::MeasureOverlay *overlay = overlayOf(app);
        return overlay && overlay->windowHandle() && overlay->windowHandle()->isExposed();
    });
    QCoreApplication::processEvents();
    syncWithServer();
    return elapsedMs(clock);
}

void enterFigures(App &app)
{
    for (const bool rulersShown : { false, true }) {
        for (Ruler *ruler : { app.hRuler(), app.vRuler() })
            ruler->setVisible(rulersShown);
        // Lets the rulers' showing or hiding settle before the first round is timed.
        processEventsUntil([] { return false; }, 200);
        std::vector<double> ms;
        for (int i = 0; i < 10; ++i) {
            ms.push_back(enterMs(app));
            // Also leaves the mode off after the last round, before the rulers' visibility
            // changes.
            leave(app);
        }
        std::printf("command to overlay showing the frame, rulers %s: median %.1f ms (worst "
                    "%.1f)%s\n",
            rulersShown ? "shown" : "hidden", median(ms), worst(ms),
            rulersShown ? ", including the wait for the windows under them to repaint" : "");
    }
}

void motionFigures(App &app)
{
    enterMs(app);
    measure::MeasureOverlay *overlay = overlayOf(app);
    if (!overlay)
        return;
    std::vector<double> ms;
    for (int i = 0; i < 300; ++i) {
        // Scatters the positions while keeping them inside the screen: x stays in 100 to 1799 and
        // y in 100 to 999. For i = 50, 1850 % 1700 = 150 gives x = 250, and 1150 % 900 = 250 gives
        // y = 350.
        const QPointF at(100 + (i * 37) % 1700, 100 + (i * 23) % 900);
        QElapsedTimer clock;
        clock.start();
        QMouseEvent move(QEvent::MouseMove, at, overlay->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        // Delivered straight to the overlay, so the server's pointer does not move and its input
        // handling is not in the figure.
        QCoreApplication::sendEvent(overlay, &move);
        QCoreApplication::processEvents(); // paints the lines and sends them to the server
        syncWithServer();
        ms.push_back(elapsedMs(clock));
    }
    std::printf("motion to redrawn lines on the server: median %.2f ms, worst %.2f ms (a frame "
                "of 60 Hz is 16.7 ms)\n",
        median(ms), worst(ms));
    leave(app);
}

void memoryFigures(App &app)
{
    const qint64 pid = QCoreApplication::applicationPid();
    leave(app);
    // The baseline is taken after the other measurements in main, so memory they left in use is
    // already part of it.
    const double start = processMemory(pid).pss;
    std::printf("PSS at the start: %.0f kB\n", start);
    for (int i = 1; i <= 10; ++i) {
        enterMs(app);
        const double during = processMemory(pid).pss;
        leave(app);
        const double after = processMemory(pid).pss;
        std::printf("round %2d: PSS while on %.0f kB (+%.0f), after leaving %.0f kB (%+.0f from "
                    "the start)\n",
            i, during, during - start, after, after - start);
    }
}

// A picture of panels and buttons in a window of its own, so that the frame is not black.
QProcess *showPicture(XSession &session)
{
    QImage picture(screenSize, QImage::Format_RGB32);
    picture.fill(QColor(236, 236, 236));
    QPainter painter(&picture);
    for (int y = 40; y < screenSize.height(); y += 300) {
        // The last column starts at 1640 and the last row at 940, so both are clipped at the
        // picture's borders.
        for (int x = 40; x < screenSize.width(); x += 400)
            painter.fillRect(x, y, 360, 260, Qt::white);
    }
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString path = session.tempDir() + QStringLiteral("/desktop.png");
    picture.save(path);
    QProcess *display = session.start(
        QStringLiteral("display"), { QStringLiteral("-geometry"), QStringLiteral("+0+0"), path });
    // Returns only after the wait for the picture's window, so that the captures that follow can
    // include it.
    waitForWindow(session, QStringLiteral("ImageMagick"));
    return display;
}

} // namespace

int main(int argc, char **argv)
{
    const XSession::WindowManager wm = takeWindowManagerOption(argc, argv);
    auto session = std::make_unique<XSession>(wm, screenSize);
    if (!session->isRunning()) {
        std::fprintf(
            stderr, "measure_x_bench needs an X server: %s\n", qPrintable(session->skipReason()));
        // A server that cannot run counts as skipped, not failed, unlike the wrong Qt platform
        // below, which returns 1.
        return 0;
    }
    // Must come before QApplication, which reads its platform settings from the environment when
    // constructed.
    prepareApplication(*session);
    qputenv("QT_XCB_NO_MITSHM", "1"); // as the program runs
    QApplication application(argc, argv);
    if (!x11Application("measure_x_bench"))
        return 1;
    showPicture(*session);
    std::unique_ptr<App> app = openApp();

    captureFigures();
    enterFigures(*app);
    motionFigures(*app);
    memoryFigures(*app);
    // Destroyed while the QApplication and its X connection still exist.
    app.reset();
    return 0;
}

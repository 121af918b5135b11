// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, for each of a number of rounds, how long each step from the request to a shown
// overlay takes: the portal's answer, loading its file, and the overlay window's first
// paint once mapped; then the medians.
#include "measure/portal_screenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Each round of main asks the portal for a screenshot, turns the event loop until the answer
// arrives, then shows the image in a FrameWindow and turns the loop again until its paint handler
// has run. Portal and load times come with the result; the other two are read from clocks started
// here. A failed request ends the program with status 1, before the medians.
constexpr int rounds = 10;

class FrameWindow : public QWidget
{
public:
    explicit FrameWindow(QImage frame)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
        , m_frame(std::move(frame))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The temporary painter ends with this statement, so drawing is over before main sees the
        // flag.
        QPainter(this).drawImage(QPoint(0, 0), m_frame);
        painted = true;
    }

private:
    QImage m_frame;
};

// Sorts its own copy, so the caller keeps the order of the rounds. An even count gives the upper
// of the two middle values: 10, 20, 30, 40 takes index 2, which is 30.
qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    measure::PortalScreenshot screenshot(QDBusConnection::sessionBus());
    std::vector<qint64> portal, load, shown, total;
    std::printf("round  portal ms  load ms  overlay shown ms  total ms\n");
    for (int round = 1; round <= rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        std::optional<measure::PortalScreenshot::Result> result;
        // Connected before take() so that an early answer is not missed, and for one signal only,
        // since the handler writes to a variable that ends with the round.
        QObject::connect(
            &screenshot, &measure::PortalScreenshot::finished, &app,
            [&result](const measure::PortalScreenshot::Result &r) { result = r; },
            Qt::SingleShotConnection);
        screenshot.take();
        while (!result)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!result->failure.isEmpty()) {
            std::printf("no frame: %s\n", qPrintable(result->failure));
            return 1;
        }
        QElapsedTimer showing;
        showing.start();
        FrameWindow window(result->image);
        window.setGeometry(QGuiApplication::primaryScreen()->geometry());
        window.show();
        while (!window.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents();
        portal.push_back(result->portalMs);
        load.push_back(result->loadMs);
        shown.push_back(showing.elapsed());
        total.push_back(clock.elapsed());
        std::printf("%5d  %9lld  %7lld  %16lld  %8lld\n", round, portal.back(), load.back(),
            shown.back(), total.back());
    }
    std::printf("median %9lld  %7lld  %16lld  %8lld\n", median(portal), median(load), median(shown),
        median(total));
    return 0;
}

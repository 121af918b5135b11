// SPDX-License-Identifier: GPL-3.0-or-later
// How late the horizontal ruler's interactive tick follows the pointer on a private Xvfb:
// the pointer moves (through XTest, as a real device moves it, and by XWarpPointer, which
// raises no input event), then the tick's column is read back from the screen until the
// tick line stands there. Prints the median, the 90th and 99th percentile and the worst.
//
//   tick_latency_bench [--samples=200] [--window-manager=openbox] [--program=PATH]
//
// --program measures another build of linomet, an older one for example.

#include "x_bench.h"

#include <QCoreApplication>
#include <QRect>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#undef None // Xlib's macro would hide XSession::WindowManager::None; this file never needs it

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr unsigned long tickLinePixel = 0x7F7F66;
constexpr auto giveUpAfter = std::chrono::seconds(2);

enum class Move { XTest, Warp };

class Probe
{
public:
    explicit Probe(Display *display)
        : m_display(display)
    { }

    QRect bounds(Window window) const
    {
        Window root = 0;
        Window child = 0;
        int x = 0;
        int y = 0;
        unsigned int width = 0;
        unsigned int height = 0;
        unsigned int border = 0;
        unsigned int depth = 0;
        XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth);
        XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child);
        return QRect(x, y, int(width), int(height));
    }

    void move(Move how, QPoint to) const
    {
        if (how == Move::XTest)
            XTestFakeMotionEvent(m_display, -1, to.x(), to.y(), CurrentTime);
        else
            XWarpPointer(m_display, 0, DefaultRootWindow(m_display), 0, 0, 0, 0, to.x(), to.y());
        XFlush(m_display);
    }

    unsigned long pixel(QPoint at) const
    {
        XImage *image = XGetImage(
            m_display, DefaultRootWindow(m_display), at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return 0;
        const unsigned long value = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return value;
    }

private:
    Display *m_display;
};

double percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return 0;
    const auto index = std::min(sorted.size() - 1, std::size_t(p / 100 * double(sorted.size())));
    return sorted[index];
}

// Milliseconds from each move until the tick line stood in the pointer's column.
std::vector<double> measure(const Probe &probe, const QRect &ruler, Move how, int samples)
{
    std::mt19937 random(17);
    // Longer than any poll or check period, so that moves fall at every phase of it.
    std::uniform_int_distribution<int> pause(20, 320);
    const int row = ruler.top() + ruler.height() / 2;
    const int pointerY = ruler.bottom() + 200;
    std::vector<double> latencies;
    int missed = 0;
    for (int i = 0; i < samples; ++i) {
        // Back and forth along the ruler's middle, clear of its controls at either end.
        const int x = ruler.left() + 120 + (i % 2 == 0 ? i % 200 : 300 - i % 200);
        const auto start = Clock::now();
        probe.move(how, { x, pointerY });
        while (probe.pixel({ x, row }) != tickLinePixel && Clock::now() - start < giveUpAfter) { }
        const auto took = Clock::now() - start;
        if (took >= giveUpAfter)
            ++missed;
        else
            latencies.push_back(std::chrono::duration<double, std::milli>(took).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
    }
    std::sort(latencies.begin(), latencies.end());
    if (missed > 0)
        std::printf("  %d of %d moves never reached the tick within 2 s\n", missed, samples);
    return latencies;
}

void report(const char *what, const std::vector<double> &sorted)
{
    std::printf("%-24s n=%3zu  median %6.2f ms  p90 %6.2f ms  p99 %6.2f ms  worst %6.2f ms\n", what,
        sorted.size(), percentile(sorted, 50), percentile(sorted, 90), percentile(sorted, 99),
        sorted.empty() ? 0.0 : sorted.back());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const XSession::WindowManager wm = takeWindowManagerOption(argc, argv);
    const int samples = intOption(argc, argv, "--samples=", 200);
    const QString program
        = textOption(argc, argv, "--program=", QStringLiteral(LINOMET_EXECUTABLE));
    QCoreApplication application(argc, argv);
    const auto session = startSession("tick_latency_bench", wm);
    if (!session)
        return 1;
    writePrefs(*session);
    session->start(program);
    const QString h = waitForWindow(*session, u"^hRuler$"_s, 10000);
    if (h.isEmpty() || waitForWindow(*session, u"^vRuler$"_s, 10000).isEmpty()) {
        std::fprintf(stderr, "tick_latency_bench: the rulers did not appear\n");
        return 1;
    }
    Display *display = XOpenDisplay(session->display().toLocal8Bit().constData());
    if (!display)
        return 1;
    const Probe probe(display);
    const QRect ruler = probe.bounds(Window(h.toULong()));
    std::this_thread::sleep_for(std::chrono::seconds(1));

    std::printf("pointer to tick, horizontal ruler at %d,%d %dx%d, %s\n", ruler.x(), ruler.y(),
        ruler.width(), ruler.height(),
        wm == XSession::WindowManager::Openbox ? "openbox" : "no window manager");
    report("XTest motion", measure(probe, ruler, Move::XTest, samples));
    report("XWarpPointer", measure(probe, ruler, Move::Warp, samples));
    XCloseDisplay(display);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of linomet against the floor program on a private Xvfb: from the moment the
// process is started to the moment both ruler windows are viewable ("mapped"), to the
// moment the screen shows both windows' face colour ("drawn"), and the memory a second
// later: PSS, the process's own anonymous and shared memory, and its private memory
// (process_figures.h). The two programs run alternately, each from a fresh home holding the
// same preference file, so that drift of the machine falls on both alike.
//
//   startup_bench [--runs=21] [--window-manager=openbox] [--compare=PATH]

#include "process_figures.h"
#include "x_bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None // Xlib's macro would hide XSession::WindowManager::None; this file never needs it

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int mapTimeoutMs = 10000;
constexpr int settleBeforePssMs = 1000;

// A spot of plain face in each ruler at its first-start place, in both programs.
constexpr std::pair<int, int> faceSpots[] = { { 60 + 300, 40 + 5 }, { 20 + 2, 80 + 200 } };

// A window of a program that ended may vanish between an event and our question about it.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

// Sees top-level windows appear and tells when the two ruler windows are viewable, with or
// without a window manager's frames around them.
class MapWatcher
{
public:
    explicit MapWatcher(Display *display)
        : m_display(display)
    {
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }

    void forget()
    {
        drain(0);
        m_windows.clear();
    }

    // Waits for both rulers; the moment the second became viewable, or nothing on timeout.
    std::optional<Clock::time_point> waitForRulers()
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(mapTimeoutMs);
        while (Clock::now() < deadline) {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (drain(int(left.count()) + 1) && bothViewable())
                return Clock::now();
        }
        return std::nullopt;
    }

private:
    // Handles the events that are or arrive within timeoutMs; whether a map happened.
    bool drain(int timeoutMs)
    {
        if (!XPending(m_display)) {
            pollfd fd { ConnectionNumber(m_display), POLLIN, 0 };
            if (::poll(&fd, 1, timeoutMs) <= 0)
                return false;
        }
        bool mapped = false;
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == CreateNotify
                && event.xcreatewindow.parent == DefaultRootWindow(m_display)) {
                XSelectInput(m_display, event.xcreatewindow.window, StructureNotifyMask);
                m_windows.insert(event.xcreatewindow.window);
            } else if (event.type == DestroyNotify) {
                m_windows.erase(event.xdestroywindow.window);
            } else if (event.type == MapNotify) {
                mapped = true;
            }
        }
        return mapped;
    }

    bool bothViewable() const
    {
        bool h = false;
        bool v = false;
        for (Window window : m_windows) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, window, &attributes)
                || attributes.map_state != IsViewable)
                continue;
            char *name = nullptr;
            if (!XFetchName(m_display, window, &name) || !name)
                continue;
            h = h || std::strcmp(name, "hRuler") == 0;
            v = v || std::strcmp(name, "vRuler") == 0;
            XFree(name);
        }
        return h && v;
    }

    Display *m_display;
    std::set<Window> m_windows;
};

bool isFace(unsigned long pixel)
{
    // The ruler face (255, 255, 179) or the scale pictures' background (255, 255, 178).
    return (pixel >> 8) == 0xFFFF && ((pixel & 0xFF) == 179 || (pixel & 0xFF) == 178);
}

// Waits until the screen shows the face colour at both spots: the windows are drawn.
std::optional<Clock::time_point> waitForFace(Display *display)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(mapTimeoutMs);
    const Window root = DefaultRootWindow(display);
    while (Clock::now() < deadline) {
        bool all = true;
        for (const auto &[x, y] : faceSpots) {
            XImage *image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
            all = all && image && isFace(XGetPixel(image, 0, 0));
            if (image)
                XDestroyImage(image);
        }
        if (all)
            return Clock::now();
        QThread::usleep(500);
    }
    return std::nullopt;
}

struct Sample
{
    double mappedMs = 0;
    double drawnMs = 0;
    ProcessMemory memory;
};

struct Program
{
    const char *name;
    QString path;
    std::vector<Sample> samples;
};

// One start in a fresh home holding a preference file of the running version, so that no
// first-run window opens.
std::optional<Sample> startOnce(
    const XSession &session, Display *display, MapWatcher &watcher, const QString &path)
{
    QTemporaryDir home;
    const QDir root(home.path());
    for (const char *dir : { "config", "cache", "data", "runtime" })
        root.mkpath(QString::fromLatin1(dir));
    QFile::setPermissions(
        root.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writePrefs(root.filePath(u"config"_s));

    QProcessEnvironment environment = session.environment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, root.filePath(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, root.filePath(u"cache"_s));
    environment.insert(u"XDG_DATA_HOME"_s, root.filePath(u"data"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, root.filePath(u"runtime"_s));

    watcher.forget();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto start = Clock::now();
    process.start(path, {});
    const auto mapped = watcher.waitForRulers();
    const auto drawn = mapped ? waitForFace(display) : std::nullopt;
    std::optional<Sample> sample;
    if (drawn) {
        QThread::msleep(settleBeforePssMs);
        const auto since = [start](Clock::time_point t) {
            return std::chrono::duration<double, std::milli>(t - start).count();
        };
        sample = Sample { since(*mapped), since(*drawn), processMemory(process.processId()) };
    } else {
        std::fprintf(stderr, "%s: the rulers did not appear\n", qPrintable(path));
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return sample;
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

struct Summary
{
    double median, q1, q3, min, max;
};

Summary summarize(const std::vector<double> &values)
{
    return { quantile(values, 0.5), quantile(values, 0.25), quantile(values, 0.75),
        *std::min_element(values.begin(), values.end()),
        *std::max_element(values.begin(), values.end()) };
}

template <typename Field> std::vector<double> column(const Program &program, Field field)
{
    std::vector<double> values;
    for (const Sample &sample : program.samples)
        values.push_back(field(sample));
    return values;
}

struct Figure
{
    const char *name;
    const char *unit;
    double (*of)(const Sample &);
};

const Figure mapped { "mapped", "ms", [](const Sample &s) { return s.mappedMs; } };
const Figure drawn { "drawn", "ms", [](const Sample &s) { return s.drawnMs; } };
const Figure pss { "PSS", "kB", [](const Sample &s) { return s.memory.pss; } };
const Figure own { "own", "kB", [](const Sample &s) { return s.memory.own(); } };
const Figure privateMemory { "private", "kB",
    [](const Sample &s) { return s.memory.privateMemory; } };

double median(const Program &program, const Figure &figure)
{
    return summarize(column(program, figure.of)).median;
}

void report(const Program &program)
{
    for (const Figure *figure : { &mapped, &drawn, &pss, &own, &privateMemory }) {
        const Summary s = summarize(column(program, figure->of));
        std::printf("%-8s %-6s median %8.1f %s  IQR %8.1f-%8.1f  range %8.1f-%8.1f\n", program.name,
            figure->name, s.median, figure->unit, s.q1, s.q3, s.min, s.max);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const XSession::WindowManager wm = takeWindowManagerOption(argc, argv);
    const int runs = intOption(argc, argv, "--runs=", 21);
    QCoreApplication application(argc, argv);
    const auto session = startSession("startup_bench", wm);
    if (!session)
        return 1;
    XSetErrorHandler(ignoreXErrors);
    Display *display = XOpenDisplay(session->display().toLocal8Bit().constData());
    if (!display) {
        std::fprintf(stderr, "startup_bench: cannot open %s\n", qPrintable(session->display()));
        return 1;
    }
    MapWatcher watcher(display);

    // --compare=PATH: another build of linomet among the interleaved starts, named "other",
    // to set a change against the build before it on the same loaded machine.
    std::vector<Program> programs { { "linomet", QStringLiteral(LINOMET_EXECUTABLE), {} },
        { "floor", QStringLiteral(LINOMET_FLOOR_EXECUTABLE), {} } };
    if (const QString other = textOption(argc, argv, "--compare=", {}); !other.isEmpty())
        programs.push_back({ "other", other, {} });
    // One start of each first, not counted: it fills the page cache and the font caches.
    for (Program &program : programs)
        startOnce(*session, display, watcher, program.path);
    for (int run = 0; run < runs; ++run) {
        // Rotate which goes first, so that none always follows the same one's exit.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program &program = programs[(std::size_t(run) + k) % programs.size()];
            if (const auto sample = startOnce(*session, display, watcher, program.path))
                program.samples.push_back(*sample);
        }
    }
    XCloseDisplay(display);

    std::printf("Start-up on Xvfb, %s, %d interleaved runs each (times from the start)\n",
        wm == XSession::WindowManager::Openbox ? "openbox" : "no window manager", runs);
    for (const Program &program : programs) {
        if (program.samples.empty())
            return 1;
        report(program);
    }
    const Program &floorProgram = programs[1];
    for (const Program &program : programs) {
        if (&program == &floorProgram)
            continue;
        const auto ratio = [&](const Figure &figure) {
            return median(program, figure) / median(floorProgram, figure);
        };
        const auto difference = [&](const Figure &figure) {
            return (median(program, figure) - median(floorProgram, figure)) / 1024;
        };
        std::printf("median ratio %s/floor: mapped %.3f (target <= 1.1), drawn %.3f (target <= "
                    "1.15)\n",
            program.name, ratio(mapped), ratio(drawn));
        std::printf("median difference %s - floor: private %+.2f MB (target <= +4 MB), PSS "
                    "%+.2f MB, own %+.2f MB\n",
            program.name, difference(privateMemory), difference(pss), difference(own));
    }
    return 0;
}

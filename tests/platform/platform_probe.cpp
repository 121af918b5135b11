// SPDX-License-Identifier: GPL-3.0-or-later
// A program on the X server under test that answers, one line per command line on its
// standard input, what the platform layer sees and does. The platform tests drive it from
// their own process, which stays off the X server.

#include "platform/platform.h"
#include "platform/x11_platform.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <X11/Xlib.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Keeps three frameless windows, a, b and c, in a Qt program and serves a line protocol on
// standard input and output. main creates the windows, prints "ready" and enters the event loop; a
// socket notifier then cuts the input into lines and passes each to Probe::answer, whose return
// value is the reply. Commands run between other events, so what a command sets off in the window
// system may show only in the answer to a later one. End of input ends the program.
constexpr std::array keyNames { "Tab", "H", "V", "Space", "Slash", "Control", "Shift", "Alt",
    "OtherModifier", "Left", "Right", "Up", "Down" };
// The names are looked up by the number of a PhysicalKey, so a key added without a name must not
// compile. This checks the count, not the order, which has to be kept by hand.
static_assert(keyNames.size() == physicalKeyCount);

QString focusName(FocusOwner owner)
{
    switch (owner) {
    case FocusOwner::Ours:
        return u"ours"_s;
    case FocusOwner::OtherProgram:
        return u"other"_s;
    case FocusOwner::Nobody:
        break;
    }
    return u"nobody"_s;
}

QString keysText(const KeyboardSnapshot &keys)
{
    QStringList down;
    for (std::size_t i = 0; i < physicalKeyCount; ++i) {
        if (keys.isDown(static_cast<PhysicalKey>(i)))
            down.append(QString::fromLatin1(keyNames[i]));
    }
    // A dash keeps "no keys" apart from the empty string that the client returns when no answer
    // came.
    return down.isEmpty() ? u"-"_s : down.join(u' ');
}

QString pointText(QPoint point)
{
    return QString::number(point.x()) + u' ' + QString::number(point.y());
}

class Probe
{
public:
    Probe()
        : m_platform(Platform::create())
    {
        // The windows are 200 wide and start 300 apart, so they never overlap at first: a ends at
        // 300 and b starts at 400.
        const std::array<std::pair<QString, QPoint>, 3> places { {
            { u"a"_s, QPoint(100, 100) },
            { u"b"_s, QPoint(400, 100) },
            { u"c"_s, QPoint(700, 100) },
        } };
        for (const auto &[name, place] : places) {
            auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
            window->setWindowTitle(u"probe "_s + name);
            window->setGeometry(QRect(place, QSize(200, 40)));
            // Asking for the id creates the native window while the widget stays hidden. Without
            // it windowHandle() would be null for "keep", "place" or "front" before the first
            // "show".
            window->winId();
            m_windows[name] = std::move(window);
        }
    }

    QString answer(const QString &line)
    {
        const QString command = line.section(u' ', 0, 0);
        // The second word is tried as a window name for every command. In "poll 800" it finds none
        // and stays null, which does no harm because "poll" is answered before the null check.
        QWidget *window = m_windows.contains(line.section(u' ', 1, 1))
            ? m_windows.at(line.section(u' ', 1, 1)).get()
            : nullptr;
        // Null on the fallback platform, where "vanished" then drops through to the error answer.
        auto *x11 = dynamic_cast<X11Platform *>(m_platform.get());

        if (command == "platform"_L1)
            return x11 ? u"x11"_s : u"fallback"_s;
        if (command == "keys"_L1)
            return keysText(m_platform->keyboard());
        if (command == "focus"_L1)
            return focusName(m_platform->focusOwner());
        if (command == "band"_L1)
            return QString::number(
                m_platform->menuBarBandHeight(*QGuiApplication::primaryScreen()));
        if (command == "pointer"_L1)
            return pointText(m_platform->pointerInDevicePixels());
        if (command == "qtpointer"_L1)
            return pointText(QCursor::pos());
        if (command == "active"_L1)
            return activeName();
        if (command == "poll"_L1)
            return pollKeys(line.section(u' ', 1, 1).toInt());
        if (command == "vanished"_L1 && x11)
            return focusName(classifyVanishedWindow(*x11));
        // The commands below need a window and dereference it freely. A missing or unknown window
        // name ends here with the same error as an unknown command.
        if (!window)
            return u"error unknown command: "_s + line;
        if (command == "id"_L1)
            return QString::number(window->winId());
        if (command == "visible"_L1)
            return window->isVisible() ? u"1"_s : u"0"_s;
        // The "ok" says only that the calls were made. The focus arrives later, so a test has to
        // ask for it again.
        if (command == "show"_L1) {
            window->show();
            window->raise();
            window->activateWindow();
        } else if (command == "hide"_L1) {
            window->hide();
        } else if (command == "keep"_L1) {
            m_platform->hideKeepingFocus(window->windowHandle());
        } else if (command == "place"_L1) {
            const QRect place = m_platform->windowInDevicePixels(*window->windowHandle());
            return pointText(place.topLeft()) + u' ' + QString::number(place.width()) + u' '
                + QString::number(place.height());
        } else if (command == "move"_L1) {
            window->move(line.section(u' ', 2, 2).toInt(), line.section(u' ', 3, 3).toInt());
        } else if (command == "front"_L1) {
            m_platform->bringToFront(window->windowHandle());
        } else {
            return u"error unknown command: "_s + line;
        }
        return u"ok"_s;
    }

private:
    // Gives Qt's view of the active window, where "focus" gives the platform's. The dash also
    // covers an active window that is none of the three.
    QString activeName() const
    {
        for (const auto &[name, window] : m_windows) {
            if (window.get() == QApplication::activeWindow())
                return name;
        }
        return u"-"_s;
    }

    // Polls the keyboard as the program's timer does, every 50 ms for `ms`, and counts the
    // ticks on which each key was down: "H:4", or "-".
    QString pollKeys(int ms)
    {
        std::array<int, physicalKeyCount> ticks {};
        QTimer timer;
        // The lambda holds `ticks` by reference. The timer is declared after it and so is
        // destroyed first, taking the connection along.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const KeyboardSnapshot keys = m_platform->keyboard();
            for (std::size_t i = 0; i < physicalKeyCount; ++i)
                ticks[i] += keys.isDown(static_cast<PhysicalKey>(i)) ? 1 : 0;
        });
        timer.start(50);
        // The nested loop lets the timer fire while this command is still being answered, so the
        // reply leaves only after `ms`: 800 gives about 16 ticks.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        QStringList seen;
        for (std::size_t i = 0; i < physicalKeyCount; ++i) {
            if (ticks[i] > 0)
                seen.append(QString::fromLatin1(keyNames[i]) + u':' + QString::number(ticks[i]));
        }
        return seen.isEmpty() ? u"-"_s : seen.join(u' ');
    }

    static FocusOwner classifyVanishedWindow(const X11Platform &x11)
    {
        Display *display = x11.connection().display();
        // A window made and destroyed at once gives a well-formed id that names nothing, as when a
        // focused window goes away before it can be asked about.
        const Window gone
            = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        XDestroyWindow(display, gone);
        return x11.focusClassifier().classify(gone, x11.ourWindowIds());
    }

    // Declared before the windows, so that it is still there while they are destroyed.
    std::unique_ptr<Platform> m_platform;
    std::map<QString, std::unique_ptr<QWidget>> m_windows;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Probe probe;
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        std::array<char, 4096> buffer {};
        const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        // Zero means that the other end closed the pipe; a failed read ends the program in the
        // same way.
        if (count <= 0) {
            QApplication::quit();
            return;
        }
        pending.append(buffer.data(), count);
        // One read may hold several lines or part of one. With "keys\nfo" pending, `end` is 4,
        // "keys" is answered, five bytes go and "fo" waits for the next read.
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QString reply = probe.answer(QString::fromUtf8(pending.left(end)).trimmed());
            std::printf("%s\n", qPrintable(reply));
            // Output to a pipe is buffered in blocks, so without the flush the client would wait
            // in vain.
            std::fflush(stdout);
        }
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

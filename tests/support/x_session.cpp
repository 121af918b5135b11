// SPDX-License-Identifier: GPL-3.0-or-later
#include "x_session.h"

#include "child_process.h"
#include "session_environment.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

using child_process::end;
using child_process::endWithParent;

// Runs a private X server, optionally with openbox, and starts test programs on it. The
// constructor works in a fixed order: the server picks the display number, the environment is
// built from it, and the window manager and programs use that environment. Both start-up steps
// poll until the process proves ready, ends or runs out of time. Missing tools leave a skip reason
// without failing the test, while a failed start does both.
constexpr int serverStartMs = 10000;
constexpr int programStartMs = 5000;
constexpr int windowManagerStartMs = 10000;

QString commandText(const QStringList &command)
{
    return command.join(u' ');
}

} // namespace

XSession::XSession(WindowManager wm, QSize screen)
{
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        m_skipReason = u"Xvfb is not installed; tools/setup.sh installs it with the other "
                       "packages of tools/debian-packages.txt"_s;
        return;
    }
    if (wm == WindowManager::Openbox && QStandardPaths::findExecutable(u"openbox"_s).isEmpty()) {
        m_skipReason = u"openbox is not installed; tools/setup.sh installs it"_s;
        return;
    }
    if (!m_tempDir.isValid()) {
        fail(u"no temporary directory: "_s + m_tempDir.errorString());
        return;
    }
    if (!startServer(screen))
        return;
    // Needs m_display from startServer(), and must come before the window manager, whose start and
    // xprop queries use m_environment.
    buildEnvironment();
    if (wm == WindowManager::Openbox && !startWindowManager())
        return;
    m_running = true;
}

XSession::~XSession()
{
    // Clients end before the server they are connected to: programs from the latest to the
    // earliest, then the window manager, then the server.
    for (auto it = m_programs.rbegin(); it != m_programs.rend(); ++it)
        end(**it);
    if (m_windowManager)
        end(*m_windowManager);
    if (m_server)
        end(*m_server);
}

void XSession::stopServer()
{
    // The process object stays, so the destructor calls end() on it again, which returns at once
    // for a process that is not running.
    if (m_server)
        end(*m_server);
    m_running = false;
}

QString XSession::run(const QStringList &command, int timeoutMs) const
{
    if (command.isEmpty())
        return {};
    return child_process::output(command, m_environment, timeoutMs, commandText(command));
}

QProcess *XSession::start(const QString &program, const QStringList &args)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithParent(*process);
    process->start(program, args);
    // A program that fails to start is recorded as a test failure but stored all the same, so
    // callers get a non-null pointer, owned by the session until its destruction.
    if (!process->waitForStarted(programStartMs)) {
        ADD_FAILURE() << "could not start " << qPrintable(program) << ": "
                      << qPrintable(process->errorString());
    }
    m_programs.push_back(std::move(process));
    return m_programs.back().get();
}

void XSession::holdKey(const QString &xdotoolKeyName, int ms) const
{
    // run() returns after xdotool has ended, so the pause starts with the key already pressed; the
    // key is held for at least `ms`.
    run({ u"xdotool"_s, u"keydown"_s, xdotoolKeyName });
    QThread::msleep(ms);
    run({ u"xdotool"_s, u"keyup"_s, xdotoolKeyName });
}

bool XSession::startServer(QSize screen)
{
    m_server = std::make_unique<QProcess>();
    endWithParent(*m_server);
    // -displayfd: the server picks a free display and writes its number, once it accepts
    // connections, to our end of its standard output. -noreset: without it the server
    // resets, keyboard layout and root properties included, whenever its last client
    // disconnects, which between two command-line tools is often.
    const QString geometry = u"%1x%2x24"_s.arg(screen.width()).arg(screen.height());
    m_server->start(u"Xvfb"_s,
        { u"-displayfd"_s, u"1"_s, u"-noreset"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s,
            geometry });
    const QDeadlineTimer deadline(serverStartMs);
    // Waits in steps of 50 ms, so that a server that exits early is noticed before the deadline.
    while (!m_server->canReadLine() && m_server->state() != QProcess::NotRunning
        && !deadline.hasExpired())
        m_server->waitForReadyRead(50);
    // Display 0 is a valid answer, so `ok` decides and not the number. An empty line, after a
    // timeout or an early exit, does not convert and leaves it false.
    bool ok = false;
    const int number = QString::fromLatin1(m_server->readLine()).trimmed().toInt(&ok);
    if (!ok) {
        fail(u"Xvfb did not start: "_s
            + QString::fromLocal8Bit(m_server->readAllStandardError()).trimmed());
        return false;
    }
    m_display = u":%1"_s.arg(number);
    return true;
}

bool XSession::startWindowManager()
{
    m_windowManager = std::make_unique<QProcess>();
    m_windowManager->setProcessEnvironment(m_environment);
    m_windowManager->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithParent(*m_windowManager);
    m_windowManager->start(u"openbox"_s, { u"--sm-disable"_s });
    // openbox names its check window on the root first and sets the work area once it has
    // set up the screen and is about to manage windows.
    const QDeadlineTimer deadline(windowManagerStartMs);
    while (m_windowManager->state() != QProcess::NotRunning && !deadline.hasExpired()) {
        const QString root
            = run({ u"xprop"_s, u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s, u"_NET_WORKAREA"_s });
        // xprop names a property in its output even when it is not set, so this looks for text
        // that comes with a value: "window id" for the check window and the type in brackets for
        // the work area.
        if (root.contains(u"window id"_s) && root.contains(u"_NET_WORKAREA(CARDINAL)"_s))
            return true;
        QThread::msleep(20);
    }
    fail(u"openbox did not start on "_s + m_display);
    return false;
}

void XSession::buildEnvironment()
{
    // Starts from a fresh environment, so the display and platform must be inserted afterwards;
    // they replace the caller's DISPLAY and a platform such as "offscreen".
    m_environment = freshSessionEnvironment(m_tempDir.path());
    m_environment.insert(u"DISPLAY"_s, m_display);
    m_environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
}

void XSession::fail(const QString &reason)
{
    // Kept besides the test failure, so that a test can still tell why the session is not running.
    m_skipReason = reason;
    ADD_FAILURE() << qPrintable(reason);
}

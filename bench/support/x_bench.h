// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks on a private X server share: the window-manager option, the session
// with a preference file of the running version, and waiting for windows and events.

#include "x_session.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

// Takes --window-manager=openbox out of the arguments, so that the benchmark library does not
// see it; the window manager it asks for.
inline XSession::WindowManager takeWindowManagerOption(int &argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window-manager=openbox") == 0) {
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return XSession::WindowManager::Openbox;
        }
    }
    return XSession::WindowManager::None;
}

// The number of an option --name=N (at least 1), or the fallback when it is not given.
inline int intOption(int argc, char **argv, const char *prefix, int fallback)
{
    const std::size_t length = std::strlen(prefix);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, length) == 0)
            return std::max(1, std::atoi(argv[i] + length));
    }
    return fallback;
}

// The text of an option --name=TEXT, or the fallback when it is not given.
inline QString textOption(int argc, char **argv, const char *prefix, const QString &fallback)
{
    const std::size_t length = std::strlen(prefix);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, length) == 0)
            return QString::fromLocal8Bit(argv[i] + length);
    }
    return fallback;
}

// The session, or nothing (and why, on stderr) when there is no X server to run on.
inline std::unique_ptr<XSession> startSession(const char *bench, XSession::WindowManager wm)
{
    auto session = std::make_unique<XSession>(wm);
    if (session->isRunning())
        return session;
    std::fprintf(stderr, "%s needs an X server: %s\n", bench, qPrintable(session->skipReason()));
    return nullptr;
}

// A preference file of the running version, so that no first-run window opens; `more`
// adds entries after it.
inline void writePrefs(const QString &configDir, const QByteArray &more = {})
{
    QFile prefs(configDir + QStringLiteral("/Linomet Preferences"));
    if (prefs.open(QIODevice::WriteOnly))
        prefs.write("PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT "\n" + more);
}

inline void writePrefs(const XSession &session, const QByteArray &more = {})
{
    writePrefs(session.environment().value(QStringLiteral("XDG_CONFIG_HOME")), more);
}

// Runs this process's own Qt application on the session's server.
inline void useSessionEnvironment(
    const XSession &session, std::initializer_list<const char *> names)
{
    const QProcessEnvironment environment = session.environment();
    for (const char *name : names)
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
}

// The id of a visible window whose title matches the pattern, or an empty text after the
// timeout.
inline QString waitForWindow(
    const XSession &session, const QString &titlePattern, int timeoutMs = 5000)
{
    return session
        .run({ QStringLiteral("xdotool"), QStringLiteral("search"), QStringLiteral("--sync"),
                 QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern },
            timeoutMs)
        .trimmed()
        .split(u'\n')
        .first();
}

// Runs the event loop until done() holds or the timeout has passed.
inline void processEventsUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

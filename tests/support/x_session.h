// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class QProcess;

// A private X server (Xvfb on a display number of its own choosing, so parallel tests never
// collide), optionally with openbox, and a fresh home for the programs run on it. Ends
// everything it started when destroyed.
//
// Without Xvfb installed the session does not run and skipReason() says why; an Xvfb or
// openbox that is installed but fails to start fails the current test.
class XSession
{
public:
    enum class WindowManager { None, Openbox };

    explicit XSession(WindowManager wm = WindowManager::None, QSize screen = { 1280, 800 });
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    bool isRunning() const { return m_running; }
    // Ends the X server now, as a session that ends without asking its programs does.
    void stopServer();
    QString skipReason() const { return m_skipReason; }

    // For example ":12".
    QString display() const { return m_display; }
    // The caller's environment with DISPLAY, a fresh HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME,
    // XDG_DATA_HOME and XDG_RUNTIME_DIR in tempDir(), QT_QPA_PLATFORM=xcb, and without the
    // variables that would tie a program to the caller's desktop.
    QProcessEnvironment environment() const { return m_environment; }
    // Adds or replaces a variable for the programs started from now on.
    void setEnvironmentValue(const QString &name, const QString &value)
    {
        m_environment.insert(name, value);
    }
    QString tempDir() const { return m_tempDir.path(); }

    // Runs a command in the session and returns its standard output; a command that does
    // not start or does not end in time fails the current test.
    QString run(const QStringList &command, int timeoutMs = 5000) const;
    // Starts a program in the session; the session owns it and ends it at the latest when
    // the session ends.
    QProcess *start(const QString &program, const QStringList &args = {});
    // Holds a key as a person would: xdotool's own taps last about 12 ms, which a keyboard
    // poll every 50 ms mostly misses.
    void holdKey(const QString &xdotoolKeyName, int ms = 200) const;

private:
    bool startServer(QSize screen);
    bool startWindowManager();
    void buildEnvironment();
    void fail(const QString &reason);

    QTemporaryDir m_tempDir;
    QProcessEnvironment m_environment;
    QString m_display;
    QString m_skipReason;
    bool m_running = false;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_windowManager;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

// Names the window manager in test names and messages.
inline void PrintTo(XSession::WindowManager wm, std::ostream *out)
{
    *out << (wm == XSession::WindowManager::Openbox ? "openbox" : "no window manager");
}

// The window manager as test names carry it.
inline std::string testNameOf(XSession::WindowManager wm)
{
    return wm == XSession::WindowManager::Openbox ? "Openbox" : "NoWindowManager";
}

// Names the instances of a test suite run with and without a window manager.
inline std::string windowManagerTestName(
    const testing::TestParamInfo<XSession::WindowManager> &info)
{
    return testNameOf(info.param);
}

#define LINOMET_REQUIRE_X(session)                                                                 \
    if (!(session).isRunning())                                                                    \
    GTEST_SKIP() << qPrintable((session).skipReason())

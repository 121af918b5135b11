// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

class QProcess;

// A headless sway session with XWayland, in private namespaces of its own
// (wayland/wayland-session.sh), a pointer that tests move, and unless told otherwise the
// desktop portal on a message bus of its own. Programs started here run inside the session
// as root, on XWayland (QT_QPA_PLATFORM=xcb) unless their environment says otherwise. Ends
// everything it started when destroyed.
//
// Where the session cannot run (packages missing, no namespaces) skipReason() says why; a
// session that is installed but fails to start fails the current test.
class WaylandSession
{
public:
    enum class Portal { On, Off };

    explicit WaylandSession(Portal portal = Portal::On);
    ~WaylandSession();
    WaylandSession(const WaylandSession &) = delete;
    WaylandSession &operator=(const WaylandSession &) = delete;

    bool isRunning() const { return m_running; }
    QString skipReason() const { return m_skipReason; }

    // The one output's size in its own pixels.
    static QSize outputSize() { return { 1920, 1080 }; }
    // The layout's size, in the logical pixels that windows are placed in.
    QSize layoutSize() const { return (QSizeF(outputSize()) / m_scale).toSize(); }
    // Scales the output: windows are placed in its logical pixels from then on, and
    // XWayland's screen is that size.
    void setOutputScale(qreal scale);

    QProcessEnvironment environment() const { return m_environment; }
    QString tempDir() const { return m_tempDir.path(); }

    // Runs a command in the session and returns its standard output; a command that does
    // not start or does not end in time fails the current test.
    QString run(const QStringList &command, int timeoutMs = 5000) const;
    // Starts a program in the session with this environment; the session owns it and ends
    // it at the latest when the session ends.
    QProcess *start(
        const QString &program, const QStringList &args, const QProcessEnvironment &environment);
    QProcess *start(const QString &program, const QStringList &args = {})
    {
        return start(program, args, m_environment);
    }

    // Moves the pointer there and returns once the compositor has the motion.
    void movePointer(QPoint to) const;
    // Presses and releases the left button where the pointer is.
    void click() const;
    // Taps a key (an XKB name such as Escape), with these modifiers (ctrl, shift...) held,
    // as a person would, with pauses around it.
    void tapKey(const QString &name, const QStringList &modifiers = {}) const;
    // What the compositor shows, or that part of it.
    QImage screenshot(const QRect &area = {}) const;

    QString swaymsg(const QStringList &args) const;
    // The compositor's tree of outputs, workspaces and windows.
    QJsonObject tree() const;
    // The content rectangle of the visible window of that title, in layout pixels, waiting
    // for it at most timeoutMs; none when it did not come.
    std::optional<QRect> windowRect(const QString &title, int timeoutMs = 5000) const;
    // Waits until no visible window has that title.
    bool waitUntilGone(const QString &title, int timeoutMs = 5000) const;
    // Moves the floating window of that title to whole layout pixels there.
    void moveWindow(const QString &title, QPoint to) const;

private:
    bool startSession(Portal portal);
    bool startPointer();
    QStringList inSession(const QStringList &command) const;
    QJsonObject visibleWindow(const QString &title) const;
    void pointerCommand(const QByteArray &line) const;
    void fail(const QString &reason);

    QTemporaryDir m_tempDir;
    QProcessEnvironment m_environment;
    QString m_skipReason;
    QString m_namespacePid;
    bool m_running = false;
    qreal m_scale = 1;
    std::unique_ptr<QProcess> m_session;
    std::unique_ptr<QProcess> m_pointer;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};

#define LINOMET_REQUIRE_WAYLAND(session)                                                           \
    if (!(session).isRunning())                                                                    \
    GTEST_SKIP() << qPrintable((session).skipReason())

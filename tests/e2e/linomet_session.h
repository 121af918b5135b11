#pragma once

#include "x_session.h"

#include <QProcess>
#include <QRect>
#include <QString>

// The real linomet binary on its own X server, seen from outside as a user would: windows
// by title, their places from xwininfo, keys and pointer through xdotool.
class LinometSession
{
public:
    explicit LinometSession(XSession::WindowManager wm, QSize screen = { 1280, 800 });

    XSession &x() { return m_x; }
    bool isRunning() const { return m_x.isRunning(); }
    QString skipReason() const { return m_x.skipReason(); }

    QString prefsPath() const;
    void writePrefs(const QString &content) const;
    QString readPrefs() const;
    QString storedValue(const QString &name) const;

    // Starts linomet; waits until it listens for a second launch, so it is fully up.
    QProcess *launch();
    // The id of our visible window of that title, or an empty text after the timeout.
    QString waitForWindow(const QString &title, int timeoutMs = 5000) const;
    bool waitUntilGone(const QString &title, int timeoutMs = 5000) const;
    // Waits until the keyboard focus is on that window.
    bool waitForFocus(const QString &windowId, int timeoutMs = 5000) const;
    // Client-area bounds on the root window.
    QRect bounds(const QString &windowId) const;
    // Titles of the visible windows that belong to that process.
    QStringList visibleWindowTitles(qint64 pid) const;
    bool waitForExit(QProcess *process, int timeoutMs = 5000) const;

private:
    XSession m_x;
};

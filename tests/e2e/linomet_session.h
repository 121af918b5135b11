// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "focus_history.h"
#include "qt_print.h"
#include "x_session.h"

#include <QColor>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

// Bounds as a failure message shows them: "60,40 599x39".
inline std::string shown(const QRect &r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width())
        + "x" + std::to_string(r.height());
}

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

    // Starts linomet with those options.
    QProcess *launch(const QStringList &arguments = {});
    // The ids of the horizontal and the vertical ruler once they show; empty for one that
    // did not.
    std::pair<QString, QString> waitForRulers() const;
    // Ends linomet as a user does, with ctrl+q, if it still runs; expects it to exit.
    void quit(QProcess *process) const;
    // Ends linomet with SIGTERM if it still runs; expects it to exit.
    void terminate(QProcess *process) const;
    // The id of our visible window of that title, or an empty text after the timeout.
    QString waitForWindow(const QString &title, int timeoutMs = 5000) const;
    bool waitUntilGone(const QString &title, int timeoutMs = 5000) const;
    // Waits until the keyboard focus is on that window.
    bool waitForFocus(const QString &windowId, int timeoutMs = 5000) const;
    // Client-area bounds on the root window.
    QRect bounds(const QString &windowId) const;
    // Waits until the window's bounds are the expected ones.
    bool settlesAt(const QString &windowId, const QRect &expected, int timeoutMs = 3000) const;
    // Where the window comes to rest, for a place the test cannot foresee: its bounds once
    // two reads in a row, a moment apart, agree.
    QRect restingBounds(const QString &windowId, int intervalMs = 100) const;
    // Runs xdotool with these arguments; long enough for a drag of many steps.
    void xdotool(QStringList args) const;
    // Titles of the visible windows that belong to that process.
    QStringList visibleWindowTitles(qint64 pid) const;
    // The ids of the process's open menus: its visible windows titled with the application's
    // name alone.
    QStringList openMenus(qint64 pid) const;
    // Whether each open menu of the process shows more than the bare screen's black near its
    // left edge, where a menu draws its background, in that picture of the screen.
    bool menusDrawn(qint64 pid, const QImage &screen) const;
    // Waits until that many menus of the process are open.
    bool waitForMenus(qint64 pid, int count, int timeoutMs = 5000) const;
    // Waits until some client holds the keyboard grab, as an open menu does: before that,
    // keys meant for the menu reach the window with the focus.
    bool waitForKeyboardGrab(int timeoutMs = 5000) const;
    bool waitForExit(QProcess *process, int timeoutMs = 5000) const;

private:
    // Id and title of each.
    QList<std::pair<QString, QString>> visibleWindows(qint64 pid) const;

    XSession m_x;
};

// A session of its own for each test, under the window manager the test runs with.
class LinometTest : public testing::TestWithParam<XSession::WindowManager>
{
protected:
    LinometTest()
        : session(GetParam())
    { }
    void SetUp() override { LINOMET_REQUIRE_X(session); }

    // Starts linomet and waits for both rulers and the keyboard focus on the horizontal one;
    // what did not come fails the test (call it inside ASSERT_NO_FATAL_FAILURE).
    void launchWithRulers();

    // Waits until the grouped rulers' activation hand-over has run: the focus went from the
    // front ruler to its partner and came back (launchWithRulers watches from the start).
    bool handedOverAndBack(const QString &front, const QString &partner);
    // Types these keys (xdotool names) one after another, to whatever has the focus.
    void keys(const QStringList &names);
    // Waits for our window of that title to be visible and to hold the keyboard focus; its id,
    // or an empty text.
    QString windowInFront(const QString &title);
    // What the screen shows at that point of a window.
    QColor colourAt(const QString &windowId, QPoint inWindow);
    // A fingerprint of what the screen shows in that rectangle.
    QString screenArea(const QRect &area);
    // Waits until the context menu is open and has the keys.
    bool menuOpen();
    // The unit converter, from the context menu's Units menu; its id once it is in front.
    QString openConverter();
    QString clipboard();

    LinometSession session;
    QProcess *process = nullptr;
    QString h;
    QString v;
    // Watched from before the start.
    std::unique_ptr<FocusHistory> focusHistory;
};

// The rulers at their first places, grouped, the horizontal one in front, their bounds taken.
class FirstPlacesTest : public LinometTest
{
protected:
    void SetUp() override;

    QRect hBounds;
    QRect vBounds;
};

// The rulers at their first places, grouped, the horizontal one in front, as a user who has
// run the program before finds them; linomet quits with ctrl+q after each test.
class GroupedRulersTest : public LinometTest
{
protected:
    void SetUp() override;
    void TearDown() override { session.quit(process); }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "linomet_session.h"

#include "screen_reading.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <X11/Xlib.h>
#undef None // Xlib's macro would hide XSession::WindowManager::None

#include <tuple>

using namespace Qt::Literals::StringLiterals;

// Drives linomet from outside by running X command-line tools through m_x and parsing the text
// they print, then builds the shared test fixtures on top of that. Windows are passed around as
// the id strings xdotool prints: a wait by title yields an id, which the focus and bounds queries
// then take. Most state lives in other processes, so the waits poll until a condition holds or a
// timeout passes. Preferences have to be written before the launch that is to read them, and the
// rulers found before a test sends keys.
LinometSession::LinometSession(XSession::WindowManager wm, QSize screen)
    : m_x(wm, screen)
{ }

QString LinometSession::prefsPath() const
{
    return m_x.environment().value(u"XDG_CONFIG_HOME"_s) + u"/Linomet Preferences"_s;
}

void LinometSession::writePrefs(const QString &content) const
{
    // QFile does not create missing parent directories, so the path has to exist before the open.
    QDir().mkpath(QFileInfo(prefsPath()).path());
    QFile file(prefsPath());
    if (file.open(QIODevice::WriteOnly))
        file.write(content.toUtf8());
}

QString LinometSession::readPrefs() const
{
    // A file that cannot be opened reads as empty text, for which storedValue returns "<absent>".
    QFile file(prefsPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString LinometSession::storedValue(const QString &name) const
{
    const QStringList lines = readPrefs().split(u'\n');
    // Lines alternate between name and value, so the step of two compares names only: a value that
    // equals the name is passed over. "PrefsExist\ntrue\n" splits into three parts, and the i + 1
    // bound keeps the empty last one from being taken for a name.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == name)
            return lines[i + 1];
    }
    return u"<absent>"_s;
}

QProcess *LinometSession::launch(const QStringList &arguments)
{
    QProcess *process = m_x.start(QStringLiteral(LINOMET_EXECUTABLE), arguments);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    return process;
}

std::pair<QString, QString> LinometSession::waitForRulers() const
{
    // One wait after the other, each with its own timeout, so two missing rulers take twice as
    // long to report.
    const QString h = waitForWindow(u"hRuler"_s);
    return { h, waitForWindow(u"vRuler"_s) };
}

void LinometSession::quit(QProcess *process) const
{
    if (!process || process->state() != QProcess::Running)
        return;
    // The key goes to whichever window has the focus, so one of linomet's must have it by now.
    xdotool({ u"key"_s, u"--clearmodifiers"_s, u"ctrl+q"_s });
    EXPECT_TRUE(waitForExit(process));
}

void LinometSession::terminate(QProcess *process) const
{
    if (!process || process->state() != QProcess::Running)
        return;
    process->terminate();
    EXPECT_TRUE(waitForExit(process));
}

QString LinometSession::waitForWindow(const QString &title, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        // xdotool takes the name as a regular expression. The anchors keep "Linomet" from matching
        // a longer title that contains it; special characters in a title act as a pattern.
        const QString ids = m_x.run({ u"xdotool"_s, u"search"_s, u"--onlyvisible"_s, u"--name"_s,
                                        u'^' + title + u'$' })
                                .trimmed();
        if (!ids.isEmpty())
            return ids.split(u'\n').first();
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

bool LinometSession::waitUntilGone(const QString &title, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        // With --onlyvisible, a window that is merely hidden counts as gone too.
        if (m_x.run({ u"xdotool"_s, u"search"_s, u"--onlyvisible"_s, u"--name"_s,
                        u'^' + title + u'$' })
                .trimmed()
                .isEmpty())
            return true;
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

bool LinometSession::waitForFocus(const QString &windowId, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        // Both this command and the search print ids in decimal, so comparing texts is enough. The
        // check comes before the clock is read: a timeout of 0 still looks once.
        if (m_x.run({ u"xdotool"_s, u"getwindowfocus"_s }).trimmed() == windowId)
            return true;
        QThread::msleep(50);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QRect LinometSession::bounds(const QString &windowId) const
{
    const QString info = m_x.run({ u"xwininfo"_s, u"-id"_s, windowId });
    auto field = [&](const QString &label) {
        // The sign matters for windows beyond the left or top edge of the screen. A label that is
        // not found gives 0, so an unknown window has empty bounds.
        const QRegularExpression pattern(label + u":\\s+(-?\\d+)"_s);
        return pattern.match(info).captured(1).toInt();
    };
    return { field(u"Absolute upper-left X"_s), field(u"Absolute upper-left Y"_s),
        field(u"Width"_s), field(u"Height"_s) };
}

bool LinometSession::settlesAt(const QString &windowId, const QRect &expected, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    // The first match is enough; the window is not watched any longer after it.
    while (bounds(windowId) != expected) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(30);
    }
    return true;
}

QRect LinometSession::restingBounds(const QString &windowId, int intervalMs) const
{
    QRect last = bounds(windowId);
    QElapsedTimer clock;
    clock.start();
    // After five seconds the latest bounds are returned even if the window still moves.
    while (clock.elapsed() < 5000) {
        QThread::msleep(intervalMs);
        const QRect now = bounds(windowId);
        if (now == last)
            break;
        last = now;
    }
    return last;
}

void LinometSession::xdotool(QStringList args) const
{
    args.prepend(u"xdotool"_s);
    m_x.run(args, 20000);
}

QStringList LinometSession::visibleWindowTitles(qint64 pid) const
{
    QStringList titles;
    for (const auto &[id, title] : visibleWindows(pid))
        titles << title;
    titles.sort();
    return titles;
}

QList<std::pair<QString, QString>> LinometSession::visibleWindows(qint64 pid) const
{
    QList<std::pair<QString, QString>> windows;
    const QString ids = m_x.run(
        { u"xdotool"_s, u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(pid) });
    // No match prints nothing, and a plain split would turn that into one empty id.
    for (const QString &id : ids.split(u'\n', Qt::SkipEmptyParts))
        windows.append({ id, m_x.run({ u"xdotool"_s, u"getwindowname"_s, id }).trimmed() });
    return windows;
}

QStringList LinometSession::openMenus(qint64 pid) const
{
    QStringList menus;
    for (const auto &[id, title] : visibleWindows(pid)) {
        if (title == u"Linomet"_s)
            menus << id;
    }
    return menus;
}

bool LinometSession::menusDrawn(qint64 pid, const QImage &screen) const
{
    const QStringList menus = openMenus(pid);
    for (const QString &id : menus) {
        const QRect menu = bounds(id);
        // A menu at 100,50 of 200x101 is probed at 104,100: four pixels in from the left edge, at
        // half its height.
        if (screen::at(screen, QPoint(menu.left() + 4, menu.center().y())) == Qt::black)
            return false;
    }
    // Without any menu the loop checks nothing, and that must not pass as drawn.
    return !menus.isEmpty();
}

bool LinometSession::waitForMenus(qint64 pid, int count, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
        // The count must match exactly, and a submenu counts beside its parent; 0 waits until all
        // are closed.
        if (openMenus(pid).size() == count)
            return true;
        QThread::msleep(30);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

bool LinometSession::waitForKeyboardGrab(int timeoutMs) const
{
    // A connection of its own makes this a separate X client, which is refused with AlreadyGrabbed
    // while another one holds the keyboard.
    Display *display = XOpenDisplay(m_x.display().toLocal8Bit().constData());
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    QElapsedTimer clock;
    clock.start();
    bool grabbed = false;
    do {
        // Our own grab, taken only when nobody holds one, is let go at once.
        const int status
            = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        grabbed = status == AlreadyGrabbed;
        if (status == GrabSuccess)
            XUngrabKeyboard(display, CurrentTime);
        // Xlib buffers the ungrab request. Without this flush our own grab could last through the
        // sleep and keep keys from their window.
        XSync(display, False);
        if (!grabbed)
            QThread::msleep(20);
    } while (!grabbed && clock.elapsed() < timeoutMs);
    XCloseDisplay(display);
    return grabbed;
}

bool LinometSession::waitForExit(QProcess *process, int timeoutMs) const
{
    // waitForFinished returns false for a process that has already ended, so the state is asked
    // first.
    return process->state() == QProcess::NotRunning || process->waitForFinished(timeoutMs);
}

void LinometTest::launchWithRulers()
{
    // Created before the launch, because the focus changes handedOverAndBack looks for may be over
    // by the time the rulers are found.
    focusHistory = std::make_unique<FocusHistory>(session.x().display());
    process = session.launch();
    std::tie(h, v) = session.waitForRulers();
    ASSERT_FALSE(h.isEmpty());
    ASSERT_FALSE(v.isEmpty());
    ASSERT_TRUE(session.waitForFocus(h));
}

bool LinometTest::handedOverAndBack(const QString &front, const QString &partner)
{
    QElapsedTimer clock;
    clock.start();
    do {
        const QStringList focused = focusHistory->focused();
        const qsizetype handedOver = focused.indexOf(partner);
        // With the history h, v, h the partner is at 1 and the front ruler again at 2, which
        // passes; h, v does not. The zero timeout then checks that the focus is still there now.
        if (handedOver >= 0 && focused.indexOf(front, handedOver) > handedOver
            && session.waitForFocus(front, 0))
            return true;
        QThread::msleep(20);
    } while (clock.elapsed() < 5000);
    ADD_FAILURE() << "the focus went to " << qPrintable(focusHistory->focused().join(u", "_s))
                  << ", not to " << qPrintable(partner) << " and back to " << qPrintable(front);
    return false;
}

void LinometTest::keys(const QStringList &names)
{
    session.xdotool(QStringList { u"key"_s, u"--clearmodifiers"_s, u"--delay"_s, u"60"_s } + names);
}

QString LinometTest::windowInFront(const QString &title)
{
    const QString id = session.waitForWindow(title);
    if (id.isEmpty() || !session.waitForFocus(id))
        return {};
    return id;
}

QColor LinometTest::colourAt(const QString &windowId, QPoint inWindow)
{
    // A point 10,5 in a window at 60,40 is read at 70,45 of the screen.
    return screen::at(screen::grab(session.x()), session.bounds(windowId).topLeft() + inWindow);
}

QString LinometTest::screenArea(const QRect &area)
{
    // A shell is needed for the pipe. Raw RGB has no header, so equal pixels give equal sums.
    return session.x()
        .run({ u"sh"_s, u"-c"_s,
            u"import -window root -crop %1x%2+%3+%4 -depth 8 rgb:- | md5sum"_s.arg(area.width())
                .arg(area.height())
                .arg(area.x())
                .arg(area.y()) })
        .trimmed();
}

bool LinometTest::menuOpen()
{
    // The window can be visible before it has the grab, so keys sent after the first wait alone
    // could still go to the ruler.
    return session.waitForMenus(process->processId(), 1) && session.waitForKeyboardGrab();
}

QString LinometTest::openConverter()
{
    keys({ u"shift+F10"_s });
    if (!menuOpen())
        return {};
    // Entries are reached by counting, here and below: a change in the order of the menu changes
    // the number of Downs.
    keys({ u"Down"_s, u"Down"_s, u"Down"_s, u"Right"_s }); // Units
    if (!session.waitForMenus(process->processId(), 2))
        return {};
    keys({ u"Down"_s, u"Down"_s, u"Down"_s, u"Down"_s, u"Down"_s, u"Down"_s, u"Return"_s });
    return windowInFront(u"Unit Converter"_s);
}

QString LinometTest::clipboard()
{
    return session.x().run({ u"xclip"_s, u"-o"_s, u"-selection"_s, u"clipboard"_s });
}

void FirstPlacesTest::SetUp()
{
    LINOMET_REQUIRE_X(session);
    session.writePrefs(u"PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT "\n"_s);
    // A failed ASSERT returns only from launchWithRulers itself; this wrapper ends SetUp too,
    // before bounds are asked for an empty id.
    ASSERT_NO_FATAL_FAILURE(launchWithRulers());
    hBounds = session.bounds(h);
    vBounds = session.bounds(v);
}

void GroupedRulersTest::SetUp()
{
    LINOMET_REQUIRE_X(session);
    session.writePrefs(u"PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT
                       "\nfrontmost\nhRuler\nGroupRulers\ntrue\n"_s);
    ASSERT_NO_FATAL_FAILURE(launchWithRulers());
    ASSERT_TRUE(session.settlesAt(h, QRect(60, 40, 599, 39)));
    // Keys sent during the hand-over could reach the partner, so a test starts only once the focus
    // is back on h.
    ASSERT_TRUE(handedOverAndBack(h, v));
}

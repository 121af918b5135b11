// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland_session.h"

#include "child_process.h"
#include "session_environment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Starts a headless compositor through a script, enters its namespaces to run programs there, and
// drives them with a pointer helper and command-line tools. The script reports the session's
// variables and a PID; inSession() builds on that PID, so nothing can run in the session before
// startSession() has succeeded. The pointer helper lives as long as the session and answers line
// by line, while windows are found by polling the compositor's JSON tree. Failures before
// m_running is set leave their reason in m_skipReason.
constexpr int sessionStartMs = 20000;
constexpr int pointerAnswerMs = 5000;
constexpr int programStartMs = 5000;
// Without pauses around it wtype's key reaches XWayland's clients too early or too briefly.
constexpr int keyPauseMs = 300;
constexpr int leftButton = 272;

// For failure messages: the arguments are joined without quoting, so the text cannot be split back
// into the same command.
QString commandText(const QStringList &command)
{
    return command.join(u' ');
}

// The first node below (and including) `node` that `matches`.
QJsonObject findNode(
    const QJsonObject &node, const std::function<bool(const QJsonObject &)> &matches)
{
    if (matches(node))
        return node;
    // Tiled children are in "nodes" and floating ones in "floating_nodes"; both are searched depth
    // first, and an empty object means no match.
    for (const auto *key : { "nodes", "floating_nodes" }) {
        for (const QJsonValue &child : node.value(QLatin1StringView(key)).toArray()) {
            const QJsonObject found = findNode(child.toObject(), matches);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

// Missing fields read as 0, so a value that is no object gives an empty rectangle at 0, 0.
QRect rectOf(const QJsonValue &value)
{
    const QJsonObject r = value.toObject();
    return { r.value(u"x").toInt(), r.value(u"y").toInt(), r.value(u"width").toInt(),
        r.value(u"height").toInt() };
}

} // namespace

WaylandSession::WaylandSession(Portal portal)
{
    if (!m_tempDir.isValid()) {
        fail(u"no temporary directory: "_s + m_tempDir.errorString());
        return;
    }
    m_environment = freshSessionEnvironment(m_tempDir.path());
    // The order matters: the pointer helper is started with the PID and the environment that
    // startSession() collects.
    if (!startSession(portal) || !startPointer())
        return;
    m_running = true;
}

WaylandSession::~WaylandSession()
{
    // Programs end first, the latest started before the earlier ones, while the compositor they
    // are connected to still runs.
    for (auto it = m_programs.rbegin(); it != m_programs.rend(); ++it)
        child_process::end(**it);
    if (m_pointer) {
        // End of input ends the helper's read loop; end() then sends SIGTERM if it has not
        // finished yet.
        m_pointer->closeWriteChannel();
        child_process::end(*m_pointer);
    }
    // A session that never said "ready" has an empty m_namespacePid, which converts to 0. The test
    // for a positive number below matters then, because kill() with 0 would signal the test's own
    // process group.
    if (!m_session)
        return;
    // The script ends what it started on SIGTERM; unshare, its parent, waits for it.
    if (const qint64 inner = m_namespacePid.toLongLong(); inner > 0)
        ::kill(pid_t(inner), SIGTERM);
    m_session->waitForFinished(child_process::endGraceMs);
    child_process::end(*m_session);
}

// Reads the script's lines until one decides: "skip: " gives a reason without failing the test,
// "ready " gives success, and the script's end or the deadline goes to fail() with what was
// printed.
bool WaylandSession::startSession(Portal portal)
{
    m_session = std::make_unique<QProcess>();
    child_process::endWithParent(*m_session);
    // The script's error output joins the lines collected in `said`, so that the failure message
    // shows it.
    m_session->setProcessChannelMode(QProcess::MergedChannels);
    QStringList args;
    if (portal == Portal::Off)
        args << u"--no-portal"_s;
    args << m_tempDir.path();
    m_session->start(QStringLiteral(LINOMET_WAYLAND_SESSION_SCRIPT), args);

    // The script says NAME=value for each variable of the session, then "ready PID".
    const QDeadlineTimer deadline(sessionStartMs);
    QString said;
    while (!deadline.hasExpired()) {
        // Lines already buffered are taken before waiting, since waitForReadyRead() reports new
        // data only. The script's end thus counts once no complete line is left, and waits of 100
        // ms keep the deadline checked.
        if (!m_session->canReadLine() && !m_session->waitForReadyRead(100)) {
            if (m_session->state() == QProcess::NotRunning)
                break;
            continue;
        }
        const QString line = QString::fromLocal8Bit(m_session->readLine()).trimmed();
        said += line + u'\n';
        if (line.startsWith(u"skip: "_s)) {
            m_skipReason = u"no Wayland session: "_s + line.mid(6);
            return false;
        }
        if (line.startsWith(u"ready "_s)) {
            m_namespacePid = line.mid(6);
            // Replaces a value inherited from the test process, such as the "offscreen" that the
            // GUI test main sets.
            m_environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
            return true;
        }
        // Splits at the first equals sign, so A=b=c sets A to "b=c". A line without a name before
        // the sign, or one starting with "failed", is kept for the message alone.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && !line.startsWith(u"failed"_s))
            m_environment.insert(line.left(equals), line.mid(equals + 1));
    }
    // Adds what is left unread, including a last line without a line break.
    said += QString::fromLocal8Bit(m_session->readAll());
    fail(u"the Wayland session did not start:\n"_s + said);
    return false;
}

bool WaylandSession::startPointer()
{
    m_pointer = std::make_unique<QProcess>();
    m_pointer->setProcessEnvironment(m_environment);
    m_pointer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child_process::endWithParent(*m_pointer);
    const QStringList command = inSession({ QStringLiteral(LINOMET_VIRTUAL_POINTER) });
    m_pointer->start(command.first(), command.mid(1));
    const QDeadlineTimer deadline(pointerAnswerMs);
    while (!m_pointer->canReadLine() && m_pointer->state() != QProcess::NotRunning
        && !deadline.hasExpired())
        m_pointer->waitForReadyRead(50);
    // The helper prints "ready" after creating its pointer device. On a timeout or an early exit
    // the line read is something else or empty, which ends here too.
    if (m_pointer->readLine().trimmed() != "ready") {
        fail(u"the virtual pointer did not start in the Wayland session"_s);
        return false;
    }
    return true;
}

// Joins the mount and network namespaces of the process the script named; "--" keeps nsenter from
// taking the command's own options as its own.
QStringList WaylandSession::inSession(const QStringList &command) const
{
    return QStringList { u"nsenter"_s, u"--target"_s, m_namespacePid, u"--mount"_s, u"--net"_s,
        u"--"_s }
    + command;
}

QString WaylandSession::run(const QStringList &command, int timeoutMs) const
{
    if (command.isEmpty())
        return {};
    return child_process::output(
        inSession(command), m_environment, timeoutMs, commandText(command));
}

QProcess *WaylandSession::start(
    const QString &program, const QStringList &args, const QProcessEnvironment &environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child_process::endWithParent(*process);
    const QStringList entered = inSession(QStringList { program } + args);
    process->start(entered.first(), entered.mid(1));
    // This covers the start of nsenter; a program that nsenter cannot execute shows as an early
    // exit instead. The process is stored in either case, so the result is never null and stays
    // valid until the session is destroyed.
    if (!process->waitForStarted(programStartMs)) {
        ADD_FAILURE() << "could not start " << qPrintable(program) << ": "
                      << qPrintable(process->errorString());
    }
    m_programs.push_back(std::move(process));
    return m_programs.back().get();
}

// Sends one line and waits for its answer, which the helper prints after a round trip to the
// compositor, so commands take effect in order. Needs a started pointer.
void WaylandSession::pointerCommand(const QByteArray &line) const
{
    m_pointer->write(line + '\n');
    const QDeadlineTimer deadline(pointerAnswerMs);
    while (!m_pointer->canReadLine() && !deadline.hasExpired())
        m_pointer->waitForReadyRead(50);
    const QByteArray answer = m_pointer->readLine().trimmed();
    EXPECT_EQ(answer, "ok") << "the virtual pointer did not take: " << line.constData();
}

void WaylandSession::movePointer(QPoint to) const
{
    // Giving the layout's size as the extent makes the coordinates layout pixels: at scale 2 the
    // layout is 960 x 540, and "abs 480 270 960 540" is its centre. The helper reads unsigned
    // numbers, so `to` must not be negative.
    const QSize size = layoutSize();
    pointerCommand(QByteArray("abs ") + QByteArray::number(to.x()) + ' '
        + QByteArray::number(to.y()) + ' ' + QByteArray::number(size.width()) + ' '
        + QByteArray::number(size.height()));
}

void WaylandSession::setOutputScale(qreal scale)
{
    swaymsg({ u"output"_s, u"HEADLESS-1"_s, u"scale"_s, QString::number(scale) });
    // layoutSize() divides by this, and movePointer() relies on it: at scale 1.5 the layout is
    // 1280 x 720.
    m_scale = scale;
}

void WaylandSession::click() const
{
    pointerCommand("btn " + QByteArray::number(leftButton) + " 1");
    pointerCommand("btn " + QByteArray::number(leftButton) + " 0");
}

void WaylandSession::tapKey(const QString &name, const QStringList &modifiers) const
{
    const QString pause = QString::number(keyPauseMs);
    // Escape with ctrl becomes: wtype -s 300 -M ctrl -k Escape -m ctrl -s 300, that is pause,
    // press the modifier, tap the key, release the modifier, pause.
    QStringList command { u"wtype"_s, u"-s"_s, pause };
    for (const QString &modifier : modifiers)
        command << u"-M"_s << modifier;
    command << u"-k"_s << name;
    for (const QString &modifier : modifiers)
        command << u"-m"_s << modifier;
    run(command << u"-s"_s << pause);
}

QImage WaylandSession::screenshot(const QRect &area) const
{
    const QString file = QDir(m_tempDir.path()).filePath(u"screenshot.png"_s);
    QStringList command { u"grim"_s };
    if (!area.isEmpty()) {
        command
            << u"-g"_s
            << u"%1,%2 %3x%4"_s.arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    }
    run(command << file);
    QImage shot(file);
    // With the file gone, a later grim that fails gives a null image instead of this picture.
    QFile::remove(file);
    return shot.convertToFormat(QImage::Format_RGB32);
}

QString WaylandSession::swaymsg(const QStringList &args) const
{
    return run(QStringList { u"swaymsg"_s } + args);
}

QJsonObject WaylandSession::tree() const
{
    return QJsonDocument::fromJson(swaymsg({ u"-t"_s, u"get_tree"_s }).toUtf8()).object();
}

QJsonObject WaylandSession::visibleWindow(const QString &title) const
{
    return findNode(tree(), [&title](const QJsonObject &n) {
        return n.value(u"name").toString() == title && n.value(u"visible").toBool();
    });
}

std::optional<QRect> WaylandSession::windowRect(const QString &title, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    // The tree is asked at least once, even with a timeout of 0.
    do {
        const QJsonObject node = visibleWindow(title);
        if (!node.isEmpty()) {
            const QRect outer = rectOf(node.value(u"rect"));
            // window_rect is relative to the container's rect: a rect at 100, 50 with a
            // window_rect at 2, 25 puts the content at 102, 75.
            return rectOf(node.value(u"window_rect")).translated(outer.topLeft());
        }
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

bool WaylandSession::waitUntilGone(const QString &title, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!visibleWindow(title).isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

void WaylandSession::moveWindow(const QString &title, QPoint to) const
{
    // The title goes into a regular expression, anchored to match whole titles; special characters
    // in it keep their pattern meaning.
    swaymsg({ u"[title=\"^%1$\"]"_s.arg(title), u"move"_s, u"absolute"_s, u"position"_s,
        QString::number(to.x()), QString::number(to.y()) });
}

void WaylandSession::fail(const QString &reason)
{
    m_skipReason = reason;
    ADD_FAILURE() << qPrintable(reason);
}

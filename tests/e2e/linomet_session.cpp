#include "linomet_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

using namespace Qt::Literals::StringLiterals;

LinometSession::LinometSession(XSession::WindowManager wm, QSize screen)
    : m_x(wm, screen)
{ }

QString LinometSession::prefsPath() const
{
    return m_x.environment().value(u"XDG_CONFIG_HOME"_s) + u"/Linomet Preferences"_s;
}

void LinometSession::writePrefs(const QString &content) const
{
    QDir().mkpath(QFileInfo(prefsPath()).path());
    QFile file(prefsPath());
    if (file.open(QIODevice::WriteOnly))
        file.write(content.toUtf8());
}

QString LinometSession::readPrefs() const
{
    QFile file(prefsPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString LinometSession::storedValue(const QString &name) const
{
    const QStringList lines = readPrefs().split(u'\n');
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == name)
            return lines[i + 1];
    }
    return u"<absent>"_s;
}

QProcess *LinometSession::launch()
{
    QProcess *process = m_x.start(QStringLiteral(LINOMET_EXECUTABLE));
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    return process;
}

QString LinometSession::waitForWindow(const QString &title, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    do {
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
        const QRegularExpression pattern(label + u":\\s+(-?\\d+)"_s);
        return pattern.match(info).captured(1).toInt();
    };
    return { field(u"Absolute upper-left X"_s), field(u"Absolute upper-left Y"_s),
        field(u"Width"_s), field(u"Height"_s) };
}

QStringList LinometSession::visibleWindowTitles(qint64 pid) const
{
    QStringList titles;
    const QString ids = m_x.run(
        { u"xdotool"_s, u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(pid) });
    for (const QString &id : ids.split(u'\n', Qt::SkipEmptyParts))
        titles << m_x.run({ u"xdotool"_s, u"getwindowname"_s, id }).trimmed();
    titles.sort();
    return titles;
}

bool LinometSession::waitForExit(QProcess *process, int timeoutMs) const
{
    return process->state() == QProcess::NotRunning || process->waitForFinished(timeoutMs);
}

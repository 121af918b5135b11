// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe_client.h"

#include "x_session.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// Talks to the probe process over its pipes: the constructor starts it in the session and waits
// for the ready line, then each question is one line out and one line back. Answers do not name
// their command, so each send() needs its answer() before the next question, or replies go to the
// wrong one.
constexpr int answerTimeoutMs = 5000;
constexpr int pollIntervalMs = 20;

} // namespace

ProbeClient::ProbeClient(XSession &session)
    : m_process(session.start(QString::fromUtf8(LINOMET_PLATFORM_PROBE)))
{
    m_ready = readLine() == "ready"_L1;
}

QString ProbeClient::ask(const QString &command)
{
    send(command);
    return answer();
}

void ProbeClient::send(const QString &command)
{
    m_process->write(command.toUtf8() + '\n');
    m_process->waitForBytesWritten(answerTimeoutMs);
}

QString ProbeClient::answer()
{
    const QString line = readLine();
    EXPECT_FALSE(line.startsWith("error"_L1)) << qPrintable(line);
    return line;
}

QString ProbeClient::askUntil(const QString &command, const QString &expected, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Asked once before the deadline counts, so even a timeout of 0 gives a real answer.
    QString answer = ask(command);
    while (answer != expected && !deadline.hasExpired()) {
        QThread::msleep(pollIntervalMs);
        answer = ask(command);
    }
    return answer;
}

QString ProbeClient::readLine()
{
    const QDeadlineTimer deadline(answerTimeoutMs);
    while (!m_process->canReadLine() && m_process->state() == QProcess::Running
        && !deadline.hasExpired())
        m_process->waitForReadyRead(pollIntervalMs);
    // Looks at the buffer and not at the process state: a line written just before the probe ended
    // still counts.
    if (!m_process->canReadLine()) {
        ADD_FAILURE() << "the probe did not answer";
        return {};
    }
    return QString::fromUtf8(m_process->readLine()).trimmed();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

// How the test sessions start and end the programs they own.
namespace child_process {

inline constexpr int endGraceMs = 2000;

// Ends the child with the test process, also when a timeout kills the test outright, so
// that no server outlives its test.
inline void endWithParent(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// SIGTERM, and SIGKILL for a program that does not end within the grace time.
inline void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(endGraceMs)) {
        process.kill();
        process.waitForFinished(endGraceMs);
    }
}

// Runs `command` (program and arguments) to its end and returns what it printed; a test
// failure names `shown` when it cannot start or does not end within the time.
inline QString output(const QStringList &command, const QProcessEnvironment &environment,
    int timeoutMs, const QString &shown)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(command.first(), command.mid(1));
    if (!process.waitForStarted(timeoutMs)) {
        ADD_FAILURE() << "could not start " << qPrintable(shown) << ": "
                      << qPrintable(process.errorString());
        return {};
    }
    if (!process.waitForFinished(timeoutMs)) {
        ADD_FAILURE() << qPrintable(shown) << " did not end within " << timeoutMs << " ms";
        process.kill();
        process.waitForFinished(endGraceMs);
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace child_process

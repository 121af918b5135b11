// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>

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

} // namespace child_process

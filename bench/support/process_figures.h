// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What /proc says about a running process: its memory and the CPU time of its threads.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

// In kB, from /proc/PID/smaps_rollup. PSS shares each library page among the processes that
// map it, so it moves with whatever else runs on the machine; anonymous memory (heap,
// stacks) and shared memory (the window images Qt shares with the X server) are the
// process's own, and are what grows when it leaks. Private memory (clean and dirty pages
// no other process maps) is the process's own too, library pages it alone touched
// included, and does not swing with what other programs map.
struct ProcessMemory
{
    double pss = 0;
    double anonymous = 0;
    double sharedMemory = 0;
    double files = 0;
    double privateMemory = 0;

    double own() const { return anonymous + sharedMemory; }
};

inline ProcessMemory processMemory(qint64 pid)
{
    ProcessMemory memory;
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        const double kB = fields[1].toDouble();
        if (fields[0] == "Pss:")
            memory.pss = kB;
        else if (fields[0] == "Pss_Anon:")
            memory.anonymous = kB;
        else if (fields[0] == "Pss_Shmem:")
            memory.sharedMemory = kB;
        else if (fields[0] == "Pss_File:")
            memory.files = kB;
        else if (fields[0] == "Private_Clean:" || fields[0] == "Private_Dirty:")
            memory.privateMemory += kB;
    }
    return memory;
}

// CPU time of every thread of the process, in nanoseconds (/proc/PID/task/*/schedstat).
inline double processCpuNs(qint64 pid)
{
    double total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks + u'/' + task + QStringLiteral("/schedstat"));
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().split(' ').first().toDouble();
    }
    return total;
}

// How often the process's threads went to sleep or were preempted (voluntary and involuntary
// context switches of every thread, /proc/PID/task/*/status): each one is a wake-up.
inline double processContextSwitches(qint64 pid)
{
    double total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks + u'/' + task + QStringLiteral("/status"));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:")
                || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toDouble();
        }
    }
    return total;
}

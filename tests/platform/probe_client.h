// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <ostream>

class QProcess;
class XSession;

// The test's end of platform_probe, a program on the session's X server.
class ProbeClient
{
public:
    explicit ProbeClient(XSession &session);

    bool isReady() const { return m_ready; }
    // Sends one command and returns its one-line answer; fails the test on silence.
    QString ask(const QString &command);
    // The same in two steps, for a command that answers later.
    void send(const QString &command);
    QString answer();
    // Asks until the answer is `expected` or the time is up; returns the last answer.
    // The X server, the window manager and the probe each take their time.
    QString askUntil(const QString &command, const QString &expected, int timeoutMs = 3000);

private:
    QString readLine();

    QProcess *m_process;
    bool m_ready = false;
};

// Lets gtest print the answers it compares.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quit_signals.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Reads the process's signal handlers before, during and after the life of a QuitSignals object,
// and raises signals while it lives. The null second argument makes sigaction report the current
// action without changing it.
void (*handlerOf(int signal))(int)
{
    struct sigaction action = {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

// Started under nohup, SIGHUP stays ignored; SIGTERM still quits, and the dispositions come
// back as they were.
TEST(QuitSignalsTest, IgnoredSignalsStayIgnored)
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved = {};
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &saved), 0);
    const auto savedTerm = handlerOf(SIGTERM);
    {
        QuitSignals quitSignals;
        QSignalSpy quits(&quitSignals, &QuitSignals::quitRequested);
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
        EXPECT_NE(handlerOf(SIGTERM), savedTerm);
        raise(SIGHUP);
        raise(SIGTERM);
        EXPECT_TRUE(quits.wait(5000));
        // Gives a SIGHUP that was handled after all the time to show up as a second quit.
        EXPECT_FALSE(quits.wait(200));
        EXPECT_EQ(quits.count(), 1);
    }
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(handlerOf(SIGTERM), savedTerm);
    sigaction(SIGHUP, &saved, nullptr);
}

} // namespace

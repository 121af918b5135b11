// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quit_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <iterator>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Carries a signal from its handler to the event loop: the handler writes to end 0 of the pair,
// and the notifier on end 1 emits quitRequested(). A handler receives no object, so the pair and
// the saved actions are shared by the whole process, and only one QuitSignals may exist at a time.
int signalPipe[2] = { -1, -1 };

constexpr int quitSignals[] = { SIGTERM, SIGINT, SIGHUP };
// What each signal did before, restored at the end; a signal left ignored by whoever
// started us (SIGHUP under nohup) has no entry and stays ignored.
std::optional<struct sigaction> previous[std::size(quitSignals)];

// Runs at any point of the program, where Qt calls are not allowed but write() is.
extern "C" void onQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
        Q_EMIT quitRequested();
    });

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(quitSignals); ++i) {
        // Reads the present action without changing it, so an ignored signal is passed over before
        // any handler goes in.
        struct sigaction before = {};
        if (::sigaction(quitSignals[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(quitSignals[i], &action, nullptr) == 0)
            previous[i] = before;
    }
}

QuitSignals::~QuitSignals()
{
    // The old actions return before the sockets close, or a late signal would write to a closed
    // end.
    for (std::size_t i = 0; i < std::size(quitSignals); ++i) {
        if (previous[i])
            ::sigaction(quitSignals[i], &*previous[i], nullptr);
        previous[i].reset();
    }
    for (int &end : signalPipe) {
        if (end >= 0)
            ::close(std::exchange(end, -1));
    }
}

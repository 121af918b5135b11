// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

// The windows that received the keyboard focus on an X server, in order. It watches every
// top-level window from its creation on a thread of its own, so that a focus that passes
// within milliseconds, as in the rulers' activation hand-over, is seen too.
class FocusHistory
{
public:
    explicit FocusHistory(const QString &display);
    ~FocusHistory();
    FocusHistory(const FocusHistory &) = delete;
    FocusHistory &operator=(const FocusHistory &) = delete;

    bool isWatching() const { return m_thread.joinable(); }
    // The ids (as xdotool prints them) of the windows that got the focus, oldest first.
    QStringList focused() const;

private:
    void watch(void *display);
    void record(unsigned long window);

    mutable QMutex m_mutex;
    QStringList m_focused;
    std::atomic_bool m_stop = false;
    std::thread m_thread;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QSocketNotifier>

#include <cstdint>
#include <deque>
#include <memory>

struct xcb_connection_t;

// The pointer, watched at a slow rate with the X server keeping the time: on a connection of
// its own each question waits behind a SYNC Await on the server's clock, so the server answers
// it a period after it came. A check then wakes the program once, for the answer, where a
// timer of ours and the question it asks wake it twice. A pointer warped by a program raises
// no motion event: this sees it.
class X11PointerWatch final : public QObject
{
    Q_OBJECT

public:
    // Null where the server has no SYNC extension or no server-time counter.
    static std::unique_ptr<X11PointerWatch> create(const char *displayName, std::uint32_t root);
    ~X11PointerWatch() override;

    // The first call starts the watch; later ones count from the next question but one, as
    // the questions the server holds keep their time.
    void setPeriod(int periodMs);

Q_SIGNALS:
    // Where the pointer is, a period after the last answer.
    void answered(QPoint pointer);

private:
    X11PointerWatch(xcb_connection_t *connection, std::uint32_t root, std::uint32_t serverTime);
    void ask();
    void readAnswer();

    xcb_connection_t *m_connection;
    QSocketNotifier m_readable;
    std::uint32_t m_root;
    std::uint32_t m_serverTime; // the SERVERTIME counter, in milliseconds
    int m_periodMs = 0;
    static constexpr std::size_t inFlight = 2;
    std::deque<unsigned int> m_questions; // the sequence numbers of those unanswered
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// One Linomet per user and display: a second launch hands over to the first and exits, so
// that two processes never overwrite each other's preferences. A plain Unix socket does
// it, so that start-up loads no network library. The socket lives in a folder only this
// user can enter, and each end checks that the other runs as this user.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    enum class Launch {
        // This process is the instance and listens for later launches.
        First,
        // The running instance has been asked to come forward; this one should exit.
        HandedOver,
        // An instance runs but gave no answer in time (it is stopped or hung); this one
        // should exit with an error, having said so.
        NoAnswer,
    };

    // What a launch asks of the instance that runs.
    enum class Request { Activate, ResetPlaces, Measure };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    Launch handOverToRunning(Request request = Request::Activate);
    // Later launches start an instance of their own: this one is quitting, its settings
    // written for the last time. A launch waiting to be answered is turned away, and starts
    // its own too, rather than being told that a closing instance came forward.
    void stopListening();

    // Empty when no private folder could be made.
    QString serverName() const { return m_name; }

    // How long a launch waits for the running instance, and the instance for a client.
    static constexpr int answerTimeoutMs = 2000;
    static constexpr int clientTimeoutMs = 1000;

Q_SIGNALS:
    void activationRequested();
    void resetPlacesRequested();
    void measureRequested();

private:
    void acceptClients();
    void answer(QByteArrayView request);

    QString m_name;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
};

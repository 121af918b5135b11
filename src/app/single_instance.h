#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// One Linomet per user and display: a second launch hands over to the first and exits, so
// that two processes never overwrite each other's preferences. A plain Unix socket does
// it, so that start-up loads no network library.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // What a launch asks of the instance that runs.
    enum class Request { Activate, ResetPlaces, Measure };

    // True when another instance runs and has been given the request; this one should then
    // exit. Otherwise this process becomes the instance that listens.
    bool handOverToRunning(Request request = Request::Activate);

    QString serverName() const { return m_name; }

Q_SIGNALS:
    void activationRequested();
    void resetPlacesRequested();
    void measureRequested();

private:
    void acceptClients();

    QString m_name;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
};

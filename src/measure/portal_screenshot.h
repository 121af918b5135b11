// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace measure {

class PortalRequest;

// One picture of the whole desktop from the desktop portal (org.freedesktop.portal.Screenshot,
// not interactive), the only way a program may read the screen of a Wayland session.
//
// The portal answers a call with a request object and later sends that object's Response
// signal, which may arrive before the call's own reply: so the request's path is predicted
// from our bus name and a token of ours, and its signal subscribed before the call.
class PortalScreenshot final : public QObject
{
    Q_OBJECT

public:
    struct Result
    {
        QImage image; // null on failure
        QString failure; // why there is no image, in one line; empty on success
        qint64 portalMs = 0; // from the call to the portal's answer
        qint64 loadMs = 0; // reading the picture's file
    };

    explicit PortalScreenshot(const QDBusConnection &bus, QObject *parent = nullptr);
    ~PortalScreenshot() override;

    // How long take() waits for the portal's answer.
    void setTimeout(int ms) { m_timeout.setInterval(ms); }

    // Asks for one picture; finished() follows exactly once, from the event loop. A call
    // while one is under way is ignored.
    void take();
    bool isBusy() const;

    // The portal writes its pictures to a file; one in a temporary folder is ours to delete
    // (the wlroots portal writes every picture to the same one).
    static bool isTemporary(const QString &path);

Q_SIGNALS:
    void finished(const measure::PortalScreenshot::Result &result);

private:
    void callReturned(QDBusPendingCallWatcher *call);
    void responded(uint code, const QVariantMap &results);
    void finish(Result result);
    QString requestPath(const QString &token) const;

    QDBusConnection m_bus;
    QPointer<PortalRequest> m_request;
    QTimer m_timeout;
    QElapsedTimer m_clock;
};

} // namespace measure

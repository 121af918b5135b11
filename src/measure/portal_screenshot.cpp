// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/portal_screenshot.h"

#include "measure/portal_request.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace measure {

namespace {

// Gets one desktop picture from the portal over D-Bus without blocking the caller. take() starts
// the clock and the timeout, subscribes to the request object's signal and then sends the call.
// From there a failed call, the portal's Response, the timeout or a missing bus each lead to
// finish(). They share m_request, which is set while a request is under way: finish() clears it
// before it reports, so the first outcome wins and a later one for the same request is dropped.
const QString portalService = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
constexpr int defaultTimeoutMs = 5000;

} // namespace

PortalRequest::PortalRequest(const QString &path, const QDBusConnection &bus, QObject *parent)
    : QDBusAbstractInterface(portalService, path, "org.freedesktop.portal.Request", bus, parent)
{ }

PortalScreenshot::PortalScreenshot(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(defaultTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        finish({ {}, tr("The desktop portal gave no screenshot in time"), {}, {} });
    });
}

PortalScreenshot::~PortalScreenshot() = default;

// For the sender ":1.42" and the token "linomet1f" this gives
// "/org/freedesktop/portal/desktop/request/1_42/linomet1f". A dot may not stand in a D-Bus object
// path, hence the underscore.
QString PortalScreenshot::requestPath(const QString &token) const
{
    // ":1.42" becomes "1_42".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return portalPath + u"/request/"_s + sender + u'/' + token;
}

void PortalScreenshot::take()
{
    if (m_request)
        return;
    m_clock.start();
    m_timeout.start();
    // Unique among our requests, so that two never share a path.
    const QString token = u"linomet%1"_s.arg(QRandomGenerator::global()->generate64(), 0, 16);
    // Set before the connection is checked, because finish() reports nothing while m_request is
    // null: the "no session bus" failure below needs it too.
    m_request = new PortalRequest(requestPath(token), m_bus, this);
    if (!m_bus.isConnected()) {
        // Without a session bus there is no portal, and no call would ever be answered.
        QTimer::singleShot(0, this, [this] {
            finish({ {}, tr("There is no session bus"), {}, {} });
        });
        return;
    }
    connect(m_request, &PortalRequest::Response, this, &PortalScreenshot::responded);

    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, u"org.freedesktop.portal.Screenshot"_s, u"Screenshot"_s);
    const QVariantMap options { { u"handle_token"_s, token }, { u"interactive"_s, false } };
    call << QString() << options;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalScreenshot::callReturned);
}

bool PortalScreenshot::isBusy() const
{
    return m_request != nullptr;
}

// A good reply carries just the request's path, not the picture, so success ends nothing here:
// m_request stays set and the timeout runs on until Response arrives. An error is final, as no
// Response will follow it.
void PortalScreenshot::callReturned(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (!m_request)
        return; // answered already: the Response came first
    if (reply.isError()) {
        const QDBusError error = reply.error();
        // Nobody offers the service, the object, the interface or the method: for the user these
        // four are one case, told apart from a portal that exists but failed.
        const bool missing = error.type() == QDBusError::ServiceUnknown
            || error.type() == QDBusError::UnknownInterface
            || error.type() == QDBusError::UnknownMethod
            || error.type() == QDBusError::UnknownObject;
        finish({ {},
            missing ? tr("This desktop has no screenshot portal")
                    : tr("The desktop portal failed: %1").arg(error.message()),
            {}, {} });
        return;
    }
    // Portals older than the predicted path name the request themselves.
    const QString path = reply.value().path();
    if (path != m_request->path()) {
        // Deleted at once, which also ends its subscription. The clock and the timeout are left
        // alone, so both still count from take().
        delete m_request;
        m_request = new PortalRequest(path, m_bus, this);
        connect(m_request, &PortalRequest::Response, this, &PortalScreenshot::responded);
    }
}

void PortalScreenshot::responded(uint code, const QVariantMap &results)
{
    Result result;
    result.portalMs = m_clock.elapsed();
    if (code == 1) {
        result.failure = tr("The screenshot was not allowed");
    } else if (code != 0) {
        result.failure = tr("The desktop portal could not take a screenshot");
    } else {
        // A missing "uri", or one that is not a local file, gives an empty path here. The image
        // then stays null and the result ends as "could not be read".
        const QString file = QUrl(results.value(u"uri"_s).toString()).toLocalFile();
        QElapsedTimer load;
        load.start();
        result.image = QImage(file);
        result.loadMs = load.elapsed();
        // Only after the load: QImage has decoded the pixels into its own memory and no longer
        // needs the file. A temporary file goes even when it could not be decoded.
        if (!file.isEmpty() && isTemporary(file))
            QFile::remove(file);
        if (result.image.isNull())
            result.failure = tr("The desktop portal's screenshot could not be read");
    }
    finish(std::move(result));
}

void PortalScreenshot::finish(Result result)
{
    if (!m_request)
        return;
    m_timeout.stop();
    // Not deleted directly, since finish() may be running inside this object's own Response
    // signal. The pointer is cleared before finished() goes out, so a slot may call take() again
    // straight away.
    m_request->deleteLater();
    m_request = nullptr;
    Q_EMIT finished(result);
}

bool PortalScreenshot::isTemporary(const QString &path)
{
    // Canonical paths resolve links and "..", so a path cannot merely look as if it were in a
    // temporary folder. They are empty for what does not exist, and an empty root must not count:
    // with the slash added it would match every absolute path.
    const QString folder = QFileInfo(path).canonicalPath();
    for (const QString &temporary : { QDir::tempPath(), u"/tmp"_s, u"/var/tmp"_s }) {
        const QString root = QDir(temporary).canonicalPath();
        // The slash keeps whole folder names apart: "/tmp/a" is under "/tmp", "/tmpfiles" is not.
        if (!folder.isEmpty() && !root.isEmpty()
            && (folder == root || folder.startsWith(root + u'/')))
            return true;
    }
    return false;
}

} // namespace measure

#include "app/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int connectTimeoutMs = 1000;
constexpr int lockTimeoutMs = 5000;
const QByteArray activateMessage = "activate\n"_ba;

QString socketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString display = qEnvironmentVariable("DISPLAY", u"none"_s);
    display.replace(u'/', u'_');
    return folder + u"/linomet-"_s + QString::number(getuid()) + u'-' + display;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
    , m_name(socketPath())
{ }

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOverToRunning()
{
    // The lock keeps two launches at the same moment from both deciding to be the first;
    // QLockFile removes a lock whose process has died.
    QLockFile lock(m_name + u".lock"_s);
    lock.tryLock(lockTimeoutMs);

    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (socket.waitForConnected(connectTimeoutMs)) {
        socket.write(activateMessage);
        socket.waitForBytesWritten(connectTimeoutMs);
        socket.disconnectFromServer();
        return true;
    }

    // Nobody answered: a socket left behind by a killed process only blocks the name.
    QLocalServer::removeServer(m_name);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        qWarning("linomet: cannot listen on %s: %s", qPrintable(m_name),
            qPrintable(m_server->errorString()));
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (client->readAll().contains(activateMessage.trimmed()))
                    Q_EMIT activationRequested();
            });
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        }
    });
    return false;
}

#include "app/single_instance.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int lockTimeoutMs = 5000;
// One line per request; the longest fits the buffer a listener reads.
constexpr QByteArrayView activateMessage = "activate\n";
constexpr QByteArrayView resetPlacesMessage = "reset-places\n";
constexpr QByteArrayView measureMessage = "measure\n";

QByteArrayView messageFor(SingleInstance::Request request)
{
    switch (request) {
    case SingleInstance::Request::ResetPlaces:
        return resetPlacesMessage;
    case SingleInstance::Request::Measure:
        return measureMessage;
    case SingleInstance::Request::Activate:
        break;
    }
    return activateMessage;
}

QString socketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString display = qEnvironmentVariable("DISPLAY", u"none"_s);
    display.replace(u'/', u'_');
    return folder + u"/linomet-"_s + QString::number(getuid()) + u'-' + display;
}

// The socket's address; false when the path does not fit one.
bool addressOf(const QByteArray &path, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Held while a launch decides whether it is the first; the kernel drops it with the
// process, so a killed launch never leaves a stale lock behind.
class LaunchLock
{
public:
    explicit LaunchLock(const QByteArray &path)
        : m_fd(::open(path.constData(), O_CREAT | O_RDWR | O_CLOEXEC, 0600))
    {
        for (int waited = 0;
             m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0 && waited < lockTimeoutMs;
             waited += 10)
            QThread::msleep(10);
    }
    ~LaunchLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LaunchLock(const LaunchLock &) = delete;
    LaunchLock &operator=(const LaunchLock &) = delete;

private:
    int m_fd;
};

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
    , m_name(socketPath())
{ }

SingleInstance::~SingleInstance()
{
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(m_name).constData());
    }
}

bool SingleInstance::handOverToRunning(Request request)
{
    const QByteArray path = QFile::encodeName(m_name);
    sockaddr_un address;
    if (!addressOf(path, address)) {
        qWarning("linomet: %s is too long for a socket; not checking for another instance",
            path.constData());
        return false;
    }
    const LaunchLock lock(path + ".lock");

    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (client >= 0
        && ::connect(client, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
        const QByteArrayView message = messageFor(request);
        [[maybe_unused]] const auto written = ::write(client, message.data(), message.size());
        ::close(client);
        return true;
    }
    if (client >= 0)
        ::close(client);

    // Nobody answered: a socket left behind by a killed process only blocks the name.
    ::unlink(path.constData());
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const mode_t mask = ::umask(0077); // only this user may ask us to come forward
    const bool listening = m_listener >= 0
        && ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::listen(m_listener, 8) == 0;
    ::umask(mask);
    if (!listening) {
        qWarning("linomet: cannot listen on %s: %s", path.constData(), std::strerror(errno));
        if (m_listener >= 0)
            ::close(std::exchange(m_listener, -1));
        return false;
    }
    m_notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptClients);
    return false;
}

void SingleInstance::acceptClients()
{
    for (int client; (client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // A launch writes its request and closes at once; wait for it briefly.
        char buffer[resetPlacesMessage.size()] = {};
        timeval timeout { 1, 0 };
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        const auto received = ::read(client, buffer, sizeof buffer);
        ::close(client);
        const QByteArrayView message(buffer, std::max<qsizetype>(received, 0));
        if (message == activateMessage)
            Q_EMIT activationRequested();
        else if (message == resetPlacesMessage)
            Q_EMIT resetPlacesRequested();
        else if (message == measureMessage)
            Q_EMIT measureRequested();
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int lockTimeoutMs = 5000;
// One line per request; the longest fits the buffer a listener reads.
constexpr QByteArrayView activateMessage = "activate\n";
constexpr QByteArrayView resetPlacesMessage = "reset-places\n";
constexpr QByteArrayView measureMessage = "measure\n";
constexpr qsizetype longestMessage = resetPlacesMessage.size();
constexpr QByteArrayView answerMessage = "ok\n";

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

// Owned by this user, closed to everybody else, and no symbolic link that another user
// could have planted.
bool isPrivateFolder(const QString &folder)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// The session's runtime folder, or one of our own in the temporary or the cache folder,
// never a folder another local user could write to.
QString privateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString own = u"/linomet-"_s + QString::number(::geteuid());
    for (const QString &base : { QDir::tempPath(),
             QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) }) {
        if (base.isEmpty() || !QDir().mkpath(base))
            continue;
        ::mkdir(QFile::encodeName(base + own).constData(), 0700);
        if (isPrivateFolder(base + own))
            return base + own;
    }
    return {};
}

QString socketPath()
{
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return {};
    QString display = qEnvironmentVariable("DISPLAY", u"none"_s);
    display.replace(u'/', u'_');
    return folder + u"/linomet-"_s + QString::number(::geteuid()) + u'-' + display;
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

// The process at the other end of a connected socket, when it runs as this user.
std::optional<pid_t> ownPeer(int socket)
{
    ucred peer = {};
    socklen_t size = sizeof peer;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid())
        return std::nullopt;
    return peer.pid;
}

// Held while a launch decides whether it is the first; the kernel drops it with the
// process, so a killed launch never leaves a stale lock behind. The file holds the pid of
// the instance that took over last.
class LaunchLock
{
public:
    explicit LaunchLock(const QByteArray &path)
        : m_fd(::open(path.constData(), O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600))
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

    void recordOwner(pid_t pid) const
    {
        const QByteArray text = QByteArray::number(pid) + '\n';
        if (m_fd >= 0 && ::ftruncate(m_fd, 0) == 0) [[maybe_unused]]
            const auto written = ::pwrite(m_fd, text.constData(), text.size(), 0);
    }

    pid_t recordedOwner() const
    {
        char text[16] = {};
        return m_fd >= 0 && ::pread(m_fd, text, sizeof text - 1, 0) > 0 ? std::atoi(text) : 0;
    }

private:
    int m_fd;
};

struct Answer
{
    enum class Kind { Nobody, Came, Silent } kind = Kind::Nobody;
    pid_t pid = 0;
};

// Gives the instance listening at address the message and waits for its answer until the
// deadline.
Answer askRunning(const sockaddr_un &address, QByteArrayView message, QDeadlineTimer deadline)
{
    for (;;) {
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (client < 0)
            return {};
        const auto closeClient = qScopeGuard([client] { ::close(client); });
        if (::connect(client, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            // A full queue: the instance is there but does not accept.
            if (errno != EAGAIN)
                return {};
            if (deadline.hasExpired())
                return { Answer::Kind::Silent, 0 };
            QThread::msleep(20);
            continue;
        }
        // A socket another user put there is not an instance of ours.
        const std::optional<pid_t> peer = ownPeer(client);
        if (!peer)
            return {};
        const Answer silent { Answer::Kind::Silent, *peer };
        if (::send(client, message.data(), std::size_t(message.size()), MSG_NOSIGNAL) < 0)
            return silent;
        for (;;) {
            pollfd readable { client, POLLIN, 0 };
            const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return silent;
            char answer[answerMessage.size()];
            const ssize_t got = ::recv(client, answer, sizeof answer, 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (got < 0)
                return {};
            // An answer, or a close after reading the request as earlier versions do.
            return { Answer::Kind::Came, *peer };
        }
    }
}

// A connected launch: read without blocking until its request line is complete, dropped
// when it sends nothing in time.
class PendingClient final : public QObject
{
public:
    PendingClient(int fd, std::function<void(QByteArrayView)> onRequest, QObject *parent)
        : QObject(parent)
        , m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read)
        , m_onRequest(std::move(onRequest))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &PendingClient::readRequest);
        QTimer::singleShot(SingleInstance::clientTimeoutMs, this, &PendingClient::finish);
    }
    ~PendingClient() override { ::close(m_fd); }

private:
    void readRequest()
    {
        char chunk[longestMessage];
        const ssize_t got = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (got > 0)
            m_request.append(chunk, got);
        if (m_request.endsWith('\n')) {
            [[maybe_unused]] const auto sent = ::send(
                m_fd, answerMessage.data(), std::size_t(answerMessage.size()), MSG_NOSIGNAL);
            finish();
            m_onRequest(m_request);
            return;
        }
        if (got <= 0 || m_request.size() >= longestMessage)
            finish();
    }

    void finish()
    {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QByteArray m_request;
    std::function<void(QByteArrayView)> m_onRequest;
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

SingleInstance::Launch SingleInstance::handOverToRunning(Request request)
{
    if (m_name.isEmpty()) {
        qWarning("linomet: no private folder for the instance socket; not checking for another "
                 "instance");
        return Launch::First;
    }
    const QByteArray path = QFile::encodeName(m_name);
    sockaddr_un address;
    if (!addressOf(path, address)) {
        qWarning("linomet: %s is too long for a socket; not checking for another instance",
            path.constData());
        return Launch::First;
    }
    const LaunchLock lock(path + ".lock");

    const Answer answer = askRunning(address, messageFor(request), QDeadlineTimer(answerTimeoutMs));
    switch (answer.kind) {
    case Answer::Kind::Came:
        return Launch::HandedOver;
    case Answer::Kind::Silent: {
        const pid_t pid = answer.pid > 0 ? answer.pid : lock.recordedOwner();
        const QByteArray who = pid > 0 ? " (pid " + QByteArray::number(pid) + ')' : QByteArray();
        qWarning("linomet: another Linomet%s runs but does not answer; it may be stopped or hung",
            who.constData());
        return Launch::NoAnswer;
    }
    case Answer::Kind::Nobody:
        break;
    }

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
        return Launch::First;
    }
    lock.recordOwner(::getpid());
    m_notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptClients);
    return Launch::First;
}

void SingleInstance::stopListening()
{
    if (m_listener < 0)
        return;
    delete std::exchange(m_notifier, nullptr);
    ::unlink(QFile::encodeName(m_name).constData());
    // Those still in the queue read a reset, not an answer.
    ::close(std::exchange(m_listener, -1));
}

void SingleInstance::acceptClients()
{
    for (int client;
         (client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        if (!ownPeer(client)) {
            ::close(client);
            continue;
        }
        new PendingClient(
            client, [this](QByteArrayView request) { answer(request); }, this);
    }
}

void SingleInstance::answer(QByteArrayView request)
{
    if (request == activateMessage)
        Q_EMIT activationRequested();
    else if (request == resetPlacesMessage)
        Q_EMIT resetPlacesRequested();
    else if (request == measureMessage)
        Q_EMIT measureRequested();
}

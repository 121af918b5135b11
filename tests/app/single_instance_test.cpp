// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Exercises SingleInstance with real sockets, folders and forked processes: where its socket is
// put, whom it talks to, and what a launch concludes when another instance is running, stopped or
// quitting. The fixture first points the environment at folders of its own, because the instances
// made in the tests find their socket through it. Where a second process takes part, single bytes
// over pipes tell each side when the other has reached the state the next step needs.
constexpr uid_t otherUser = 65534;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The struct starts zeroed and at most its size less one byte is copied, so the path stays
// terminated. A path too long for sun_path is cut without notice.
sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = encoded(path);
    std::memcpy(address.sun_path, name.constData(),
        std::min(std::size_t(name.size()), sizeof address.sun_path - 1));
    return address;
}

// Returns a descriptor the caller must close, or -1. It does not block, so a full queue gives -1
// instead of a hang, and a later recv with nothing to read fails with EAGAIN. Success means that
// the connection is queued, not that the listener has accepted it.
int connectTo(const QString &path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Whether the peer has closed the connection (or sent something and then closed).
bool closedByPeer(int fd)
{
    char byte;
    // Peeking leaves the data in place, so the same descriptor can be asked again and again.
    const ssize_t got = recv(fd, &byte, 1, MSG_PEEK);
    // 0 is the end of the stream, EAGAIN an open connection with nothing to read; another error,
    // such as a reset, counts as closed.
    return got == 0 || (got < 0 && errno != EAGAIN);
}

// A launch's environment: its own runtime, temporary and cache folders and display name.
class SingleInstanceTest : public testing::Test
{
protected:
    // The old values are saved before the first change, with a flag that tells an unset variable
    // from an empty one, so that TearDown can restore either.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *name : { "XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME", "DISPLAY" })
            m_saved.append({ name, qEnvironmentVariableIsSet(name), qgetenv(name) });
        // Like /tmp: anyone may create a file here.
        ASSERT_TRUE(QDir().mkpath(tmp()));
        ASSERT_EQ(chmod(encoded(tmp()).constData(), 01777), 0);
        qputenv("TMPDIR", encoded(tmp()));
        qputenv("XDG_CACHE_HOME", encoded(m_dir.filePath(u"cache"_s)));
        qputenv("DISPLAY", ":test");
        qunsetenv("XDG_RUNTIME_DIR");
        s_warnings.clear();
        // A message handler is a plain function pointer, so the lambda can capture nothing and the
        // list has to be static. The message type is ignored: debug output would be counted too.
        m_handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                               const QString &text) { s_warnings.append(text); });
    }

    void TearDown() override
    {
        qInstallMessageHandler(m_handler);
        for (const Saved &saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

    QString tmp() const { return m_dir.filePath(u"tmp"_s); }
    // With base "/tmp/x" and user id 1000 this gives "/tmp/x/linomet-1000".
    QString own(const QString &base) const
    {
        return base + u"/linomet-"_s + QString::number(geteuid());
    }
    static bool isPrivate(const QString &folder)
    {
        // lstat looks at the name itself, so a link fails the test even when it leads to a private
        // folder.
        struct stat status = {};
        return lstat(encoded(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode)
            && status.st_uid == geteuid() && (status.st_mode & 0777) == 0700;
    }

    static inline QStringList s_warnings;
    QTemporaryDir m_dir;

private:
    struct Saved
    {
        const char *name;
        bool set;
        QByteArray value;
    };
    QList<Saved> m_saved;
    QtMessageHandler m_handler = nullptr;
};

// The cases walk down the order of choice: a private runtime folder is used directly, else a
// folder per user in the temporary folder, and where that name is already taken by a link or an
// open folder, one in the cache folder.
TEST_F(SingleInstanceTest, SocketLivesInAFolderOnlyThisUserCanEnter)
{
    const QString cache = m_dir.filePath(u"cache"_s);
    const QString runtime = m_dir.filePath(u"runtime"_s);
    ASSERT_TRUE(QDir().mkpath(runtime));
    const struct
    {
        const char *what;
        std::function<void()> prepare;
        QString runtimeDir;
        QString folder;
    } cases[] = {
        { "the session's runtime folder", [&] { chmod(encoded(runtime).constData(), 0700); },
            runtime, runtime },
        { "a runtime folder others may enter", [&] { chmod(encoded(runtime).constData(), 0755); },
            runtime, own(tmp()) },
        { "no runtime folder", [] {}, {}, own(tmp()) },
        { "a link planted in the temporary folder",
            [&] {
                QDir().mkpath(m_dir.filePath(u"elsewhere"_s));
                QFile::link(m_dir.filePath(u"elsewhere"_s), own(tmp()));
            },
            {}, own(cache) },
        { "a folder another user made first",
            [&] {
                QDir().mkpath(own(tmp()));
                chmod(encoded(own(tmp())).constData(), 0777);
                // Giving a folder away takes root. For other users the 0777 mode alone has to get
                // the folder refused.
                if (geteuid() == 0)
                    chown(encoded(own(tmp())).constData(), otherUser, otherUser);
            },
            {}, own(cache) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a link or a folder here. This call removes a link and
        // fails harmlessly on a folder, which the next line takes; the other way round, the
        // contents of the link's target would go.
        QFile::remove(own(tmp()));
        QDir(own(tmp())).removeRecursively();
        QDir(own(cache)).removeRecursively();
        c.prepare();
        if (c.runtimeDir.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", encoded(c.runtimeDir));
        SingleInstance instance;
        EXPECT_EQ(QFileInfo(instance.serverName()).path(), c.folder);
        EXPECT_TRUE(isPrivate(c.folder));
        EXPECT_EQ(instance.handOverToRunning(), SingleInstance::Launch::First);
    }
}

TEST_F(SingleInstanceTest, LockIsNoLinkToFollow)
{
    qputenv("XDG_RUNTIME_DIR", encoded(m_dir.filePath(u"runtime"_s)));
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath(u"runtime"_s)));
    chmod(encoded(m_dir.filePath(u"runtime"_s)).constData(), 0700);
    SingleInstance instance;
    const QString victim = m_dir.filePath(u"victim"_s);
    // The link dangles: creating the lock through it would bring the victim file into being.
    ASSERT_TRUE(QFile::link(victim, instance.serverName() + u".lock"_s));
    EXPECT_EQ(instance.handOverToRunning(), SingleInstance::Launch::First);
    EXPECT_FALSE(QFileInfo::exists(victim));
}

// A process of another user that listens at our socket's name receives nothing from us.
TEST_F(SingleInstanceTest, PeersOfAnotherUserAreIgnored)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as a second user needs root";
    SingleInstance probe;
    const QString name = probe.serverName();
    ASSERT_FALSE(name.isEmpty());

    // Their listener, made before this launch.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t theirs = fork();
    ASSERT_GE(theirs, 0);
    // The child binds while still root, as the folder is closed to others, and gives up its group
    // before its user, after which it no longer could. It listens last, because Linux shows a
    // connecting peer the credentials held at listen. Exit status 1 means it received bytes, 10
    // that the setup failed; if nobody connects, the alarm kills it and the check for a normal
    // exit fails.
    if (theirs == 0) {
        alarm(10);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = addressOf(name);
        if (bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || setgid(otherUser) != 0 || setuid(otherUser) != 0 || listen(fd, 8) != 0)
            _exit(10);
        [[maybe_unused]] const auto said = write(ready[1], "r", 1);
        const int client = accept(fd, nullptr, nullptr);
        char buffer[16];
        _exit(client >= 0 && read(client, buffer, sizeof buffer) > 0 ? 1 : 0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);

    SingleInstance launch;
    EXPECT_EQ(launch.handOverToRunning(), SingleInstance::Launch::First);
    int status = 0;
    ASSERT_EQ(waitpid(theirs, &status, 0), theirs);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // And a client of another user gets no hearing: open the folder to it first.
    for (const QString &folder : { m_dir.path(), QFileInfo(name).path() })
        ASSERT_EQ(chmod(encoded(folder).constData(), 0711), 0);
    // On Linux, connecting needs write permission on the socket file. With that granted, a refusal
    // has to come from the instance.
    ASSERT_EQ(chmod(encoded(name).constData(), 0777), 0);
    QSignalSpy activations(&launch, &SingleInstance::activationRequested);
    const pid_t client = fork();
    ASSERT_GE(client, 0);
    if (client == 0) {
        if (setgid(otherUser) != 0 || setuid(otherUser) != 0)
            _exit(10);
        const int fd = connectTo(name);
        // 0 says that the whole request was sent, so the silence checked below is not a failed
        // delivery.
        _exit(fd >= 0 && send(fd, "activate\n", 9, MSG_NOSIGNAL) == 9 ? 0 : 11);
    }
    ASSERT_EQ(waitpid(client, &status, 0), client);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(activations.wait(1500));
}

// The first instance stopped: every later launch gives up after a while, says which process
// does not answer, and fails, also once the socket's queue is full.
TEST_F(SingleInstanceTest, StoppedInstanceNeverHangsALaunch)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        SingleInstance instance;
        const bool listening = instance.handOverToRunning() == SingleInstance::Launch::First;
        [[maybe_unused]] const auto said = write(ready[1], listening ? "y" : "n", 1);
        for (;;)
            pause();
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    close(ready[1]);
    // The kernel goes on queueing connections for a stopped process, so a launch can connect and
    // still get no answer.
    kill(first, SIGSTOP);
    EXPECT_EQ(answer, 'y');

    const QString who = u"(pid %1)"_s.arg(first);
    for (int launch = 0; launch < 11; ++launch) {
        SCOPED_TRACE(launch);
        s_warnings.clear();
        SingleInstance instance;
        EXPECT_EQ(instance.handOverToRunning(), SingleInstance::Launch::NoAnswer);
        ASSERT_EQ(s_warnings.size(), 1);
        EXPECT_TRUE(s_warnings[0].contains(who)) << s_warnings[0].toStdString();
    }
    // SIGKILL ends a stopped process too; SIGTERM would stay pending.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
}

// A launch while the instance quits starts one of its own, rather than handing over to an
// instance that is going; and the going one leaves the new one's socket alone.
TEST_F(SingleInstanceTest, ALaunchWhileTheInstanceQuitsStartsItsOwn)
{
    // The two sides go in lockstep: the child says y (listening), the parent q, the child s
    // (stopped listening), the parent e, the child e (instance destroyed).
    int toFirst[2];
    int fromFirst[2];
    ASSERT_EQ(pipe(toFirst), 0);
    ASSERT_EQ(pipe(fromFirst), 0);
    const auto say = [](int fd, char what) { return write(fd, &what, 1) == 1; };
    const auto heard = [](int fd) {
        char what = 0;
        return read(fd, &what, 1) == 1 ? what : '?';
    };
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        {
            // The inner block destroys the instance before the last 'e' is sent; _exit would skip
            // the destructor.
            SingleInstance instance;
            say(fromFirst[1],
                instance.handOverToRunning() == SingleInstance::Launch::First ? 'y' : 'n');
            heard(toFirst[0]); // quit
            instance.stopListening();
            say(fromFirst[1], 's');
            heard(toFirst[0]); // end
        }
        say(fromFirst[1], 'e');
        _exit(0);
    }
    ASSERT_EQ(heard(fromFirst[0]), 'y');
    const QString name = SingleInstance().serverName();
    // A launch that came just before the quit and waits, unanswered, in the queue.
    const int waiting = connectTo(name);
    ASSERT_GE(waiting, 0);
    ASSERT_EQ(send(waiting, "activate\n", 9, MSG_NOSIGNAL), 9);

    ASSERT_TRUE(say(toFirst[1], 'q'));
    ASSERT_EQ(heard(fromFirst[0]), 's');
    // Turned away: an end of the stream would read as an answer.
    char byte = 0;
    const ssize_t got = recv(waiting, &byte, 1, 0);
    // Kept at once, as later calls may overwrite errno.
    const int error = errno;
    EXPECT_TRUE(got < 0 && error == ECONNRESET) << "got " << got << ", " << std::strerror(error);
    close(waiting);
    // The first process is still alive here, waiting for its 'e', so this launch cannot owe its
    // success to that process's end.
    SingleInstance next;
    EXPECT_EQ(next.handOverToRunning(), SingleInstance::Launch::First);

    ASSERT_TRUE(say(toFirst[1], 'e'));
    EXPECT_EQ(heard(fromFirst[0]), 'e');
    waitpid(first, nullptr, 0);
    const int later = connectTo(name);
    EXPECT_GE(later, 0) << "the old instance took the new one's socket with it";
    close(later);
    for (int fd : { toFirst[0], toFirst[1], fromFirst[0], fromFirst[1] })
        close(fd);
}

// Launches that connect and say nothing neither delay a real request nor stay for long.
TEST_F(SingleInstanceTest, IdleClientsDelayNothing)
{
    SingleInstance instance;
    ASSERT_EQ(instance.handOverToRunning(), SingleInstance::Launch::First);
    QSignalSpy activations(&instance, &SingleInstance::activationRequested);
    QList<int> idle;
    for (int i = 0; i < 5; ++i) {
        idle.append(connectTo(instance.serverName()));
        ASSERT_GE(idle.last(), 0);
    }
    // Lets the instance, which lives in this process, meet the idle clients before the real
    // request arrives.
    QCoreApplication::processEvents();
    const int launch = connectTo(instance.serverName());
    ASSERT_GE(launch, 0);
    ASSERT_EQ(send(launch, "activate\n", 9, MSG_NOSIGNAL), 9);
    EXPECT_TRUE(activations.wait(5000));
    for (int fd : idle)
        EXPECT_FALSE(closedByPeer(fd)) << "an idle client was waited for first";
    char reply[4] = {};
    // The socket does not block, so the reply must be there by the time the signal has been seen.
    // Three bytes into four zeroed ones leave a terminator.
    EXPECT_EQ(recv(launch, reply, 3, 0), 3);
    EXPECT_STREQ(reply, "ok\n");

    const QDeadlineTimer patience(10000);
    while (!patience.hasExpired()
        && !std::all_of(idle.begin(), idle.end(), [](int fd) { return closedByPeer(fd); }))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int fd : idle) {
        EXPECT_TRUE(closedByPeer(fd)) << "an idle client was never dropped";
        close(fd);
    }
    close(launch);
}

} // namespace

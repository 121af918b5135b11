// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/easy_prefs.h"

#include "prefs_test_support.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <functional>
#include <random>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using FileFaultTest = PrefsTest;

// Puts something broken or unusual where the preferences file belongs and checks that EasyPrefs
// falls back to defaults, warns, and leaves alone what it could not read. A typical test prepares
// the path, loads, sets a value, tries to write and then looks at the disk, with s_warnings as the
// record of what was reported. Where the code must change user, might hang or has to be killed, it
// runs in a forked child that reports through its exit status or a pipe, since a gtest failure
// noted in a child would not reach the parent. The last two tests cover damaged content and
// interrupted writes.
TEST_F(FileFaultTest, FolderThatCannotExist)
{
    writeFile(path(u"plain"_s), "not a folder");
    const QString file = path(u"plain/config/Linomet Preferences"_s);
    EasyPrefs prefs;
    prefs.InitPrefFileAt(file);
    // Loading treats the unreachable path like a file that does not exist yet; the fault shows
    // only on writing.
    EXPECT_TRUE(s_warnings.isEmpty());
    prefs.SetPrefDouble(u"ppi", 96);
    EXPECT_FALSE(prefs.WritePrefsFile());
    expectOneWarningAbout(file);
    EXPECT_EQ(readFile(path(u"plain"_s)), "not a folder");

    // With the list emptied, the second failed write must warn again: the warning is not given
    // just once per object.
    s_warnings.clear();
    EXPECT_FALSE(prefs.WritePrefsFile());
    EXPECT_EQ(s_warnings.size(), 1);
}

TEST_F(FileFaultTest, FolderWhereTheFileShouldBe)
{
    const QString file = path(u"Linomet Preferences"_s);
    ASSERT_TRUE(QDir().mkpath(file));
    // Its content shows afterwards whether the folder was touched.
    writeFile(file + u"/keep"_s, "inside");
    EasyPrefs prefs;
    prefs.InitPrefFileAt(file);
    EXPECT_EQ(prefs.GetPrefDouble(u"ppi", 72), 72);
    prefs.SetPrefDouble(u"ppi", 96);
    EXPECT_FALSE(prefs.WritePrefsFile());
    expectOneWarningAbout(file);
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_EQ(readFile(file + u"/keep"_s), "inside");
}

TEST_F(FileFaultTest, UnreadableFileIsNeverReplaced)
{
    // Root reads any file, so the reading runs as another user where possible.
    const uid_t other = 65534;
    const QByteArray saved = "ppi\n120\nhUnits\ncm\n";
    const QString file = path(u"Linomet Preferences"_s);
    writeFile(file, saved);
    // Writing stays allowed while reading is not, so a writer that looked only at the write
    // permission would replace settings it never saw.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    // Anyone may create files in the folder, so a refused write is down to the unreadable file and
    // not to the folder.
    ASSERT_TRUE(QFile::setPermissions(QFileInfo(file).path(), QFileDevice::Permissions(0x7777)));
    if (geteuid() == 0) {
        // The file's one permission is its owner's, so the child's user has to own it.
        ASSERT_EQ(chown(QFile::encodeName(file).constData(), other, other), 0);
    }

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid() the process may no longer change it. Status
        // 10 tells this failure from a failed check, which gives 1.
        if (geteuid() == 0 && (setgid(other) != 0 || setuid(other) != 0))
            _exit(10);
        EasyPrefs prefs;
        prefs.InitPrefFileAt(file);
        const bool readNothing = prefs.GetPrefDouble(u"ppi", 72) == 72;
        prefs.SetPrefDouble(u"ppi", 96);
        const bool refused = !prefs.WritePrefsFile() && s_warnings.size() == 1;
        _exit(readNothing && refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Without root the parent could not read the file either, so the permission comes back before
    // the comparison.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(readFile(file), saved);
}

// Nothing but a regular file is read or replaced: a FIFO would hold the start for ever, and a
// device would be read until memory runs out.
TEST_F(FileFaultTest, OnlyARegularFileIsRead)
{
    const QString file = path(u"Linomet Preferences"_s);
    const QByteArray name = QFile::encodeName(file);
    const auto link
        = [&](const char *target) { return QFile::link(QString::fromLatin1(target), file); };
    const auto listen = [&] {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // A path too long for the address fails the case instead of being cut. An equal length is
        // refused too, which leaves room for the closing zero from the cleared struct.
        if (std::size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        const bool bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        // Closing the descriptor leaves the socket's name in the folder, and that name is what the
        // case needs.
        close(fd);
        return bound;
    };
    const struct
    {
        const char *what;
        std::function<bool()> make;
        // The type that lstat() must still report after the refused write; it does not follow
        // links, so a link counts as a link.
        mode_t type;
    } cases[] = {
        { "FIFO", [&] { return mkfifo(name.constData(), 0600) == 0; }, S_IFIFO },
        { "link to /dev/zero", [&] { return link("/dev/zero"); }, S_IFLNK },
        { "link to /dev/urandom", [&] { return link("/dev/urandom"); }, S_IFLNK },
        { "socket", listen, S_IFSOCK },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Opening a FIFO without a writer blocks and /dev/zero has no end. After five seconds
            // the signal ends the child, and the parent sees that it did not exit by itself.
            alarm(5);
            // An exception, such as one for lack of memory, must not climb into the child's copy
            // of the test runner.
            try {
                s_warnings.clear();
                EasyPrefs prefs;
                prefs.InitPrefFileAt(file);
                const bool defaults = prefs.GetPrefDouble(u"ppi", 72) == 72;
                const bool oneWarning = s_warnings.size() == 1 && s_warnings[0].contains(file)
                    && s_warnings[0].contains(u"not a regular file");
                prefs.SetPrefDouble(u"ppi", 96);
                // Still one warning, the one from loading: the refused write adds none.
                const bool refused = !prefs.WritePrefsFile() && s_warnings.size() == 1;
                _exit(defaults && oneWarning && refused ? 0 : 1);
            } catch (...) {
                _exit(2);
            }
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        struct stat left = {};
        ASSERT_EQ(lstat(name.constData(), &left), 0);
        EXPECT_EQ(left.st_mode & S_IFMT, c.type);
        // Frees the name for the next case; for a link this removes the link and not its target.
        ASSERT_EQ(unlink(name.constData()), 0);
    }
}

TEST_F(FileFaultTest, OversizedFileIsNeverReplaced)
{
    const QString file = path(u"Linomet Preferences"_s);
    {
        QFile big(file);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // A valid entry at the start shows that nothing is taken from the file's beginning: the
        // default 72 must come back, not 96.
        ASSERT_TRUE(big.write("ppi\n96\n"));
        ASSERT_TRUE(big.resize(17 * 1024 * 1024));
    }
    EasyPrefs prefs;
    prefs.InitPrefFileAt(file);
    EXPECT_EQ(prefs.GetPrefDouble(u"ppi", 72), 72);
    EXPECT_FALSE(prefs.WritePrefsFile());
    expectOneWarningAbout(file);
    EXPECT_EQ(QFileInfo(file).size(), 17 * 1024 * 1024);
}

TEST_F(FileFaultTest, DamagedTenMegabyteFileLoadsAndWritesBack)
{
    // The fixed seed gives the same bytes on each run.
    std::mt19937 random(11);
    QByteArray bytes = "ppi\n96\nname without value\n\n";
    // Each round adds a name of 64 KiB of random bytes and a value of 1 MiB. Ten rounds pass the
    // 10 MiB mark, well below the 17 MiB refused in the test above.
    while (bytes.size() < 10 * 1024 * 1024) {
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        for (char &c : chunk) {
            // A line break among the random bytes would split the name and shift the pairs after
            // it.
            do
                c = char(random());
            while (c == '\n' || c == '\r');
        }
        bytes += chunk + '\n' + QByteArray(1024 * 1024, 'x') + '\n';
    }
    // The file ends within a pair, with neither a line break nor a value after the name.
    bytes += "lonely name";
    const QString file = path(u"Linomet Preferences"_s);
    writeFile(file, bytes);

    EasyPrefs prefs;
    prefs.InitPrefFileAt(file);
    EXPECT_EQ(prefs.GetPrefDouble(u"ppi", 72), 96);
    // A name with an empty value counts as present, so the result is 0 and not the default 5.
    EXPECT_EQ(prefs.GetPrefNumber(u"name without value", 5), 0);
    EXPECT_EQ(prefs.GetPrefRect(u"lonely name", QRect(1, 2, 3, 4)), QRect());
    prefs.SetPrefDouble(u"ppi", 100);
    ASSERT_TRUE(prefs.WritePrefsFile());
    // Bytes that are no UTF-8 go back as they were, so the file does not grow past the limit.
    EXPECT_EQ(readFile(file), QByteArray(bytes).replace("ppi\n96\n", "ppi\n100\n") + "\n\n");

    EasyPrefs again;
    again.InitPrefFileAt(file);
    EXPECT_EQ(again.GetPrefDouble(u"ppi", 72), 100);
    EXPECT_EQ(again.fileContents(), prefs.fileContents());
}

// A process killed in the middle of writing leaves the old file or the new one, whole.
TEST_F(FileFaultTest, KilledWriterLeavesAWholeFile)
{
    const QString file = path(u"Linomet Preferences"_s);
    // Generations 0, 1 and 2 differ in letter and in size, 3, 4 and 5 MiB, so a cut or mixed file
    // equals none of them.
    const auto fill = [](EasyPrefs &prefs, int generation) {
        const char mark = "oab"[generation];
        prefs.SetPrefNumber(u"generation", generation);
        prefs.SetPrefString(
            u"blob", QString((3 + generation) * 1024 * 1024, QChar::fromLatin1(mark)));
        prefs.SetPrefString(u"end", QString(1, QChar::fromLatin1(mark)));
    };
    QByteArray wholeFiles[3];
    for (int generation = 0; generation < 3; ++generation) {
        EasyPrefs prefs;
        prefs.InitPrefFileAt(path(u"scratch"_s));
        fill(prefs, generation);
        wholeFiles[generation] = prefs.fileContents();
    }
    writeFile(file, wholeFiles[0]);
    // The rounds compare the folder's whole listing, so the scratch file has to go first.
    ASSERT_TRUE(QFile::remove(path(u"scratch"_s)));
    const QDir folder(path({}));

    std::mt19937 random(5);
    std::uniform_int_distribution<int> killAfterUs(0, 60000);
    for (int round = 0; round < 25; ++round) {
        // The child tells when its first write is done, so that every kill falls into a later
        // write however slow the disk is, and the old generation must never come back.
        int firstWritten[2];
        ASSERT_EQ(pipe(firstWritten), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(firstWritten[0]);
            EasyPrefs prefs;
            prefs.InitPrefFileAt(file);
            // Alternates between 1 and 2 (3 - 1 = 2, 3 - 2 = 1) without end; only the kill stops
            // it. Generation 0 is never written here.
            for (int generation = 1;; generation = 3 - generation) {
                fill(prefs, generation);
                prefs.WritePrefsFile();
                // Reports once, then marks the descriptor as closed so that later rounds skip
                // this.
                if (firstWritten[1] >= 0 && write(firstWritten[1], "w", 1) == 1) {
                    close(firstWritten[1]);
                    firstWritten[1] = -1;
                }
            }
        }
        // With the parent's copy closed, the read below returns 0 if the child dies early, instead
        // of waiting for ever.
        close(firstWritten[1]);
        char done = 0;
        const bool wrote = read(firstWritten[0], &done, 1) == 1;
        close(firstWritten[0]);
        usleep(killAfterUs(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Checked only after the child is gone, so a failure here leaves no writer running.
        ASSERT_TRUE(wrote) << "the writer ended before its first write";

        const QByteArray left = readFile(file);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << left.size() << " bytes");
        // The search starts at generation 1, so finding the old file counts as a failure too.
        const auto whole = std::find(std::begin(wholeFiles) + 1, std::end(wholeFiles), left);
        EXPECT_NE(whole, std::end(wholeFiles)) << "neither of the two generations written";
        // Only a kill between naming the new file and the rename can leave it behind.
        QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
        entries.removeOne(file.section(u'/', -1) + u".new"_s);
        EXPECT_EQ(entries, QStringList { u"Linomet Preferences"_s });
        // Back to generation 0, so that the next round again notices a first write that did not
        // last.
        writeFile(file, wholeFiles[0]);
    }
    EasyPrefs prefs;
    prefs.InitPrefFileAt(file);
    // A last kill may have left the ".new" file behind; an undisturbed write must succeed all the
    // same and leave only the real file.
    ASSERT_TRUE(prefs.WritePrefsFile());
    EXPECT_EQ(
        folder.entryList(QDir::Files | QDir::Hidden), QStringList { u"Linomet Preferences"_s });
}

} // namespace

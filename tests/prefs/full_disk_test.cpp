// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/easy_prefs.h"

#include "prefs_test_support.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Writes through the write_prefs program, so that a shell can limit it first and strace can
// watch it.
class WriteFaultTest : public PrefsTest
{
protected:
    void TearDown() override
    {
        // The disk is mounted inside the temporary folder, which is deleted with the fixture, so
        // it has to be detached first. This also runs when a test stops early at a failed
        // assertion.
        unmount();
        PrefsTest::TearDown();
    }

    void unmount()
    {
        // The flag is cleared as it is read, so the call from TearDown does nothing after a test
        // has unmounted by itself. MNT_DETACH takes the mount out of the tree even while something
        // still uses it.
        if (std::exchange(m_mounted, false))
            ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    }

    // A small file system of its own for the preferences; false without root.
    bool mountTmpfs(const QByteArray &options)
    {
        m_mountPoint = path(u"disk"_s);
        if (geteuid() != 0 || !QDir().mkpath(m_mountPoint))
            return false;
        // Mounting can be refused even to root, for example in a container; the caller then skips
        // as it does without root.
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_mountPoint).constData(), "tmpfs", 0,
                        options.constData())
            == 0;
        return m_mounted;
    }

    struct Run
    {
        // Stays -1 for a program ended by a signal, which matches neither the 0 nor the 1 that the
        // tests expect.
        int exitCode = -1;
        QStringList errorLines;
    };

    // Sets name to value in file and writes it, after the shell commands in limits.
    static Run write(
        const QString &file, const QString &name, const QString &value, const QString &limits = {})
    {
        QProcess process;
        // The first argument after the script becomes $0 and the rest $@, so the exec runs
        // write_prefs with file, name and value, and the quotes keep a path with spaces whole.
        // Because exec replaces the shell, limits set before it hold for the program, and the exit
        // code is the program's own.
        process.start(u"sh"_s,
            { u"-c"_s, limits + u" exec \"$0\" \"$@\""_s, QStringLiteral(WRITE_PREFS), file, name,
                value });
        process.waitForFinished(30000);
        Run run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.errorLines = QString::fromLocal8Bit(process.readAllStandardError())
                             .split(u'\n', Qt::SkipEmptyParts);
        return run;
    }

    // A file of about 3 KB, as a user with many windows' places has.
    static QByteArray oldFile()
    {
        // Gives the same bytes at every call, so tests call it once to write the file and again to
        // compare.
        QByteArray bytes = "ppi\n96\nhRuler\n60,40,599,39\n";
        // An entry takes 76 bytes, or 77 from number 10 on. Starting from 27 bytes, the loop stops
        // after 39 entries at 3020 bytes.
        for (int i = 0; bytes.size() < 3000; ++i)
            bytes += "FutureSetting" + QByteArray::number(i) + "\n" + QByteArray(60, 'v') + "\n";
        return bytes;
    }

    // The refused write: old bytes kept, no temporary file next to them, one line that
    // names the file and the reason.
    static void expectRefused(const Run &run, const QString &file, const QByteArray &old,
        const QString &reason, const QStringList &others = {})
    {
        // write_prefs returns 1 when WritePrefsFile fails; 2 would mean a wrong number of
        // arguments.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(readFile(file), old);
        // Only files are listed, so the filler folder on the full disk does not count as a
        // leftover.
        EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { QFileInfo(file).fileName() } + others);
        // Has to stop here on a mismatch, because the lines below index the first entry.
        ASSERT_EQ(run.errorLines.size(), 1) << run.errorLines.join(u'\n').toStdString();
        EXPECT_TRUE(run.errorLines[0].contains(file)) << run.errorLines[0].toStdString();
        EXPECT_TRUE(run.errorLines[0].contains(reason)) << run.errorLines[0].toStdString();
    }

    QString m_mountPoint;

private:
    // True only between a successful mount and the next unmount.
    bool m_mounted = false;
};

TEST_F(WriteFaultTest, FullDiskKeepsTheOldFile)
{
    const struct
    {
        const char *what;
        QByteArray options;
        // Fills the disk's blocks, else its inodes.
        bool blocks;
    } cases[] = {
        { "no free blocks", "size=64k", true },
        { "no free inodes", "size=1m,nr_inodes=16", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!mountTmpfs(c.options))
            GTEST_SKIP() << "mounting a tmpfs needs root";
        const QString file = m_mountPoint + u"/Linomet Preferences"_s;
        // The old file is written before the disk is filled, so it already has its blocks and its
        // inode.
        writeFile(file, oldFile());
        ASSERT_TRUE(QDir().mkpath(m_mountPoint + u"/filler"_s));
        const QString filler = m_mountPoint + u"/filler/"_s;
        if (c.blocks) {
            const int fd = ::open(QFile::encodeName(filler + u"blocks"_s).constData(),
                O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
            const QByteArray page(4096, 'f');
            // A short write only leads to another turn; the loop ends when nothing more can be
            // written, which a full disk reports as -1.
            while (::write(fd, page.constData(), std::size_t(page.size())) > 0) { }
            ::close(fd);
        } else {
            // Each turn creates an empty file, which costs one inode. The temporary QFile closes
            // it again at once, so the loop runs out of inodes and not of file descriptors.
            for (int i = 0; QFile(filler + QString::number(i)).open(QIODevice::WriteOnly); ++i) { }
        }

        // The system reports missing blocks and missing inodes with the same error, so both cases
        // expect the same reason.
        expectRefused(
            write(file, u"ppi"_s, u"120"_s), file, oldFile(), u"No space left on device"_s);
        // The next case mounts its own disk at the same path, so this one has to go first.
        unmount();
    }
}

TEST_F(WriteFaultTest, FileSizeLimitKeepsTheOldFile)
{
    const QString file = path(u"Linomet Preferences"_s);
    writeFile(file, oldFile());
    // An ignored signal stays ignored across exec, so a write past the limit fails with an error
    // instead of killing the program. Shells count the limit in blocks of 512 or 1024 bytes; two
    // of either are less than the 3020 bytes of the old file.
    expectRefused(write(file, u"ppi"_s, u"120"_s, u"ulimit -f 2; trap '' XFSZ;"_s), file, oldFile(),
        u"File too large"_s);
}

// The data reaches the disk before the rename, and the rename itself before the write ends.
TEST_F(WriteFaultTest, DataThenRenameAreMadeDurable)
{
    const QString strace = QStandardPaths::findExecutable(u"strace"_s);
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    const QString file = path(u"Linomet Preferences"_s);
    writeFile(file, oldFile());
    const QString log = path(u"trace"_s);
    // This text ends in an exec of its own, so the shell never reaches the one that write appends.
    // The -y option prints the path behind each descriptor, which the patterns below match, and -s
    // 16 leaves enough of the data to see the new ppi value.
    const Run run = write(file, u"ppi"_s, u"120"_s,
        // LeakSanitizer cannot stop the threads of a traced process.
        u"ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" exec '%1' -qq -f -y -s 16 -o '%2' -e "
        u"trace=write,fsync,fdatasync,rename,renameat,"
        "renameat2 \"$0\" \"$@\";"_s.arg(strace, log));
    ASSERT_EQ(run.exitCode, 0) << run.errorLines.join(u'\n').toStdString();
    EXPECT_EQ(readFile(file), QByteArray(oldFile()).replace("ppi\n96\n", "ppi\n120\n"));

    const QStringList calls = QString::fromLocal8Bit(readFile(log)).split(u'\n');
    // Gives the index of the first matching line from the given one on, or -1. A negative start
    // finds nothing, so a missing rename also makes the search for the folder's sync fail.
    const auto find = [&](const QRegularExpression &pattern, qsizetype from = 0) {
        for (qsizetype i = from; i >= 0 && i < calls.size(); ++i) {
            if (pattern.match(calls[i]).hasMatch())
                return i;
        }
        return qsizetype(-1);
    };
    const auto quoted = [](const QString &text) { return QRegularExpression::escape(text); };
    // strace prints a newline as a backslash and an n, hence the doubled escapes.
    const qsizetype data = find(QRegularExpression(u"write\\((\\d+)<.*\"ppi\\\\n120"_s));
    ASSERT_GE(data, 0) << readFile(log).toStdString();
    // Ties the sync to the descriptor the data went to; syncing some other file does not count.
    const QString fd = QRegularExpression(u"write\\((\\d+)<"_s).match(calls[data]).captured(1);
    const qsizetype dataSynced = find(QRegularExpression(u"f(data)?sync\\(%1<"_s.arg(fd)), data);
    const qsizetype renamed = find(
        QRegularExpression(u"rename.*\"%1\"\\)\\s*= 0"_s.arg(quoted(QFileInfo(file).fileName()))));
    // Renaming changes the folder and not the file's data, so the folder itself has to be synced,
    // and only after the rename.
    const qsizetype folderSynced = find(
        QRegularExpression(u"fsync\\(\\d+<%1>\\)\\s*= 0"_s.arg(quoted(QFileInfo(file).path()))),
        renamed);
    EXPECT_GT(dataSynced, data) << readFile(log).toStdString();
    EXPECT_GT(renamed, dataSynced) << readFile(log).toStdString();
    EXPECT_GT(folderSynced, renamed) << readFile(log).toStdString();
}

TEST_F(WriteFaultTest, TemporariesOfKilledWritesGoAtTheNextWrite)
{
    const QString file = path(u"Linomet Preferences"_s);
    writeFile(file, "ppi\n96\n");
    // Left by a write killed before its rename, this version's and the one before.
    writeFile(file + u".new"_s, "ppi\n1");
    writeFile(file + u".aB3xYz"_s, "ppi\n2");
    // Not ours to remove.
    writeFile(file + u".bak"_s, "ppi\n3");
    writeFile(path(u"Other.aB3xYz"_s), "other");
    EasyPrefs prefs;
    prefs.InitPrefFileAt(file);
    prefs.SetPrefDouble(u"ppi", 110);
    // Both leftovers, .new and .aB3xYz, must be gone after this write. The .bak file stays, and so
    // does Other.aB3xYz, whose ending fits but whose name is another file's.
    ASSERT_TRUE(prefs.WritePrefsFile());
    EXPECT_EQ(readFile(file), "ppi\n110\n");
    EXPECT_EQ(QDir(path({})).entryList(QDir::Files | QDir::Hidden),
        (QStringList {
            u"Linomet Preferences"_s, u"Linomet Preferences.bak"_s, u"Other.aB3xYz"_s }));
}

TEST_F(WriteFaultTest, KeepsPermissionsAndWritesThroughALink)
{
    const QString file = path(u"kept/Linomet Preferences"_s);
    ASSERT_TRUE(QDir().mkpath(path(u"kept"_s)));
    writeFile(file, "ppi\n96\n");
    // Sets the mode that is compared at the end, which would otherwise depend on the umask.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString link = path(u"Linomet Preferences"_s);
    ASSERT_TRUE(QFile::link(file, link));
    EasyPrefs prefs;
    prefs.InitPrefFileAt(link);
    prefs.SetPrefDouble(u"ppi", 110);
    ASSERT_TRUE(prefs.WritePrefsFile());
    // A rename onto the link's own path would put a plain file in its place, so the write has to
    // replace the file the link points to.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(file), "ppi\n110\n");
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    // The mask drops the file type bits, so a regular file's 0100600 compares as 0600.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace prefs {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString notRegular = u"it is not a regular file"_s;

// Closes a descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    { }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now, since a close can report a failed write (NFS, quotas); 0 or an errno.
    int close()
    {
        const int result = ::close(std::exchange(m_fd, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// 0 or the errno of the first write that failed.
int writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(fd, bytes.data(), std::size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        bytes = bytes.sliced(written);
    }
    return 0;
}

// What a write made with QSaveFile may have left after a kill: the name, a dot and six
// letters or digits.
bool isLeftOverTemporary(const QString &entry, const QString &name)
{
    static const QRegularExpression suffix(u"^\\.[A-Za-z0-9]{6}$"_s);
    return entry.startsWith(name)
        && suffix.match(QStringView(entry).sliced(name.size())).hasMatch();
}

void removeLeftOverTemporaries(const QString &folder, const QString &name)
{
    QDir dir(folder);
    const QStringList entries
        = dir.entryList({ name + u".??????"_s }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (isLeftOverTemporary(entry, name))
            dir.remove(entry);
    }
}

} // namespace

FileRead readRegularFile(const QString &path, qint64 maxSize)
{
    const QByteArray name = QFile::encodeName(path);
    FileRead result;
    // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status = {};
    if (!fd.valid()) {
        const int error = errno;
        if (::lstat(name.constData(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR))
            return result;
        result.status = FileRead::Status::Unreadable;
        result.reason = error == ENXIO ? notRegular : systemError(error);
        return result;
    }
    result.status = FileRead::Status::Unreadable;
    if (::fstat(fd.get(), &status) != 0) {
        result.reason = systemError(errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.reason = notRegular;
        return result;
    }
    const QString tooLarge = u"it is larger than %1 bytes"_s.arg(maxSize);
    if (status.st_size > maxSize) {
        result.reason = tooLarge;
        return result;
    }
    // The size is only a hint: a file may grow while it is read, or claim 0 bytes.
    QByteArray bytes(qsizetype(std::max<qint64>(status.st_size, 4096)) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(qsizetype(std::min<qint64>(2 * bytes.size(), maxSize + 1)));
        const ssize_t got
            = ::read(fd.get(), bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.reason = systemError(errno);
            return result;
        }
        if (got == 0)
            break;
        filled += got;
        if (filled > maxSize) {
            result.reason = tooLarge;
            return result;
        }
    }
    bytes.truncate(filled);
    result.status = FileRead::Status::Read;
    result.bytes = std::move(bytes);
    return result;
}

QString replaceFile(const QString &path, QByteArrayView bytes)
{
    // A symbolic link stays and the file it points to is replaced, as an editor would.
    const QFileInfo info(path);
    const QString resolved = info.canonicalFilePath();
    const QFileInfo target(!resolved.isEmpty() ? resolved
            : info.isSymLink()                 ? info.symLinkTarget()
                                               : info.absoluteFilePath());
    const QString folderPath = target.absolutePath();
    const QByteArray fileName = QFile::encodeName(target.fileName());
    const QByteArray temporaryName = fileName + ".new";

    const Descriptor folder(
        ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return systemError(errno);
    struct stat old = {};
    const bool replacing = ::fstatat(folder.get(), fileName.constData(), &old, 0) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return notRegular;

    // A file without a name until it is complete, so that a kill leaves nothing behind; where
    // the file system cannot make one, a named file that the next write replaces.
    Descriptor file(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    const bool unnamed = file.valid();
    ::unlinkat(folder.get(), temporaryName.constData(), 0);
    if (!unnamed)
        file.reset(::openat(folder.get(), temporaryName.constData(),
            O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.valid())
        return systemError(errno);

    const auto fail = [&](int error) {
        file.reset();
        ::unlinkat(folder.get(), temporaryName.constData(), 0);
        return systemError(error);
    };
    if (replacing && ::fchmod(file.get(), old.st_mode & 07777) != 0)
        return fail(errno);
    if (const int error = writeAll(file.get(), bytes))
        return fail(error);
    if (::fsync(file.get()) != 0)
        return fail(errno);
    if (unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
        if (::linkat(AT_FDCWD, self.constData(), folder.get(), temporaryName.constData(),
                AT_SYMLINK_FOLLOW)
            != 0)
            return fail(errno);
    }
    if (const int error = file.close())
        return fail(error);
    if (::renameat(folder.get(), temporaryName.constData(), folder.get(), fileName.constData())
        != 0)
        return fail(errno);
    // The rename lives in the folder: without this a power cut may still bring back the old
    // file, or none.
    if (::fsync(folder.get()) != 0)
        return systemError(errno);
    removeLeftOverTemporaries(folderPath, target.fileName());
    return {};
}

} // namespace prefs

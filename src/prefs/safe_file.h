// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace prefs {

struct FileRead
{
    enum class Status { Read, Missing, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;
    // Why the file was not read, when it is Unreadable.
    QString reason;
};

// Reads path when it is a regular file (a symbolic link to one counts) of at most maxSize
// bytes. Anything else at the path (a FIFO, a device, a socket, a folder) is Unreadable and
// is never read: the open does not block, and at most maxSize + 1 bytes are read whatever
// size the file claims.
FileRead readRegularFile(const QString &path, qint64 maxSize);

// Replaces the file at path (the file a symbolic link there points to) with bytes, keeping
// its permissions. The old file stays whole until the new one is on the disk: the data and
// then the rename are made durable, and a failed write leaves the old file as it was.
// Returns why it failed, or an empty text. A temporary file left by an earlier, killed
// write is removed.
QString replaceFile(const QString &path, QByteArrayView bytes);

} // namespace prefs

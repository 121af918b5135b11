// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/easy_prefs.h"

#include "prefs/safe_file.h"
#include "units/number_text.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The real file holds about twenty short entries; anything this large is no preference
// file of ours, and reading it could take all the memory.
constexpr qint64 maxFileSize = 16 * 1024 * 1024;

// Keeps left + width - 1 and top + height - 1 inside int.
constexpr int maxRectField = (1 << 30) - 1;

} // namespace

EasyPrefs::EasyPrefs(QObject *parent)
    : QObject(parent)
{ }

void EasyPrefs::InitPrefFile(const QString &name)
{
    // An empty location becomes an empty path here, not "/name" at the root of the disk. The list
    // then starts empty and each WritePrefsFile() fails with its reason.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    InitPrefFileAt(folder.isEmpty() ? QString() : folder + u'/' + name);
}

void EasyPrefs::InitPrefFileAt(const QString &path)
{
    // Path, list and read failure are all replaced before the first return, so a second load
    // carries over no entries of the file before it. The path is kept even when reading fails,
    // since filePath() and the warnings name it.
    prefFile = path;
    m_list = {};
    m_unreadable.clear();
    if (path.isEmpty())
        return;

    const prefs::FileRead read = prefs::readRegularFile(path, maxFileSize);
    switch (read.status) {
    case prefs::FileRead::Status::Read:
        m_list = prefs::parsePrefFile(read.bytes);
        return;
    case prefs::FileRead::Status::Unreadable:
        // This text doubles as the flag that stops WritePrefsFile(). Only another load clears it.
        m_unreadable = read.reason;
        qWarning().noquote() << u"Linomet: preferences not read from \"%1\": %2; using the "
                                u"defaults and keeping the file as it is"_s.arg(
                                    QDir::toNativeSeparators(path), m_unreadable);
        return;
    case prefs::FileRead::Status::Missing:
        break;
    }
    // Creating the empty file early is harmless, and a failure shows at the first write.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // NewOnly makes the open fail if a file has appeared since the read. WriteOnly alone would cut
    // that file to nothing.
    QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

QString EasyPrefs::filePath() const
{
    return prefFile;
}

qsizetype EasyPrefs::indexOf(QAnyStringView name) const
{
    const QStringList &names = m_list.prefNames;
    const auto found = std::find_if(names.cbegin(), names.cend(),
        [name](const QString &n) { return QAnyStringView::equal(n, name); });
    // The index serves both lists: prefNames[i] and prefItems[i] form one entry, so whatever adds
    // or removes in one must do the same in the other.
    return found == names.cend() ? -1 : found - names.cbegin();
}

QString EasyPrefs::GetPrefString(QAnyStringView name, const QString &fallback) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? fallback : m_list.prefItems[i];
}

int EasyPrefs::GetPrefNumber(QAnyStringView name, int fallback) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? fallback : units::readInteger(m_list.prefItems[i]);
}

bool EasyPrefs::GetPrefBoolean(QAnyStringView name, bool fallback) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? fallback : m_list.prefItems[i] == u"true";
}

double EasyPrefs::GetPrefDouble(QAnyStringView name, double fallback) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? fallback : units::readNumber(m_list.prefItems[i]);
}

QRect EasyPrefs::GetPrefRect(QAnyStringView name, QRect fallback) const
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        return fallback;
    const QStringView text = m_list.prefItems[i];
    int fields[4] = {};
    qsizetype start = 0;
    for (int &field : fields) {
        // Reading a number stops at the comma, so the rest of the text may follow.
        field = std::clamp(units::readInteger(text.sliced(start)), -maxRectField, maxRectField);
        // With "10,20,300,200" start goes 0, 3, 6, 10. After the last comma indexOf gives -1, so
        // start becomes 0 and ends the loop; "10,20" ends that way after two fields, leaving width
        // and height 0. A comma at the very end puts start at the text's length, which sliced()
        // still allows.
        start = text.indexOf(u',', start) + 1;
        if (start == 0)
            break;
    }
    return QRect(fields[0], fields[1], fields[2], fields[3]);
}

QRect EasyPrefs::get(BoundsKey key, QRect fallback) const
{
    // One number, then exactly three more, each behind a comma. "10, -20.5, 300, 200" passes;
    // "10,20,300" and "10,20,300,200," do not. Only the form is checked: a zero or negative width
    // passes too.
    static const QRegularExpression fourNumbers(
        uR"(^(\s*[+-]?\d+(\.\d*)?\s*)(,\s*[+-]?\d+(\.\d*)?\s*){3}$)"_s);
    const qsizetype i = indexOf(key.name);
    if (i < 0 || !fourNumbers.match(m_list.prefItems[i]).hasMatch())
        return fallback;
    return GetPrefRect(key.name, fallback);
}

void EasyPrefs::SetPrefString(QAnyStringView name, const QString &value)
{
    // Checked in debug builds only; in a release build the caller alone keeps line breaks out.
    Q_ASSERT(!value.contains(u'\n') && !value.contains(u'\r'));
    const qsizetype i = indexOf(name);
    if (i >= 0) {
        // The typed setters end here as well, so storing an equal value stays silent for them too.
        // Texts are compared, not numbers: setting 5 over "05" counts as a change.
        if (m_list.prefItems[i] == value)
            return;
        m_list.prefItems[i] = value;
    } else {
        m_list.prefNames.append(name.toString());
        m_list.prefItems.append(value);
    }
    // Sent once both lists are complete, so a slot that reads the entry gets the new value.
    Q_EMIT changed();
}

void EasyPrefs::SetPrefNumber(QAnyStringView name, int value)
{
    SetPrefString(name, QString::number(value));
}

void EasyPrefs::SetPrefBoolean(QAnyStringView name, bool value)
{
    SetPrefString(name, value ? u"true"_s : u"false"_s);
}

void EasyPrefs::SetPrefDouble(QAnyStringView name, double value)
{
    SetPrefString(name, units::numberText(value));
}

void EasyPrefs::SetPrefRect(QAnyStringView name, std::optional<QRect> rect)
{
    if (!rect) {
        DeletePref(name);
        return;
    }
    // Width and height are written, not the right and bottom edges, because GetPrefRect() hands
    // the fields to QRect in this order.
    SetPrefString(name,
        QString::number(rect->left()) + u',' + QString::number(rect->top()) + u','
            + QString::number(rect->width()) + u',' + QString::number(rect->height()));
}

void EasyPrefs::DeletePref(QAnyStringView name)
{
    bool removed = false;
    // Going backwards, a removal shifts only entries already looked at, so neighbouring copies of
    // a name are not skipped.
    for (qsizetype i = m_list.prefNames.size() - 1; i >= 0; --i) {
        if (QAnyStringView::equal(m_list.prefNames[i], name)) {
            m_list.prefNames.removeAt(i);
            m_list.prefItems.removeAt(i);
            removed = true;
        }
    }
    // One signal however many copies went, and none when the name was absent.
    if (removed)
        Q_EMIT changed();
}

QByteArray EasyPrefs::fileContents() const
{
    return prefs::prefFileText(m_list);
}

bool EasyPrefs::WritePrefsFile()
{
    if (prefFile.isEmpty()) {
        warnNotWritten(u"no preferences folder is known"_s);
        return false;
    }
    // Said once, when it was read.
    if (!m_unreadable.isEmpty()) {
        m_notWritten
            = u"the file could not be read (%1), so it is kept as it is"_s.arg(m_unreadable);
        return false;
    }
    const QString folder = QFileInfo(prefFile).absolutePath();
    // The folder may have vanished since loading; mkpath also succeeds when it already exists.
    if (!QDir().mkpath(folder)) {
        warnNotWritten(u"cannot create the folder \"%1\""_s.arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    // An empty text from replaceFile means success.
    const QString failure = prefs::replaceFile(prefFile, fileContents());
    if (!failure.isEmpty())
        warnNotWritten(failure);
    else
        m_notWritten.clear();
    return failure.isEmpty();
}

void EasyPrefs::warnNotWritten(const QString &reason)
{
    m_notWritten = reason;
    qWarning().noquote() << u"Linomet: preferences not written to \"%1\": %2"_s.arg(
        QDir::toNativeSeparators(prefFile), reason);
}

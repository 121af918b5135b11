#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace prefs {

// The settings as two parallel lists: the value at position i belongs to the name at i.
struct PrefList
{
    QStringList prefNames;
    QStringList prefItems;
};

// The preference file's text: one line per name and one per value, in turn, with no header
// and no escaping. Lines may end in LF, CR LF or CR; a last line without an ending counts.
// With an odd number of lines the last name gets an empty value. The text is UTF-8 (what the
// program writes is ASCII): any file that is valid UTF-8 reads back byte for byte when
// written, except that a byte-order mark at its start is dropped; bytes that are not UTF-8
// are replaced.
PrefList parsePrefFile(QByteArrayView bytes);

// The text of the file for list, in list order, every line ending in LF.
QByteArray prefFileText(const PrefList &list);

} // namespace prefs

// SPDX-License-Identifier: GPL-3.0-or-later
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
// A name is never empty, so an empty line where a name is due is skipped; with an odd number
// of lines left the last name gets an empty value. The text is UTF-8 (what the program
// writes is ASCII), and every line, valid UTF-8 or not, is written back byte for byte,
// except that a byte-order mark at the start of the file is dropped.
PrefList parsePrefFile(QByteArrayView bytes);

// The text of the file for list, in list order, every line ending in LF.
QByteArray prefFileText(const PrefList &list);

} // namespace prefs

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/pref_file.h"
#include "prefs/pref_keys.h"

#include <QAnyStringView>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

// The program's settings: named value texts in the order of the preference file, loaded
// once and written back whole. Entries the program does not know are kept in their place,
// so the settings of a newer version survive a run of an older one. Names are compared as
// whole texts, letter case included; the first entry of a name counts, later copies are
// kept as they are.
class EasyPrefs final : public QObject
{
    Q_OBJECT

public:
    explicit EasyPrefs(QObject *parent = nullptr);

    // Loads the file called name in the user's configuration folder
    // (QStandardPaths::GenericConfigLocation), creating it empty when it is missing.
    void InitPrefFile(const QString &name);
    // The same for a file anywhere. Anything at the path that cannot be read, is no regular
    // file or is larger than any preference file could be leaves the list empty, prints one
    // line, and is never replaced.
    void InitPrefFileAt(const QString &path);
    QString filePath() const;

    // Each get returns its fallback when name is missing. Texts that are no numbers read
    // as 0; only the exact text "true" is true.
    QString GetPrefString(QAnyStringView name, const QString &fallback) const;
    int GetPrefNumber(QAnyStringView name, int fallback) const;
    bool GetPrefBoolean(QAnyStringView name, bool fallback) const;
    double GetPrefDouble(QAnyStringView name, double fallback) const;
    // Four comma-separated fields left, top, width, height, each read as an integer and
    // pinned to ±(2^30 - 1) so that the corners stay within int; missing fields are 0.
    QRect GetPrefRect(QAnyStringView name, QRect fallback) const;

    // A set replaces the value of the first entry called name, or appends a new entry.
    // Names and values must not hold line breaks: they would shift the pairs in the file.
    void SetPrefString(QAnyStringView name, const QString &value);
    void SetPrefNumber(QAnyStringView name, int value);
    void SetPrefBoolean(QAnyStringView name, bool value);
    void SetPrefDouble(QAnyStringView name, double value);
    // Written as "left,top,width,height"; nullopt deletes the entry.
    void SetPrefRect(QAnyStringView name, std::optional<QRect> rect);
    // Removes every entry called name.
    void DeletePref(QAnyStringView name);

    // The same through the keys of pref_keys.h, each with its own type and fallback.
    bool get(const PrefKey<bool> &key) const { return GetPrefBoolean(key.name, key.fallback); }
    int get(const PrefKey<int> &key) const { return GetPrefNumber(key.name, key.fallback); }
    double get(const PrefKey<double> &key) const { return GetPrefDouble(key.name, key.fallback); }
    QString get(const PrefKey<QAnyStringView> &key) const
    {
        return GetPrefString(key.name, key.fallback.toString());
    }
    // A saved place is read only when it is four numbers; anything else is damage, and the
    // window takes its fallback place rather than a rectangle pieced together from it.
    QRect get(BoundsKey key, QRect fallback) const;
    void set(const PrefKey<bool> &key, bool value) { SetPrefBoolean(key.name, value); }
    void set(const PrefKey<int> &key, int value) { SetPrefNumber(key.name, value); }
    void set(const PrefKey<double> &key, double value) { SetPrefDouble(key.name, value); }
    void set(const PrefKey<QAnyStringView> &key, const QString &value)
    {
        SetPrefString(key.name, value);
    }
    void set(BoundsKey key, std::optional<QRect> rect) { SetPrefRect(key.name, rect); }

    // Replaces the file with the whole list, creating its folder when needed. The old file
    // stays whole until the new one is complete on disk. A failure prints one line naming
    // the file and the reason and returns false; so does a file that could not be read,
    // having said so when it was read.
    bool WritePrefsFile();
    // Why the last WritePrefsFile() wrote nothing; empty once one succeeded.
    QString notWrittenReason() const { return m_notWritten; }
    // The bytes WritePrefsFile writes.
    QByteArray fileContents() const;

Q_SIGNALS:
    // A set or delete changed the list.
    void changed();

private:
    qsizetype indexOf(QAnyStringView name) const;
    void warnNotWritten(const QString &reason);

    QString prefFile;
    prefs::PrefList m_list;
    // Why the existing file could not be read; while set, the file is never replaced.
    QString m_unreadable;
    QString m_notWritten;
};

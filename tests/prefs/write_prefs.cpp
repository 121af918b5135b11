// SPDX-License-Identifier: GPL-3.0-or-later
// Loads a preference file, sets one entry and writes the file back, so that tests can watch
// a write from outside: under strace, with a file-size limit, on a full disk.
#include "prefs/easy_prefs.h"

#include <QString>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    EasyPrefs prefs;
    prefs.InitPrefFileAt(QString::fromLocal8Bit(argv[1]));
    prefs.SetPrefString(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    return prefs.WritePrefsFile() ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/platform_words.h"

#include <QStringView>

namespace {

struct Word
{
    QStringView mac;
    QStringView here;
};

// Longer words first, so that "Command" is not read as "Cmd" followed by more letters.
constexpr Word wordTable[] = {
    { u"Command-", u"Ctrl+" },
    { u"Command", u"Ctrl" },
    { u"Cmd-", u"Ctrl+" },
    { u"Cmd", u"Ctrl" },
    // A hyphen that does not break: "Alt-click" is one word, and a wrapped "Alt-" reads
    // as a key of its own.
    { u"Option-", u"Alt\u2011" },
    { u"Option", u"Alt" },
};

} // namespace

QString platformWords(const QString &text)
{
#ifdef Q_OS_MACOS
    return text;
#else
    QString result = text;
    for (const Word &word : wordTable)
        result.replace(word.mac.toString(), word.here.toString());
    return result;
#endif
}

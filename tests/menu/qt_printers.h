// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

#include <ostream>

// Readable failure messages for the Qt values the menu tests compare.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QKeySequence &keys, std::ostream *os)
{
    *os << keys.toString(QKeySequence::PortableText).toStdString();
}

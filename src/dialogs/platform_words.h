// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The help texts name the modifier keys as this platform's keyboard does: "Option" reads
// "Alt" and "Command" or "Cmd" reads "Ctrl" on Linux; on macOS the texts stay as written.
QString platformWords(const QString &text);

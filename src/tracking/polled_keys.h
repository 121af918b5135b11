#pragma once

#include "platform/keyboard_snapshot.h"

#include <QString>

// The global keys the polling timer answers while the application is active.
enum class PolledKey { None, Tab, H, V, Space };

struct PolledKeys
{
    PolledKey act = PolledKey::None; // the key whose effect runs on this tick
    QString lastKey; // "tab", "h", "v", "space" or empty, for the next tick
    bool help = false; // Ctrl+/ is down
};

// One tick's decision. Only one of Tab, H, V and Space acts, in that priority; a held key
// acts once, until a tick on which none of them is down; Ctrl+Tab switches programs and
// never counts as Tab. The help key has no memory: it acts on every tick it is held.
PolledKeys decidePolledKeys(const KeyboardSnapshot &keys, const QString &lastKey);

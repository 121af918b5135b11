// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/keyboard_snapshot.h"

// The global keys the polling timer answers while the application is active.
enum class PolledKey { None, Tab, H, V, Space };

struct PolledKeys
{
    PolledKey act = PolledKey::None; // the key whose effect runs on this tick
    PolledKey held = PolledKey::None; // the key down on this tick, for the next
    bool help = false; // Ctrl+/ is down
};

// One tick's decision. Only one of Tab, H, V and Space acts, in that priority; a held key
// acts once, until a tick on which none of them is down. They act only alone or with Shift:
// with Ctrl, Alt or any other modifier they are the desktop's or a field's chord (Alt+Tab,
// Ctrl+V), and count as held without acting. The help key, Ctrl+/, has no memory: it acts on
// every tick it is held.
PolledKeys decidePolledKeys(const KeyboardSnapshot &keys, PolledKey held);
// The same, told whether the keys belong to a chord: the timer counts a modifier that went up
// a moment ago, as a person lets go of Alt in Alt+Tab before the Tab.
PolledKeys decidePolledKeys(const KeyboardSnapshot &keys, PolledKey held, bool chord);
// Ctrl, Alt or any other modifier but Shift.
bool chordModifierDown(const KeyboardSnapshot &keys);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking/polled_keys.h"

#include <array>

// Turns a keyboard snapshot into one tick's decision and keeps no state: the caller hands each
// result's held key back on the next tick.
bool chordModifierDown(const KeyboardSnapshot &keys)
{
    return keys.isDown(PhysicalKey::Control) || keys.isDown(PhysicalKey::Alt)
        || keys.isDown(PhysicalKey::OtherModifier);
}

PolledKeys decidePolledKeys(const KeyboardSnapshot &keys, PolledKey held)
{
    return decidePolledKeys(keys, held, chordModifierDown(keys));
}

PolledKeys decidePolledKeys(const KeyboardSnapshot &keys, PolledKey held, bool chord)
{
    struct Row
    {
        PolledKey key;
        PhysicalKey physical;
    };
    static constexpr std::array<Row, 4> priority { {
        { PolledKey::Tab, PhysicalKey::Tab },
        { PolledKey::H, PhysicalKey::H },
        { PolledKey::V, PhysicalKey::V },
        { PolledKey::Space, PhysicalKey::Space },
    } };

    PolledKeys decision;
    decision.help = keys.isDown(PhysicalKey::Control) && keys.isDown(PhysicalKey::Slash);
    for (const Row &row : priority) {
        if (!keys.isDown(row.physical))
            continue;
        // A key of a chord counts as held, so it does not act when the modifier goes up first.
        decision.held = row.key;
        // Only the last held key is compared: going straight from Tab to H, held is Tab, so H acts
        // at once.
        if (held != row.key && !chord)
            decision.act = row.key;
        // Stops at the first key down even if it did not act, so a held Tab keeps H silent.
        break;
    }
    return decision;
}

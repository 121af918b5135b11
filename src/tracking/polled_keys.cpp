// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking/polled_keys.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

bool chordModifierDown(const KeyboardSnapshot &keys)
{
    return keys.isDown(PhysicalKey::Control) || keys.isDown(PhysicalKey::Alt)
        || keys.isDown(PhysicalKey::OtherModifier);
}

PolledKeys decidePolledKeys(const KeyboardSnapshot &keys, const QString &lastKey)
{
    return decidePolledKeys(keys, lastKey, chordModifierDown(keys));
}

PolledKeys decidePolledKeys(const KeyboardSnapshot &keys, const QString &lastKey, bool chord)
{
    struct Row
    {
        PolledKey key;
        PhysicalKey physical;
        QLatin1StringView name;
    };
    static constexpr std::array<Row, 4> priority { {
        { PolledKey::Tab, PhysicalKey::Tab, "tab"_L1 },
        { PolledKey::H, PhysicalKey::H, "h"_L1 },
        { PolledKey::V, PhysicalKey::V, "v"_L1 },
        { PolledKey::Space, PhysicalKey::Space, "space"_L1 },
    } };

    PolledKeys decision;
    decision.help = keys.isDown(PhysicalKey::Control) && keys.isDown(PhysicalKey::Slash);
    for (const Row &row : priority) {
        if (!keys.isDown(row.physical))
            continue;
        // A key of a chord counts as held, so it does not act when the modifier goes up first.
        decision.lastKey = row.name;
        if (lastKey != row.name && !chord)
            decision.act = row.key;
        break;
    }
    return decision;
}

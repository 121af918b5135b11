#include "tracking/polled_keys.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

PolledKeys decidePolledKeys(const KeyboardSnapshot &keys, const QString &lastKey)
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

    const bool control = keys.isDown(PhysicalKey::Control);
    PolledKeys decision;
    decision.help = control && keys.isDown(PhysicalKey::Slash);
    for (const Row &row : priority) {
        if (!keys.isDown(row.physical) || (row.key == PolledKey::Tab && control))
            continue;
        decision.lastKey = row.name;
        if (lastKey != row.name)
            decision.act = row.key;
        break;
    }
    return decision;
}

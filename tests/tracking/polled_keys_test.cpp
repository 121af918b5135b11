#include "tracking/polled_keys.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace {

KeyboardSnapshot down(std::initializer_list<PhysicalKey> keys)
{
    KeyboardSnapshot snapshot;
    for (PhysicalKey key : keys)
        snapshot.setDown(key);
    return snapshot;
}

struct Case
{
    const char *name;
    std::initializer_list<PhysicalKey> keys;
    const char *lastKey;
    PolledKey act;
    const char *nextLastKey;
    bool help;
};

TEST(PolledKeys, PriorityHoldAndControl)
{
    using K = PhysicalKey;
    const Case cases[] = {
        { "nothing down empties the memory", {}, "h", PolledKey::None, "", false },
        { "tab acts", { K::Tab }, "", PolledKey::Tab, "tab", false },
        { "held tab acts once", { K::Tab }, "tab", PolledKey::None, "tab", false },
        { "ctrl+tab switches programs", { K::Control, K::Tab }, "", PolledKey::None, "", false },
        { "ctrl+tab falls through to h", { K::Control, K::Tab, K::H }, "", PolledKey::H, "h",
            false },
        { "h before v", { K::H, K::V }, "", PolledKey::H, "h", false },
        { "held h hides v", { K::H, K::V }, "h", PolledKey::None, "h", false },
        { "v acts when h is released", { K::V }, "h", PolledKey::V, "v", false },
        { "space", { K::Space }, "v", PolledKey::Space, "space", false },
        { "tab before space", { K::Space, K::Tab }, "space", PolledKey::Tab, "tab", false },
        { "ctrl+/ asks for help every tick", { K::Control, K::Slash }, "", PolledKey::None, "",
            true },
        { "/ alone is nothing", { K::Slash }, "", PolledKey::None, "", false },
        { "help and a key together", { K::Control, K::Slash, K::V }, "", PolledKey::V, "v", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PolledKeys keys = decidePolledKeys(down(c.keys), QString::fromLatin1(c.lastKey));
        EXPECT_EQ(keys.act, c.act);
        EXPECT_EQ(keys.lastKey, QString::fromLatin1(c.nextLastKey));
        EXPECT_EQ(keys.help, c.help);
    }
}

} // namespace

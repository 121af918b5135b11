// SPDX-License-Identifier: GPL-3.0-or-later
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
        { "ctrl+tab switches programs", { K::Control, K::Tab }, "", PolledKey::None, "tab", false },
        { "alt+tab switches windows", { K::Alt, K::Tab }, "", PolledKey::None, "tab", false },
        { "super+tab", { K::OtherModifier, K::Tab }, "", PolledKey::None, "tab", false },
        { "ctrl+v pastes", { K::Control, K::V }, "", PolledKey::None, "v", false },
        { "alt+space opens a window menu", { K::Alt, K::Space }, "", PolledKey::None, "space",
            false },
        { "altgr+h types a character", { K::OtherModifier, K::H }, "", PolledKey::None, "h",
            false },
        { "a chord's key stays held once the modifier is up", { K::Tab }, "tab", PolledKey::None,
            "tab", false },
        { "shift+h is h", { K::Shift, K::H }, "", PolledKey::H, "h", false },
        { "h before v", { K::H, K::V }, "", PolledKey::H, "h", false },
        { "held h hides v", { K::H, K::V }, "h", PolledKey::None, "h", false },
        { "v acts when h is released", { K::V }, "h", PolledKey::V, "v", false },
        { "space", { K::Space }, "v", PolledKey::Space, "space", false },
        { "tab before space", { K::Space, K::Tab }, "space", PolledKey::Tab, "tab", false },
        { "ctrl+/ asks for help every tick", { K::Control, K::Slash }, "", PolledKey::None, "",
            true },
        { "/ alone is nothing", { K::Slash }, "", PolledKey::None, "", false },
        { "help and a key together", { K::Control, K::Slash, K::V }, "", PolledKey::None, "v",
            true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PolledKeys keys = decidePolledKeys(down(c.keys), QString::fromLatin1(c.lastKey));
        EXPECT_EQ(keys.act, c.act);
        EXPECT_EQ(keys.lastKey, QString::fromLatin1(c.nextLastKey));
        EXPECT_EQ(keys.help, c.help);
    }
}

// The timer tells when a modifier went up a moment ago: the key still down is its chord's.
TEST(PolledKeys, AKeyOfAChordWhoseModifierWentUpFirstDoesNotAct)
{
    for (PhysicalKey key :
        { PhysicalKey::Tab, PhysicalKey::H, PhysicalKey::V, PhysicalKey::Space }) {
        const PolledKeys keys = decidePolledKeys(down({ key }), {}, true);
        EXPECT_EQ(keys.act, PolledKey::None);
        EXPECT_FALSE(keys.lastKey.isEmpty());
        EXPECT_EQ(decidePolledKeys(down({ key }), keys.lastKey).act, PolledKey::None)
            << "still held";
        EXPECT_NE(decidePolledKeys(down({ key }), {}).act, PolledKey::None) << "pressed anew";
    }
}

} // namespace

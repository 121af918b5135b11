// SPDX-License-Identifier: GPL-3.0-or-later
#include "tracking/polled_keys.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Tests one step of decidePolledKeys: from the keys down now and the key held before, it gives the
// key that acts, the key held next and whether help is asked for. down() builds the snapshot, so
// no real keyboard or timer takes part. The table gives each step its own memory, while the second
// test feeds the returned held key into another call.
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
    // Refers to a backing array that lives as long as the table because the table is
    // brace-initialized in place; a copy of a Case does not copy the keys.
    std::initializer_list<PhysicalKey> keys;
    PolledKey held;
    PolledKey act;
    PolledKey nextHeld;
    bool help;
};

TEST(PolledKeys, PriorityHoldAndControl)
{
    using K = PhysicalKey;
    using P = PolledKey;
    // A remembered key is not pressed anew: with H and V down and H held, nothing acts and H stays
    // held. Once H is up, V differs from the held H and acts.
    const Case cases[] = {
        { "nothing down empties the memory", {}, P::H, P::None, P::None, false },
        { "tab acts", { K::Tab }, P::None, P::Tab, P::Tab, false },
        { "held tab acts once", { K::Tab }, P::Tab, P::None, P::Tab, false },
        { "ctrl+tab switches programs", { K::Control, K::Tab }, P::None, P::None, P::Tab, false },
        { "alt+tab switches windows", { K::Alt, K::Tab }, P::None, P::None, P::Tab, false },
        { "super+tab", { K::OtherModifier, K::Tab }, P::None, P::None, P::Tab, false },
        { "ctrl+v pastes", { K::Control, K::V }, P::None, P::None, P::V, false },
        { "alt+space opens a window menu", { K::Alt, K::Space }, P::None, P::None, P::Space,
            false },
        { "altgr+h types a character", { K::OtherModifier, K::H }, P::None, P::None, P::H, false },
        { "a chord's key stays held once the modifier is up", { K::Tab }, P::Tab, P::None, P::Tab,
            false },
        { "shift+h is h", { K::Shift, K::H }, P::None, P::H, P::H, false },
        { "h before v", { K::H, K::V }, P::None, P::H, P::H, false },
        { "held h hides v", { K::H, K::V }, P::H, P::None, P::H, false },
        { "v acts when h is released", { K::V }, P::H, P::V, P::V, false },
        { "space", { K::Space }, P::V, P::Space, P::Space, false },
        { "tab before space", { K::Space, K::Tab }, P::Space, P::Tab, P::Tab, false },
        { "ctrl+/ asks for help every tick", { K::Control, K::Slash }, P::None, P::None, P::None,
            true },
        { "/ alone is nothing", { K::Slash }, P::None, P::None, P::None, false },
        { "help and a key together", { K::Control, K::Slash, K::V }, P::None, P::None, P::V, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PolledKeys keys = decidePolledKeys(down(c.keys), c.held);
        EXPECT_EQ(keys.act, c.act);
        EXPECT_EQ(keys.held, c.nextHeld);
        EXPECT_EQ(keys.help, c.help);
    }
}

// The timer tells when a modifier went up a moment ago: the key still down is its chord's.
TEST(PolledKeys, AKeyOfAChordWhoseModifierWentUpFirstDoesNotAct)
{
    for (PhysicalKey key :
        { PhysicalKey::Tab, PhysicalKey::H, PhysicalKey::V, PhysicalKey::Space }) {
        const PolledKeys keys = decidePolledKeys(down({ key }), PolledKey::None, true);
        EXPECT_EQ(keys.act, PolledKey::None);
        // Checks only that some key is remembered. The next call shows it is the right one, since
        // a different held key would let this one act.
        EXPECT_NE(keys.held, PolledKey::None);
        EXPECT_EQ(decidePolledKeys(down({ key }), keys.held).act, PolledKey::None) << "still held";
        EXPECT_NE(decidePolledKeys(down({ key }), PolledKey::None).act, PolledKey::None)
            << "pressed anew";
    }
}

} // namespace

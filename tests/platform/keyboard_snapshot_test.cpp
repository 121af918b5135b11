// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyboard_snapshot.h"

#include <gtest/gtest.h>

namespace {

// Name each key exactly once: the assertion below compares only the number of entries, so it stops
// the build when a key is added to the count but not here, yet cannot tell a repeated key from a
// missing one.
constexpr std::array allKeys { PhysicalKey::Tab, PhysicalKey::H, PhysicalKey::V, PhysicalKey::Space,
    PhysicalKey::Slash, PhysicalKey::Control, PhysicalKey::Shift, PhysicalKey::Alt,
    PhysicalKey::OtherModifier, PhysicalKey::Left, PhysicalKey::Right, PhysicalKey::Up,
    PhysicalKey::Down };
static_assert(allKeys.size() == physicalKeyCount);

TEST(KeyboardSnapshotTest, DefaultHasNothingDown)
{
    const KeyboardSnapshot snapshot;
    EXPECT_FALSE(snapshot.any());
    for (PhysicalKey key : allKeys)
        EXPECT_FALSE(snapshot.isDown(key));
}

TEST(KeyboardSnapshotTest, EachKeyIsHeldAndReleasedOnItsOwn)
{
    for (PhysicalKey pressed : allKeys) {
        SCOPED_TRACE(static_cast<int>(pressed));
        KeyboardSnapshot snapshot;
        snapshot.setDown(pressed);
        EXPECT_TRUE(snapshot.any());
        // With H pressed, for example, isDown must be true for H and false for the other twelve,
        // so no two keys can share a place.
        for (PhysicalKey key : allKeys)
            EXPECT_EQ(snapshot.isDown(key), key == pressed);
        snapshot.setDown(pressed, false);
        // Equal to a fresh snapshot: a release leaves no trace that a comparison could see.
        EXPECT_EQ(snapshot, KeyboardSnapshot {});
    }
}

TEST(KeyboardSnapshotTest, ReleasingOneKeyKeepsTheOthers)
{
    KeyboardSnapshot snapshot;
    snapshot.setDown(PhysicalKey::Control);
    snapshot.setDown(PhysicalKey::Slash);
    snapshot.setDown(PhysicalKey::Slash, false);
    EXPECT_TRUE(snapshot.isDown(PhysicalKey::Control));
    EXPECT_FALSE(snapshot.isDown(PhysicalKey::Slash));
    EXPECT_TRUE(snapshot.any());
}

} // namespace

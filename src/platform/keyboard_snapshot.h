// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bitset>
#include <cstddef>

// Keys by their place on the keyboard, not by the character they type: a German or
// French layout finds the same keys.
// OtherModifier stands for every modifier key but Shift, Ctrl and Alt, left or right: AltGr,
// Super, Hyper, Meta, as the keyboard maps them.
enum class PhysicalKey {
    Tab,
    H,
    V,
    Space,
    Slash,
    Control,
    Shift,
    Alt,
    OtherModifier,
    Left,
    Right,
    Up,
    Down
};

inline constexpr std::size_t physicalKeyCount = static_cast<std::size_t>(PhysicalKey::Down) + 1;

// Which keys were down at one moment; default-constructed, nothing is down.
class KeyboardSnapshot
{
public:
    bool isDown(PhysicalKey key) const { return m_down.test(index(key)); }
    void setDown(PhysicalKey key, bool down = true) { m_down.set(index(key), down); }
    bool any() const { return m_down.any(); }

    friend bool operator==(const KeyboardSnapshot &, const KeyboardSnapshot &) = default;

private:
    static std::size_t index(PhysicalKey key) { return static_cast<std::size_t>(key); }

    std::bitset<physicalKeyCount> m_down;
};

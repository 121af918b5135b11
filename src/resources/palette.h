// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The program's colours: the ruler face and everything drawn on it, and the help window's
// links. Pictures, scales and controls all take them from here.
namespace resources::palette {

inline constexpr QColor face(255, 255, 179);
inline constexpr QColor tick(140, 140, 120);
inline constexpr QColor darkTick(50, 50, 10); // the scale's numbers and long marks
inline constexpr QColor text(0x4C, 0x4C, 0x33);
inline constexpr QColor border(0xB2, 0xB2, 0x8E);
inline constexpr QColor readoutFace(0xFF, 0xFF, 0xB2); // a shade lighter than the face
inline constexpr QColor tickLine(0x7F, 0x7F, 0x66); // the interactive tick mark

inline constexpr QColor link(0, 0, 153);
inline constexpr QColor activeLink(20, 20, 255); // under the pointer

} // namespace resources::palette

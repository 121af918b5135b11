#pragma once

#include <QColor>

// The colours of the ruler face, shared by every picture that sits on it.
namespace resources::palette {

inline constexpr QColor face(255, 255, 179);
inline constexpr QColor tick(140, 140, 120);
inline constexpr QColor text(0x4C, 0x4C, 0x33);
inline constexpr QColor border(0xB2, 0xB2, 0x8E);

} // namespace resources::palette

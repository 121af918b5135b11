// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>

// The box the test picture shows, in its window's logical pixels.
namespace test_picture {
inline constexpr QPoint boxAt { 40, 60 };
inline constexpr QSize boxSize { 173, 91 };
} // namespace test_picture

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The direction a ruler's scale runs: along x for the horizontal ruler, along y for the
// vertical one.
enum class Orientation { Horizontal, Vertical };

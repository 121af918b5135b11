// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QtGlobal>

// For the one file of a test binary that includes it: before main creates the application,
// Qt's offscreen platform is told to emulate two monitors side by side, the primary one
// "main" (0, 0, 1280 x 800) at device pixel ratio 1 and "sharp" (1280, 0, 1280 x 800) at 2.
namespace twoScreens {
inline const QRect main(0, 0, 1280, 800);
inline const QRect sharp(1280, 0, 1280, 800);
} // namespace twoScreens

namespace {
[[maybe_unused]] const bool twoScreensConfigured = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LINOMET_TWO_SCREENS_CONFIG);
    return true;
}();
} // namespace

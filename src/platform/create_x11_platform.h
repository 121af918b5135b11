// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"

#include <memory>

// The X11 platform when Qt runs on its xcb platform with an Xlib display, else null (also
// in builds without Xlib).
std::unique_ptr<Platform> createX11Platform();

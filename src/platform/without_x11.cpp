// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/create_x11_platform.h"
#include "platform/display_check.h"

// Built where no Xlib exists; the portable platform is then the only one.
std::unique_ptr<Platform> createX11Platform()
{
    return nullptr;
}

QString x11DisplayProblem(int, const char *const *)
{
    return {};
}

#include "platform/create_x11_platform.h"

// Built where no Xlib exists; the portable platform is then the only one.
std::unique_ptr<Platform> createX11Platform()
{
    return nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/x11_shm_capture.h"

namespace measure {

std::unique_ptr<X11ShmCapture> X11ShmCapture::create()
{
    return nullptr;
}

} // namespace measure

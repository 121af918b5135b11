// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure/screen_capture.h"

namespace measure {

// Each screen read through Qt: on X11 one plain GetImage per monitor, where the server
// cannot share memory with us (a remote display); slower than MIT-SHM, yet a frozen frame.
class QtGrabCapture final : public ScreenCapture
{
public:
    QString name() const override;
    void capture(const QList<QScreen *> &screens, Delivery done) override;
};

} // namespace measure

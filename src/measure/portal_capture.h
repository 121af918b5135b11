// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure/portal_screenshot.h"
#include "measure/screen_capture.h"

#include <QDBusConnection>

namespace measure {

// Frames of a Wayland session, where no program may read the screen itself: one picture of
// the whole desktop from the desktop portal, cut per monitor. Without it (no portal, the
// user refused, no answer) each frame is null and says why, and the overlay shows the live
// screen instead.
class PortalCapture final : public ScreenCapture
{
public:
    explicit PortalCapture(const QDBusConnection &bus);
    ~PortalCapture() override;

    QString name() const override;
    void capture(const QList<QScreen *> &screens, Delivery done) override;

    // The monitors at `geometries` cut from a picture of the desktop that spans them all.
    // The picture is in the outputs' own pixels, which on a scaled output are more than the
    // geometry's: each frame keeps them, with the device pixel ratio that relates the two.
    static std::vector<Frame> cut(const QImage &desktop, const QList<QRect> &geometries);

    // What the last capture measured, for figures: the portal's answer and the file's load.
    const PortalScreenshot::Result &lastResult() const { return m_last; }

private:
    void delivered(const PortalScreenshot::Result &result);

    PortalScreenshot m_screenshot;
    QList<QRect> m_geometries;
    Delivery m_done;
    PortalScreenshot::Result m_last;
};

} // namespace measure

// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/portal_capture.h"

#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace measure {

// Takes one picture of the whole desktop and cuts it into a frame per screen. A capture notes the
// screens' geometry and the callback before asking for the picture; the finished signal then leads
// to the cutting and the callback. A null picture still yields a frame for each screen, without an
// image, so the caller is answered either way.
PortalCapture::PortalCapture(const QDBusConnection &bus)
    : m_screenshot(bus)
{
    QObject::connect(&m_screenshot, &PortalScreenshot::finished,
        [this](const PortalScreenshot::Result &result) { delivered(result); });
}

PortalCapture::~PortalCapture() = default;

QString PortalCapture::name() const
{
    return u"portal"_s;
}

void PortalCapture::capture(const QList<QScreen *> &screens, Delivery done)
{
    m_geometries.clear();
    for (const QScreen *screen : screens)
        m_geometries.append(deviceGeometry(*screen));
    // A capture under way answers the newest caller.
    m_done = std::move(done);
    m_screenshot.take();
}

void PortalCapture::delivered(const PortalScreenshot::Result &result)
{
    m_last = result;
    std::vector<Frame> frames = cut(result.image, m_geometries);
    for (Frame &frame : frames)
        frame.note = result.failure;
    // The callback is taken out before it runs, so it can ask for another capture without its new
    // callback being wiped, and a repeated result finds nobody to answer.
    if (Delivery done = std::exchange(m_done, {}))
        done(std::move(frames));
}

std::vector<Frame> PortalCapture::cut(const QImage &desktop, const QList<QRect> &geometries)
{
    QRect spanned;
    for (const QRect &geometry : geometries)
        spanned |= geometry;
    std::vector<Frame> frames;
    const qreal scale
        = desktop.isNull() || spanned.isEmpty() ? 1 : qreal(desktop.width()) / spanned.width();
    for (const QRect &geometry : geometries) {
        Frame frame { geometry, {}, {}, {} };
        if (!desktop.isNull()) {
            // Positions count from the corner of the whole span, as a screen may lie at negative
            // coordinates. For a span from -1920 to 1919 and a picture 7680 wide, the scale is 2
            // and the screen at 0 starts at 3840.
            const QPoint from = geometry.topLeft() - spanned.topLeft();
            const QRect inPicture(qRound(from.x() * scale), qRound(from.y() * scale),
                qRound(geometry.width() * scale), qRound(geometry.height() * scale));
            frame.image = desktop.copy(inPicture).convertToFormat(QImage::Format_RGB32);
            frame.image.setDevicePixelRatio(scale);
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace measure

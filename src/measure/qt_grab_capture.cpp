// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/qt_grab_capture.h"

#include <QPixmap>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace measure {

QString QtGrabCapture::name() const
{
    return u"qt-grab"_s;
}

void QtGrabCapture::capture(const QList<QScreen *> &screens, Delivery done)
{
    std::vector<Frame> frames;
    for (QScreen *screen : screens) {
        const QRect geometry = deviceGeometry(*screen);
        QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        // Frames count device pixels; a picture of another size is no picture of this screen.
        if (image.size() != geometry.size())
            image = QImage();
        image.setDevicePixelRatio(1);
        frames.push_back({ geometry, image, {}, {} });
    }
    done(std::move(frames));
}

} // namespace measure

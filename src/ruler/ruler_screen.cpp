// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler on today's screens: staying on top, counting device pixels, and pictures that
// stay crisp when the ruler moves to a screen of another pixel ratio.

#include "ruler/ruler.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

void Ruler::setStaysOnTop(bool on)
{
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    if (flags == windowFlags())
        return;
    // QWidget::setWindowFlags would create the window anew, hidden; the window's own flags
    // change in place, and the widget only takes note of them.
    overrideWindowFlags(flags);
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
}

void Ruler::setDevicePixels(bool on)
{
    if (on == m_devicePixels)
        return;
    m_devicePixels = on;
    if (devicePixelRatioF() != 1)
        forgetPictures(StalePictures::Pixel);
}

double Ruler::pixelRatio() const
{
    return m_devicePixels ? devicePixelRatioF() : 1.0;
}

void Ruler::followScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (std::any_of(m_pictures.begin(), m_pictures.end(), [ratio](const QImage &picture) {
            return !picture.isNull() && picture.devicePixelRatio() != ratio;
        }))
        forgetPictures(StalePictures::All);
}

void Ruler::watchScreens()
{
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, &Ruler::keepOnScreens);
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
    // Once the screen has left the list.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this,
        [this] { QTimer::singleShot(0, this, &Ruler::keepOnScreens); });
}

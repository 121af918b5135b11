// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler on today's screens: staying on top, counting device pixels, and pictures that
// stay crisp and true when the ruler moves to a screen of another pixel ratio or size.

#include "ruler/ruler.h"

#include "ruler/ruler_host.h"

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

double Ruler::ppi() const
{
    return m_host.ppiOn(screen());
}

void Ruler::followScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (std::any_of(m_pictures.begin(), m_pictures.end(), [ratio](const QImage &picture) {
            return !picture.isNull() && picture.devicePixelRatio() != ratio;
        }))
        forgetPictures(StalePictures::All);
    else if (m_physicalPpi != 0 && m_physicalPpi != ppi())
        forgetPictures(StalePictures::Physical);
}

void Ruler::arriveOnScreen()
{
    followScreen();
    // Moved by the window system onto a monitor of another pixel ratio, the window keeps its
    // device pixels; the ruler keeps its logical size, its length in the pixels it measures.
    // The screen change comes before the geometry the window system gave: the size is still
    // the one before the move, and is put back once that geometry has arrived.
    QTimer::singleShot(0, this, [this, kept = size()] {
        if (size() != kept)
            resize(kept);
    });
    Q_EMIT screenChanged();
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

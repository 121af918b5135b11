// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_places.h"

#include "desktop/screen_placement.h"
#include "prefs/easy_prefs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

QRect firstPlace(QSize size)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return { {}, size };
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, primary->geometry());
}

QRect savedPlace(const EasyPrefs &prefs, BoundsKey key, QSize size)
{
    const QRect saved = prefs.get(key, firstPlace(size));
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    return placeOnScreens(QRect(saved.topLeft(), size), screens);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_places.h"

#include "desktop/screen_placement.h"
#include "prefs/easy_prefs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

// Asks Qt for the screens afresh at each call and hands their areas to the placement functions
// that take a list; a saved place goes through them last, once its size is within its limits.
QList<QRect> screenAreas()
{
    QList<QRect> areas;
    const QScreen *primary = QGuiApplication::primaryScreen();
    // First, because placeOnScreens keeps the earlier of two equally near screens: a tie goes to
    // the primary one.
    if (primary)
        areas.append(primary->geometry());
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append(screen->geometry());
    }
    return areas;
}

QRect placeOnScreens(const QRect &bounds)
{
    return placeOnScreens(bounds, screenAreas());
}

QRect placeToMoveFrom(const QRect &asked, const QRect &kept)
{
    QList<QRect> freeAreas;
    for (const QScreen *screen : QGuiApplication::screens())
        freeAreas.append(screen->availableGeometry());
    return placeToMoveFrom(asked, kept, freeAreas);
}

QRect firstPlace(QSize size)
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return { {}, size };
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, primary->geometry());
}

QRect savedPlace(
    const EasyPrefs &prefs, BoundsKey key, const QRect &first, QSize smallest, QSize largest)
{
    QRect saved = prefs.get(key, first);
    // The lower limit is applied last. With limits of 200 and 400, a saved width of 500 becomes
    // 400 and one of 100 becomes 200.
    saved.setSize(saved.size().boundedTo(largest).expandedTo(smallest));
    return placeOnScreens(saved);
}

QRect savedPlace(const EasyPrefs &prefs, BoundsKey key, QSize size)
{
    // Equal limits replace any saved size by this one, so only the saved position counts.
    return savedPlace(prefs, key, firstPlace(size), size, size);
}

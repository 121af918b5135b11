// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon, where the desktop has a tray: the whole menu from any program, so rulers
// hidden with Tab or H come back without first finding one of our windows.

#include "app/app.h"

#include "menu/menu.h"
#include "resources/pictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

using namespace Qt::Literals::StringLiterals;

namespace {

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : { 16, 22, 24, 32, 48, 64 })
        icon.addPixmap(QPixmap::fromImage(resources::appIcon(size)));
    return icon;
}

} // namespace

void App::createTrayIcon()
{
    // On X11 Qt puts the icon into a tray that starts after us; elsewhere a tray is there
    // from the start or never.
    if (m_closing || m_trayIcon
        || (!QSystemTrayIcon::isSystemTrayAvailable()
            && QGuiApplication::platformName() != "xcb"_L1))
        return;
    m_trayIcon = std::make_unique<QSystemTrayIcon>(applicationIcon());
    m_trayIcon->setToolTip(u"Linomet"_s);
    m_trayIcon->setContextMenu(m_menu->contextMenu());
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                activateFromOutside();
        });
    m_trayIcon->show();
}

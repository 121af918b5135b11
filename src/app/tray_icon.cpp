// The tray icon, where the desktop has a tray: the whole menu from any program, so rulers
// hidden with Tab or H come back without first finding one of our windows.

#include "app/app.h"

#include "menu/menu.h"
#include "resources/pictures.h"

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
    // Qt shows the icon once a tray appears, also one started after us.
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

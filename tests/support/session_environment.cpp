// SPDX-License-Identifier: GPL-3.0-or-later
#include "session_environment.h"

#include <QDir>
#include <QFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Variables that would connect a program in the session to the caller's desktop: its
// compositor, session manager, message bus (a tray icon would appear there), theme.
const QStringList callerDesktopVariables {
    u"WAYLAND_DISPLAY"_s,
    u"XAUTHORITY"_s,
    u"SESSION_MANAGER"_s,
    u"DBUS_SESSION_BUS_ADDRESS"_s,
    u"DESKTOP_SESSION"_s,
    u"XDG_CURRENT_DESKTOP"_s,
    u"XDG_SESSION_TYPE"_s,
    u"XDG_SESSION_DESKTOP"_s,
    u"KDE_FULL_SESSION"_s,
    u"GNOME_DESKTOP_SESSION_ID"_s,
    u"QT_QPA_PLATFORMTHEME"_s,
    u"QT_STYLE_OVERRIDE"_s,
    u"QT_SCALE_FACTOR"_s,
    u"QT_SCREEN_SCALE_FACTORS"_s,
    u"QT_AUTO_SCREEN_SCALE_FACTOR"_s,
    u"QT_ENABLE_HIGHDPI_SCALING"_s,
    u"QT_FONT_DPI"_s,
};

} // namespace

QProcessEnvironment freshSessionEnvironment(const QString &root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : callerDesktopVariables)
        environment.remove(name);
    const QDir dir(root);
    const auto makeDir = [&dir](const QString &name) {
        dir.mkpath(name);
        return dir.filePath(name);
    };
    const QString runtimeDir = makeDir(u"runtime"_s);
    // Qt ignores a runtime directory that others may read.
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(u"HOME"_s, makeDir(u"home"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, makeDir(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, makeDir(u"cache"_s));
    environment.insert(u"XDG_DATA_HOME"_s, makeDir(u"data"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir);
    return environment;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For the benchmarks that run the application in their own process on a private X server.

#include "x_bench.h"

#include "app/app.h"
#include "platform/platform.h"
#include "ruler/ruler.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

// Points the Qt application made next at the session's server and home, with a preference
// file of the running version there.
inline void prepareApplication(const XSession &session)
{
    useSessionEnvironment(
        session, { "DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME" });
    writePrefs(session);
}

// The Qt application's X connection, or nothing (and why, on stderr) on another platform.
inline const QNativeInterface::QX11Application *x11Application(const char *bench)
{
    const auto *native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!native)
        std::fprintf(stderr, "%s: Qt did not pick its xcb platform\n", bench);
    return native;
}

// The application opened as at a start, once the horizontal ruler is active.
inline std::unique_ptr<App> openApp()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(LINOMET_VERSION_TEXT));
    auto app = std::make_unique<App>(Platform::create());
    app->Open();
    processEventsUntil([&] { return app->hRuler()->isActiveWindow(); });
    return app;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "app/command_line.h"
#include "app/quit_signals.h"
#include "app/single_instance.h"
#include "app/translations.h"
#include "platform/display_check.h"
#include "platform/platform.h"

#include <QApplication>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// What this launch asks of a Linomet that already runs.
SingleInstance::Request launchRequest(const CommandLine &commandLine)
{
    if (commandLine.resetPlaces)
        return SingleInstance::Request::ResetPlaces;
    if (commandLine.measure)
        return SingleInstance::Request::Measure;
    return SingleInstance::Request::Activate;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication::setApplicationName(u"Linomet"_s);
    QApplication::setApplicationVersion(QStringLiteral(LINOMET_VERSION));
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitCode)
        return *commandLine.exitCode;

    // Wayland offers no global pointer position and no window placement; XWayland does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The tick and read-out repaint a few small strips many times a second. Sent as plain
    // images they cost less than through shared memory, which waits for the X server
    // before each repaint of an area it sent last.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");

    if (const QString problem = x11DisplayProblem(argc, argv); !problem.isEmpty()) {
        std::fprintf(stderr, "linomet: %s\n", qPrintable(problem));
        return 1;
    }
    QApplication application(argc, argv);
    installTranslations(application);
    QApplication::setDesktopFileName(u"linomet"_s);

    SingleInstance instance;
    switch (instance.handOverToRunning(launchRequest(commandLine))) {
    case SingleInstance::Launch::HandedOver:
        return 0;
    case SingleInstance::Launch::NoAnswer:
        return 1;
    case SingleInstance::Launch::First:
        break;
    }

    App app(Platform::create());
    QObject::connect(
        &instance, &SingleInstance::activationRequested, &app, &App::activateFromOutside);
    QObject::connect(&instance, &SingleInstance::resetPlacesRequested, &app, &App::resetPlaces);
    QObject::connect(&instance, &SingleInstance::measureRequested, &app, &App::toggleMeasureMode);
    // A launch from then on would hand over to an instance that is going.
    QObject::connect(&app, &App::quitting, &instance, &SingleInstance::stopListening);
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, &App::quit);
    app.Open();
    if (commandLine.resetPlaces)
        app.resetPlaces();
    if (commandLine.measure)
        app.toggleMeasureMode();
    return QApplication::exec();
}

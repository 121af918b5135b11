// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// A mistake on the command line, as the shells' own tools report one.
constexpr int usageError = 2;

// The options QApplication takes from the command line itself; they reach it untouched,
// so they are known here only so as not to count as mistakes.
constexpr std::array qtValueOptions { "platform", "platformpluginpath", "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
    "geometry", "style", "stylesheet" };
constexpr std::array qtFlagOptions { "reverse", "widgetcount", "sync", "nograb", "dograb" };

void addQtOptions(QCommandLineParser &parser)
{
    const auto hidden = [&](const char *name, const QString &valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char *name : qtValueOptions)
        hidden(name, u"value"_s);
    for (const char *name : qtFlagOptions)
        hidden(name, QString());
}

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine readCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // Qt's own options are single words after one dash (-platform, -display).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Two rulers on the screen, to measure anything you see in pixels, inches, picas or "
        "centimetres."));
    const QCommandLineOption help({ u"h"_s, u"help"_s },
        QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version({ u"v"_s, u"version"_s },
        QCoreApplication::translate("CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    addQtOptions(parser);

    const bool understood = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    if (understood && !parser.isSet(help) && !parser.isSet(version))
        return {};

    // The usage line names the program as it was called, which Qt takes from an
    // application object; one without a display is enough.
    QCoreApplication application(argc, argv);
    if (!understood) {
        const QString mistake = parser.errorText().isEmpty()
            ? QCoreApplication::translate("CommandLine", "Linomet opens no files: %1")
                  .arg(parser.positionalArguments().join(u' '))
            : parser.errorText();
        print(stderr, mistake + u'\n' + parser.helpText());
        return { usageError };
    }
    if (parser.isSet(help))
        print(stdout, parser.helpText());
    else
        print(stdout,
            QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()
                + u'\n');
    return { 0 };
}

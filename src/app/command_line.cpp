// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/translations.h"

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

// Linomet's options and Qt's, described in the language installed at the time.
class Parser
{
public:
    explicit Parser(const QStringList &arguments)
        : m_help({ u"h"_s, u"help"_s },
            QCoreApplication::translate("CommandLine", "Show this help and exit."))
        , m_version({ u"v"_s, u"version"_s },
              QCoreApplication::translate("CommandLine", "Show the version and exit."))
        , m_resetPlaces(u"reset-places"_s,
              QCoreApplication::translate("CommandLine",
                  "Put both rulers and Linomet's windows back where a first start puts them, "
                  "also in the Linomet that is running."))
        , m_measure(u"measure"_s,
              QCoreApplication::translate("CommandLine",
                  "Turn measure mode on, or off when it is on, also in the Linomet that is "
                  "running."))
    {
        // Qt's own options are single words after one dash (-platform, -display).
        m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        m_parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
            "Two rulers on the screen, to measure anything you see in pixels, inches, picas "
            "or centimetres."));
        m_parser.addOption(m_help);
        m_parser.addOption(m_version);
        m_parser.addOption(m_resetPlaces);
        m_parser.addOption(m_measure);
        addQtOptions(m_parser);
        m_understood = m_parser.parse(arguments) && m_parser.positionalArguments().isEmpty();
    }

    // Whether the program answers on the terminal instead of starting.
    bool answers() const
    {
        return !m_understood || m_parser.isSet(m_help) || m_parser.isSet(m_version);
    }

    bool resetPlaces() const { return m_parser.isSet(m_resetPlaces); }
    bool measure() const { return m_parser.isSet(m_measure); }

    int answer() const
    {
        if (!m_understood) {
            const QString mistake = m_parser.errorText().isEmpty()
                ? QCoreApplication::translate("CommandLine", "Linomet opens no files: %1")
                      .arg(m_parser.positionalArguments().join(u' '))
                : m_parser.errorText();
            print(stderr, mistake + u'\n' + m_parser.helpText());
            return usageError;
        }
        if (m_parser.isSet(m_help))
            print(stdout, m_parser.helpText());
        else
            print(stdout,
                QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()
                    + u'\n');
        return 0;
    }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_resetPlaces;
    QCommandLineOption m_measure;
    bool m_understood = false;
};

} // namespace

CommandLine readCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const Parser parser(arguments); !parser.answers())
        return { .exitCode = {}, .resetPlaces = parser.resetPlaces(), .measure = parser.measure() };

    // The usage line names the program as it was called, which Qt takes from an
    // application object, and the answer is in the user's language: one without a display
    // is enough for both.
    QCoreApplication application(argc, argv);
    installTranslations(application);
    return { Parser(arguments).answer() };
}

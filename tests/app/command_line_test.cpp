// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run as a terminal would: with no display at all, so that an
// answer that needed one fails here.

#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Answer
{
    int exitCode = -1;
    QString out;
    QString err;
};

Answer linomet(const QStringList &arguments, const QString &language = u"C.UTF-8"_s)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : { u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"XAUTHORITY"_s })
        environment.remove(name);
    // Without a display, Qt's X11 platform stops the program before it could answer.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"LANG"_s, language);
    environment.remove(u"LANGUAGE"_s);
    environment.remove(u"LC_ALL"_s);
    environment.remove(u"LC_MESSAGES"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LINOMET_EXECUTABLE), arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAllStandardOutput()),
        QString::fromLocal8Bit(process.readAllStandardError()) };
}

struct Case
{
    QStringList arguments;
    int exitCode;
    QString out; // what standard output begins with; empty: nothing at all
    QString err; // what standard error begins with; empty: nothing at all
};

TEST(CommandLine, AnswersWithoutADisplay)
{
    const QString usage = u"Usage: "_s + QStringLiteral(LINOMET_EXECUTABLE) + u" [options]"_s;
    const QString version = u"Linomet "_s + QStringLiteral(LINOMET_VERSION_TEXT) + u'\n';
    const Case cases[] = {
        { { u"--help"_s }, 0, usage, {} },
        { { u"-h"_s }, 0, usage, {} },
        { { u"--version"_s }, 0, version, {} },
        { { u"-v"_s }, 0, version, {} },
        // Qt's own options stay the user's to give.
        { { u"-platform"_s, u"offscreen"_s, u"-style=fusion"_s, u"--version"_s }, 0, version, {} },
        { { u"--frobnicate"_s }, 2, {}, u"Unknown option 'frobnicate'.\n"_s + usage },
        { { u"--version=3"_s }, 2, {}, u"Unexpected value after '--version'.\n"_s + usage },
        { { u"drawing.png"_s }, 2, {}, u"Linomet opens no files: drawing.png\n"_s + usage },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(u' ')));
        const Answer run = linomet(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(run.err);
        EXPECT_TRUE(c.out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(c.out))
            << qPrintable(run.out);
        EXPECT_TRUE(c.err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(c.err))
            << qPrintable(run.err);
    }
}

TEST(CommandLine, HelpListsEveryOption)
{
    const Answer run = linomet({ u"--help"_s });
    for (const QString &option :
        { u"-h, --help"_s, u"-v, --version"_s, u"--reset-places"_s, u"--measure"_s })
        EXPECT_TRUE(run.out.contains(option)) << qPrintable(option) << '\n' << qPrintable(run.out);
    EXPECT_FALSE(run.out.contains(u"platform"_s)) << "Qt's options are Qt's to document";
}

TEST(CommandLine, AnswersInTheUsersLanguage)
{
    const Answer help = linomet({ u"--help"_s }, u"de_DE.UTF-8"_s);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"Aufruf: "_s)) << qPrintable(help.out);
    EXPECT_TRUE(help.out.contains(u"Die Version zeigen und beenden."_s)) << qPrintable(help.out);
}

} // namespace

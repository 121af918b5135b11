// SPDX-License-Identifier: GPL-3.0-or-later
// The built program started where no X server answers: one line that says so, and status 1
// rather than Qt's abort.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the real executable once per case in a cut-down environment and compares its exit status
// and both output streams exactly. A display name is picked first, because the expected messages
// are built from it. One temporary home serves the three runs, so that a look for its config
// folder after each shows whether the program got as far as its preferences.
TEST(MissingDisplay, OneLineAndStatusOne)
{
    const QString needs = u"; Linomet needs an X11 session or XWayland\n"_s;
    // A display number whose server is nowhere: no socket, no lock file.
    QString absent = u":139"_s;
    // The loop stops at the first n with neither socket nor lock, and absent has already been set
    // to that n by the pass before. With 139 taken and 140 free, one pass leaves ":140".
    for (int n = 139;
         QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(n)) || QFile::exists(u"/tmp/.X%1-lock"_s.arg(n));
         ++n)
        absent = u":%1"_s.arg(n + 1);
    const struct
    {
        QString display;
        QString platform;
        QString err;
    } cases[] = {
        { absent, {}, u"linomet: cannot open the X display '%1'"_s.arg(absent) + needs },
        { absent, u"xcb"_s, u"linomet: cannot open the X display '%1'"_s.arg(absent) + needs },
        { {}, {}, u"linomet: cannot open an X display, as DISPLAY is not set"_s + needs },
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.display + u' ' + c.platform).toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : { u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s })
            environment.remove(name);
        // An empty field leaves the variable unset rather than set to nothing, which the third
        // case's message depends on.
        if (!c.display.isEmpty())
            environment.insert(u"DISPLAY"_s, c.display);
        if (!c.platform.isEmpty())
            environment.insert(u"QT_QPA_PLATFORM"_s, c.platform);
        environment.insert(u"HOME"_s, home.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        environment.insert(u"LANG"_s, u"C.UTF-8"_s);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(LINOMET_EXECUTABLE), {});
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardError()), c.err);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_FALSE(QDir(home.filePath(u"config"_s)).exists()) << "preferences were touched";
    }
}

} // namespace

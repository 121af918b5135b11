// SPDX-License-Identifier: GPL-3.0-or-later
// What `cmake --install` and the DEB package put on a system, checked as a packager and the
// desktop would: validated by the freedesktop tools, icons in every size, and a menu entry
// that starts the program.

#include "x_session.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString buildDir = QStringLiteral(LINOMET_BUILD_DIR);
const QString appId = QStringLiteral(LINOMET_APP_ID);
constexpr int iconSizes[] = { 16, 22, 24, 32, 48, 64, 128, 256 };

struct Result
{
    int exitCode = -1;
    QString output; // standard output and error together
};

Result runTool(const QString &program, const QStringList &args,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
    int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return { -1, program + u" did not run: "_s + process.errorString() };
    }
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAll()) };
}

// Fails the test unless the tool exists: the package list installs every one of them.
QString tool(const QString &name)
{
    const QString path = QStandardPaths::findExecutable(name);
    EXPECT_FALSE(path.isEmpty()) << qPrintable(name)
                                 << " is missing; tools/setup.sh installs the packages of "
                                    "tools/debian-packages.txt";
    return path;
}

// A tree of installed files under a root, as a system would have them under /.
class InstalledTree
{
public:
    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString desktopEntry() const { return path(u"usr/share/applications/linomet.desktop"_s); }
    QString metainfo() const { return path(u"usr/share/metainfo/"_s + appId + u".metainfo.xml"_s); }

private:
    QTemporaryDir m_dir;
};

void expectValidTree(const InstalledTree &tree)
{
    for (const QString &file : { tree.desktopEntry(), tree.metainfo() })
        ASSERT_TRUE(QFile::exists(file)) << qPrintable(file);

    // Not even a hint: one with two main categories shows the entry twice in menus.
    const Result desktop = runTool(tool(u"desktop-file-validate"_s), { tree.desktopEntry() });
    EXPECT_EQ(desktop.exitCode, 0) << qPrintable(desktop.output);
    EXPECT_EQ(desktop.output, QString());

    // Pedantic findings and warnings count; the one note left is that the placeholder
    // home page's top-level domain, .example, is not a public one.
    const QString appstream = tool(u"appstreamcli"_s);
    const Result metainfo
        = runTool(appstream, { u"validate"_s, u"--pedantic"_s, u"--no-net"_s, tree.metainfo() });
    EXPECT_EQ(metainfo.exitCode, 0) << qPrintable(metainfo.output);
    EXPECT_FALSE(metainfo.output.contains(
        QRegularExpression(u"^\\s*[EWP]: "_s, QRegularExpression::MultilineOption)))
        << qPrintable(metainfo.output);
    // The whole tree: the metainfo's launchable names the installed desktop entry.
    const Result wholeTree
        = runTool(appstream, { u"validate-tree"_s, u"--no-net"_s, tree.path(u"usr"_s) });
    EXPECT_EQ(wholeTree.exitCode, 0) << qPrintable(wholeTree.output);
}

// What a distribution asks of every package: the licence where its tools look, and a
// manual page that man renders without a warning.
void expectLicenceAndManual(const InstalledTree &tree)
{
    QFile copyright(tree.path(u"usr/share/doc/linomet/copyright"_s));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    const QByteArray licence = copyright.readAll();
    EXPECT_TRUE(licence.startsWith("Format: https://www.debian.org/doc/packaging-manuals/"
                                   "copyright-format/1.0/\n"));
    EXPECT_TRUE(licence.contains("\nLicense: GPL-3+\n")) << licence.constData();

    const QString manual = tree.path(u"usr/share/man/man1/linomet.1.gz"_s);
    ASSERT_TRUE(QFile::exists(manual));
    const Result text = runTool(u"sh"_s,
        { u"-c"_s, u"zcat \"$0\" | groff -ww -z -man 2>&1 && zcat \"$0\" | lexgrog -"_s, manual });
    EXPECT_EQ(text.exitCode, 0) << qPrintable(text.output);
    EXPECT_TRUE(text.output.startsWith(u"-: \"linomet - "_s)) << qPrintable(text.output);
    const Result rendered = runTool(tool(u"man"_s), { u"-l"_s, manual });
    for (const QString &section : { u"OPTIONS"_s, u"KEYS"_s, u"FILES"_s, u"ENVIRONMENT"_s })
        EXPECT_TRUE(rendered.output.contains(section)) << qPrintable(section);
    for (const QString &item : { u"--help"_s, u"--version"_s, u"--reset-places"_s,
             u"Linomet Preferences"_s, u"QT_SCALE_FACTOR"_s, u"XDG_CONFIG_HOME"_s })
        EXPECT_TRUE(rendered.output.contains(item)) << qPrintable(item);
}

void expectIcons(const InstalledTree &tree)
{
    const QString hicolor = tree.path(u"usr/share/icons/hicolor/"_s);
    for (int size : iconSizes) {
        SCOPED_TRACE(size);
        const QImage icon(hicolor + u"%1x%1/apps/linomet.png"_s.arg(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        // Transparent around the artwork, the ruler face in its middle.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 4, size / 2)), 255);
    }
    QFile svg(hicolor + u"scalable/apps/linomet.svg"_s);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.startsWith("<svg ")) << text.left(80).constData();
    EXPECT_TRUE(text.contains("viewBox=")) << text.left(80).constData();
}

// Starts what the menu entry's Exec line names from the tree's bin folder on a private X
// server, in German, waits for both rulers and the help window that a first start opens,
// titled from the translation installed beside bin/, and quits with Ctrl+Q.
void expectMenuEntryStartsLinomet(const InstalledTree &tree)
{
    const QSettings entry(tree.desktopEntry(), QSettings::IniFormat);
    const QString exec = entry.value(u"Desktop Entry/Exec"_s).toString();
    ASSERT_EQ(exec, u"linomet"_s) << "a plain command found on PATH";
    const QString program = tree.path(u"usr/bin/"_s + exec);
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << qPrintable(program);

    XSession session;
    if (!session.isRunning())
        GTEST_SKIP() << qPrintable(session.skipReason());
    session.setEnvironmentValue(u"LANG"_s, u"de_DE.UTF-8"_s);
    session.setEnvironmentValue(u"LANGUAGE"_s, u"de"_s);
    QProcess *linomet = session.start(program);
    for (const QString &title : { u"hRuler"_s, u"vRuler"_s, u"Linomet-Hilfe"_s }) {
        const QString found
            = session.run({ u"xdotool"_s, u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--name"_s,
                              u'^' + title + u'$' },
                15000);
        EXPECT_FALSE(found.trimmed().isEmpty()) << qPrintable(title);
    }
    session.run({ u"xdotool"_s, u"key"_s, u"--clearmodifiers"_s, u"ctrl+q"_s });
    EXPECT_TRUE(linomet->waitForFinished(10000));
    EXPECT_EQ(linomet->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(linomet->exitCode(), 0);
}

TEST(Packaging, CmakeInstallPutsValidDesktopFilesInPlace)
{
    InstalledTree tree;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DESTDIR"_s, tree.root());
    const Result install = runTool(QStringLiteral(LINOMET_CMAKE),
        { u"--install"_s, buildDir, u"--prefix"_s, u"/usr"_s }, environment);
    ASSERT_EQ(install.exitCode, 0) << qPrintable(install.output);

    expectValidTree(tree);
    expectLicenceAndManual(tree);
    expectIcons(tree);
    expectMenuEntryStartsLinomet(tree);
}

TEST(Packaging, DebPackageHoldsTheProgramAndNamesWhatItNeeds)
{
    QTemporaryDir output;
    const QString cpack = QFileInfo(QStringLiteral(LINOMET_CMAKE)).dir().filePath(u"cpack"_s);
    QProcess build;
    build.setWorkingDirectory(buildDir);
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(cpack, { u"-G"_s, u"DEB"_s, u"-B"_s, output.path() });
    ASSERT_TRUE(build.waitForFinished(240000));
    ASSERT_EQ(build.exitCode(), 0) << build.readAll().constData();
    const QStringList packages = QDir(output.path()).entryList({ u"linomet_*.deb"_s });
    ASSERT_EQ(packages.size(), 1);
    const QString deb = QDir(output.path()).filePath(packages.front());

    const QString dpkgDeb = tool(u"dpkg-deb"_s);
    const auto field = [&](const QString &name) {
        return runTool(dpkgDeb, { u"-f"_s, deb, name }).output.trimmed();
    };
    EXPECT_EQ(field(u"Package"_s), u"linomet"_s);
    EXPECT_EQ(field(u"Version"_s), QStringLiteral(LINOMET_VERSION_TEXT));
    const QString depends = field(u"Depends"_s);
    // The Qt libraries, the xcb platform plugin that libqt6gui6 carries, and the fonts.
    for (const QString &package :
        { u"libqt6widgets6"_s, u"libqt6gui6"_s, u"libx11-6"_s, u"fonts-dejavu-core"_s }) {
        EXPECT_TRUE(depends.contains(QRegularExpression(u"(^|, )"_s + package + u"\\b"_s)))
            << qPrintable(package) << " in " << qPrintable(depends);
    }

    // Informational tags stay, as a packager's build flags decide them (see the README).
    const Result lintian = runTool(tool(u"lintian"_s), { u"--pedantic"_s, deb });
    EXPECT_EQ(lintian.exitCode, 0) << qPrintable(lintian.output);
    EXPECT_FALSE(lintian.output.contains(
        QRegularExpression(u"^[EWP]: "_s, QRegularExpression::MultilineOption)))
        << qPrintable(lintian.output);

    InstalledTree tree;
    const Result unpack = runTool(dpkgDeb, { u"-x"_s, deb, tree.root() });
    ASSERT_EQ(unpack.exitCode, 0) << qPrintable(unpack.output);
    expectValidTree(tree);
    expectLicenceAndManual(tree);
    expectIcons(tree);
    expectMenuEntryStartsLinomet(tree);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Every source file of the tree names its licence in its first line (after a script's #!
// line), so that each file says on its own what a packager and a reader may do with it.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString sourceDir = QStringLiteral(LINOMET_SOURCE_DIR);

bool isSourceFile(const QFileInfo &file)
{
    static const QStringList suffixes { u"cpp"_s, u"h"_s, u"c"_s, u"cmake"_s, u"sh"_s };
    return suffixes.contains(file.suffix()) || file.fileName() == "CMakeLists.txt"_L1
        || (file.isExecutable() && file.suffix().isEmpty());
}

// Build folders (those CMake configured) and version control are not the tree's sources.
bool isSourceFolder(const QFileInfo &folder)
{
    return folder.fileName() != ".git"_L1
        && !QFile::exists(folder.filePath() + u"/CMakeCache.txt"_s);
}

QStringList sourceFiles()
{
    QStringList files;
    QStringList folders { sourceDir };
    while (!folders.isEmpty()) {
        const QDir folder(folders.takeFirst());
        for (const QFileInfo &entry :
            folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.isDir() && isSourceFolder(entry))
                folders.append(entry.filePath());
            else if (entry.isFile() && isSourceFile(entry))
                files.append(entry.filePath());
        }
    }
    return files;
}

// The licence line in the file's own comment syntax: C and C++ files, or CMake and shell.
QByteArray licenceLine(const QString &path)
{
    const bool cFamily
        = QStringList { u"cpp"_s, u"h"_s, u"c"_s }.contains(QFileInfo(path).suffix());
    return (cFamily ? "// " : "# ") + QByteArray("SPDX-License-Identifier: GPL-3.0-or-later");
}

TEST(Licence, EverySourceFileNamesItInItsFirstLine)
{
    const QStringList files = sourceFiles();
    ASSERT_TRUE(files.contains(sourceDir + u"/src/app/main.cpp"_s)) << qPrintable(sourceDir);
    for (const QString &path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        QByteArray first = file.readLine().trimmed();
        if (first.startsWith("#!"))
            first = file.readLine().trimmed();
        EXPECT_EQ(first.toStdString(), licenceLine(path).toStdString())
            << qPrintable(QDir(sourceDir).relativeFilePath(path));
    }
}

} // namespace

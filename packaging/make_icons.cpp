// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon, drawn in code like every picture of the program, as the files
// a desktop looks for: <folder>/scalable/apps/linomet.svg and <folder>/<n>x<n>/apps/linomet.png.

#include "resources/pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <icon folder> <pixel size>...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    bool ok = writeFile(folder + u"/scalable/apps/linomet.svg"_s, resources::appIconSvg());
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString path = folder + u"/%1x%1/apps/linomet.png"_s.arg(size);
        const QImage icon = resources::appIcon(size);
        ok = ok && !icon.isNull() && QDir().mkpath(QFileInfo(path).path())
            && icon.save(path, "PNG");
    }
    if (!ok)
        std::fprintf(stderr, "%s: could not write the icons into %s\n", argv[0], argv[1]);
    return ok ? 0 : 1;
}

#include "ruler/scales/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

// Whether a family is installed is asked once: each question goes through fontconfig's
// substitution rules, and start-up would ask it for every label and scale.
QFont fontOf(const QString &family, bool installed, int pixelSize)
{
    QFont font = installed ? QFont(family) : QGuiApplication::font();
    font.setPixelSize(pixelSize);
    // Not the desktop's hinting setting: glyphs snapped to the pixel grid the same way
    // everywhere keep 9-pixel numbers crisp and their widths the same on every desktop.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont systemFont(int pixelSize)
{
    static const QString family = QStringLiteral("DejaVu Sans");
    static const bool installed = QFontDatabase::hasFamily(family);
    return fontOf(family, installed, pixelSize);
}

QFont monacoFont(int pixelSize)
{
    static const QString family = QStringLiteral("DejaVu Sans Mono");
    static const bool installed = QFontDatabase::hasFamily(family);
    return fontOf(family, installed, pixelSize);
}

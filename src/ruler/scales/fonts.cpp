#include "ruler/scales/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

QFont fontOf(const QString &family, int pixelSize)
{
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QGuiApplication::font();
    font.setPixelSize(pixelSize);
    // Not the desktop's hinting setting: glyphs snapped to the pixel grid the same way
    // everywhere keep 9-pixel numbers crisp and their widths the same on every desktop.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont systemFont(int pixelSize)
{
    return fontOf(QStringLiteral("DejaVu Sans"), pixelSize);
}

QFont monacoFont(int pixelSize)
{
    return fontOf(QStringLiteral("DejaVu Sans Mono"), pixelSize);
}

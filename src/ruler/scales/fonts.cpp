#include "ruler/scales/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

QFont fontOf(const QString &family, int pixelSize)
{
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QGuiApplication::font();
    font.setPixelSize(pixelSize);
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

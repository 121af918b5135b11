// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace {

// Whether a family is installed is asked once, by its exact name: QFontDatabase::hasFamily
// would run fontconfig's substitution rules for it, which cost a millisecond at start-up
// and can name a stand-in font as if ours were there.
bool isInstalled(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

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
    static const bool installed = isInstalled(family);
    return fontOf(family, installed, pixelSize);
}

QFont monacoFont(int pixelSize)
{
    static const QString family = QStringLiteral("DejaVu Sans Mono");
    static const bool installed = isInstalled(family);
    return fontOf(family, installed, pixelSize);
}

QFont narrowedToFit(QFont font, const QString &text, int room)
{
    font.setStretch(QFont::Unstretched);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width <= room || width <= 0)
        return font;
    // Hinted advances do not shrink in proportion: step down until the text fits.
    for (int stretch = std::max(1, QFont::Unstretched * room / width);; --stretch) {
        font.setStretch(stretch);
        if (stretch == 1 || QFontMetrics(font).horizontalAdvance(text) <= room)
            return font;
    }
}

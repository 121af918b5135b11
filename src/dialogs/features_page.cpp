// SPDX-License-Identifier: GPL-3.0-or-later
// "Ruler Features": a real ruler with texts around it, each joined to the part it names.

#include "desktop/fonts.h"
#include "dialogs/help_pages.h"
#include "dialogs/page_layout.h"
#include "dialogs/platform_words.h"
#include "dialogs/ruler_features.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

// Puts a rendered ruler on the page, then the captions, then the black lines joining them to its
// parts. The places are window coordinates, which PageLayout shifts onto the page. Each caption is
// translated first and goes through platformWords after that, so a translation has to keep the Mac
// key names for them to be replaced.
struct Caption
{
    const char *text;
    QRect place;
};

const Caption captionTable[] = {
    { QT_TRANSLATE_NOOP("TipsWindow", "Close button"), { 18, 102, 76, 21 } },
    { QT_TRANSLATE_NOOP("TipsWindow", "Unit of measure\nClick to cycle through units"),
        { 109, 74, 142, 29 } },
    { QT_TRANSLATE_NOOP(
          "TipsWindow", "Click in the empty area of the ruler to drag it around the screen"),
        { 124, 257, 174, 37 } },
    { QT_TRANSLATE_NOOP(
          "TipsWindow", "Use the interactive tick mark \nfor more accurate measurements"),
        { 272, 95, 175, 37 } },
    { QT_TRANSLATE_NOOP("TipsWindow", "Click the lock icon to group or ungroup rulers"),
        { 417, 57, 134, 29 } },
    { QT_TRANSLATE_NOOP("TipsWindow",
          "Drag the handle to resize the ruler. Option-click or double-click to specify "
          "an exact length"),
        { 365, 236, 205, 50 } },
};

// Each entry runs straight across or down, because PageLayout::line fills the rectangle between
// its ends. A bend takes two entries that share a point, as (48, 163) does.
const std::pair<QPoint, QPoint> lineTable[] = {
    { { 48, 117 }, { 48, 163 } },
    { { 48, 163 }, { 84, 163 } },
    { { 128, 101 }, { 128, 150 } },
    { { 213, 178 }, { 213, 254 } },
    { { 368, 121 }, { 368, 150 } },
    { { 463, 83 }, { 463, 150 } },
    { { 494, 163 }, { 508, 163 } },
    { { 508, 163 }, { 508, 232 } },
};

// Has to agree with lineTable: the ruler lies 12 pixels into the picture, so at (79, 150), and its
// tick at 79 + 289 = 368, where the fifth line ends.
constexpr QPoint pictureAt { 67, 138 };

} // namespace

void buildFeaturesPage(const PageLayout &layout)
{
    QLabel *picture = layout.picture(rulerfeatures::render(layout.page()->screen()),
        QRect(pictureAt, rulerfeatures::pictureSize));
    picture->setObjectName(QStringLiteral("rulerfeatures"));
    for (const Caption &caption : captionTable)
        layout.text(platformWords(QCoreApplication::translate("TipsWindow", caption.text)),
            systemFont(10), caption.place);
    for (const auto &[from, to] : lineTable)
        layout.line(from, to);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// "Keyboard Shortcuts": two pairs of columns, keys on the left of what they do.

#include "desktop/fonts.h"
#include "dialogs/help_pages.h"
#include "dialogs/page_layout.h"
#include "dialogs/pitched_text.h"
#include "dialogs/platform_words.h"

#include <QCoreApplication>
#include <QFrame>

#include <algorithm>
#include <array>

namespace {

struct Column
{
    const char *name;
    bool keys; // keys are right-aligned in the monospaced face, functions left-aligned
    QRect place;
    const char *text;
};

// Keys and functions are written in two faces of different sizes; one line pitch for both
// keeps each key level with its function.
constexpr int linePitch = 13;
// Where texts end at the latest: the end of the separator line under the headings.
constexpr int rightMargin = 564;
// Room left between the left pair's functions and the right pair's keys.
constexpr int pairGap = 8;

const std::array<Column, 4> columnTable { {
    { "Page1Keys", true, { 18, 90, 40, 210 },
        QT_TRANSLATE_NOOP("TipsWindow", "H\n\nV\n\nP\n\nI\n\nK\n\nC\n\nU\n\nG\n") },
    { "Page1Functions", false, { 76, 89, 200, 210 },
        QT_TRANSLATE_NOOP("TipsWindow",
            "Show or hide horizontal ruler\n\nShow or hide vertical ruler\n\nMeasure in "
            "pixels\n\nMeasure in inches\n\nMeasure in picas\n\nMeasure in centimeters\n\nCycle "
            "through units of measure\n\nGroup or ungroup rulers\n") },
    { "Page2Keys", true, { 268, 90, 40, 224 },
        QT_TRANSLATE_NOOP(
            "TipsWindow", "T\n\nArrow\nKeys\n\nO\n\nTab\n\nSpace\n\nCmd-C\n\n1-9\n0\n\nM") },
    { "Page2Functions", false, { 326, 89, 230, 224 },
        QT_TRANSLATE_NOOP("TipsWindow",
            "Show or hide interactive tick marks\n\nMove ruler in single-pixel increments.\nUse "
            "shift key to move ten pixels at a time.\n\nMove ruler origin to mouse "
            "location\n\nTemporarily hide rulers\n\nSwitch to other ruler\n\nCopy ruler "
            "measurement to clipboard\n\nSet ruler transparency in 10% increments.\nTurn off "
            "ruler transparency.\n\nTurn measure mode on or off (also Cmd-M)") },
} };

// The headings over the columns, in the same order.
const std::array<std::pair<const char *, QRect>, 4> headingTable { {
    { QT_TRANSLATE_NOOP("TipsWindow", "Key"), { 8, 53, 50, 18 } },
    { QT_TRANSLATE_NOOP("TipsWindow", "Function"), { 76, 53, 180, 18 } },
    { QT_TRANSLATE_NOOP("TipsWindow", "Key"), { 258, 53, 50, 18 } },
    { QT_TRANSLATE_NOOP("TipsWindow", "Function"), { 326, 53, 230, 18 } },
} };

} // namespace

void buildShortcutsPage(const PageLayout &layout)
{
    std::array<PitchedText *, 4> columns {};
    for (std::size_t i = 0; i < columnTable.size(); ++i) {
        const Column &column = columnTable[i];
        columns[i]
            = new PitchedText(platformWords(QCoreApplication::translate("TipsWindow", column.text)),
                column.keys ? monacoFont(10) : systemFont(11), linePitch,
                column.keys ? Qt::AlignRight : Qt::AlignLeft);
        columns[i]->setObjectName(QLatin1StringView(column.name));
    }

    // The right pair moves left as far as its widest line needs, for a face wider than the
    // one the page was designed with, but never into the left pair.
    const QRect &left = columnTable[1].place;
    const QRect &right = columnTable[3].place;
    const int keysToFunctions = right.left() - columnTable[2].place.left();
    const int room
        = right.left() - (left.left() + columns[1]->textWidth() + pairGap + keysToFunctions);
    const int shift
        = std::clamp(right.left() + columns[3]->textWidth() - rightMargin, 0, std::max(room, 0));

    for (std::size_t i = 0; i < columnTable.size(); ++i) {
        const Column &column = columnTable[i];
        QRect place = column.place.translated(i >= 2 ? -shift : 0, 0);
        if (!column.keys)
            place.setWidth(std::max(place.width(), columns[i]->textWidth()));
        layout.place(columns[i], place);

        const auto &[heading, headingPlace] = headingTable[i];
        layout.text(QCoreApplication::translate("TipsWindow", heading), systemFont(12),
            headingPlace.translated(i >= 2 ? -shift : 0, 0),
            (column.keys ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    }

    auto *separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    layout.place(separator, { 16, 76, 548, 4 });
}

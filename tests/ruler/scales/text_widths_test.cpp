// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fonts.h"
#include "ruler/scales/text_widths.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// Remembered widths are the font's own, for texts seen before, new ones, and after the
// memory started afresh.
TEST(TextWidths, AreTheFontsWidthsWhateverWasMeasuredBefore)
{
    const QFont font = systemFont(9);
    const QFontMetrics metrics(font);
    TextWidths widths(font);
    // "1" is listed twice, so its second lookup meets a remembered text already in the first
    // round; the last entry is a null string.
    const QString texts[] = { QStringLiteral("1"), QStringLiteral("341"), QStringLiteral("4.75"),
        QStringLiteral("12p5"), QStringLiteral("1"), QStringLiteral("-0.5"), QString() };
    for (int round = 0; round < 2; ++round) {
        for (const QString &text : texts)
            EXPECT_EQ(widths.width(text), metrics.horizontalAdvance(text)) << text.toStdString();
    }
    // The bound is included, so the loop asks for maxRemembered + 1 different numbers, one more
    // text than the limit.
    for (int n = 0; n <= TextWidths::maxRemembered; ++n)
        widths.width(QString::number(n));
    for (const QString &text : texts)
        EXPECT_EQ(widths.width(text), metrics.horizontalAdvance(text)) << text.toStdString();
    EXPECT_EQ(
        widths.width(QStringLiteral("1111")), metrics.horizontalAdvance(QStringLiteral("1111")));
    // Comparing with the font alone would not show that these two widths differ at all, so this
    // rules out a font for which mixed-up answers go unnoticed.
    EXPECT_NE(widths.width(QStringLiteral("1111")), widths.width(QStringLiteral("1")));
}

} // namespace

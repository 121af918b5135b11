// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/fonts.h"
#include "ruler/readout_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QList>

#include <utility>

#include <gtest/gtest.h>

namespace {

// What a widget draws over the ruler's face colour, without its own background.
QImage drawn(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xFF, 0xB2));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void style(QWidget &widget)
{
    widget.setFont(systemFont(9));
    QPalette text = widget.palette();
    text.setColor(QPalette::WindowText, QColor(0x4C, 0x4C, 0x33));
    widget.setPalette(text);
}

// The read-out looks exactly as a left-aligned, vertically centred label would, for new
// texts and for texts it has shown before.
TEST(ReadoutText, DrawsEachNumberAsALabelDoes)
{
    const QString texts[] = { QStringLiteral("1"), QStringLiteral("341"), QStringLiteral("4.75"),
        QStringLiteral("12p5"), QStringLiteral("1023"), QStringLiteral("341") };
    ReadoutText readout(nullptr);
    QLabel label;
    for (QWidget *widget : std::initializer_list<QWidget *> { &readout, &label })
        style(*widget);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setTextFormat(Qt::PlainText);
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QSize size(QFontMetrics(systemFont(9)).horizontalAdvance(text) + 1, 12);
        readout.resize(size);
        label.resize(size);
        readout.setText(text);
        label.setText(text);
        const QImage expected = drawn(label);
        EXPECT_EQ(drawn(readout), expected);
        int inked = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x)
                inked += expected.pixel(x, y) != qRgb(0xFF, 0xFF, 0xB2);
        }
        EXPECT_GT(inked, 0) << "no text drawn to compare";
    }
}

// The columns with ink, the text's colour, in a picture of the read-out.
QList<int> inkedColumns(const QImage &image)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != qRgb(0xFF, 0xFF, 0xB2)) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

// A number wider than the read-out, as across the narrow vertical ruler, is narrowed into
// it whole: its ink fills most of the room and stops a column before the edge, and the last
// digit still tells it from its neighbour.
TEST(ReadoutText, NarrowsATextWiderThanItselfIntoItsWidth)
{
    const QSize size(31, 12);
    for (const auto &[text, neighbour] : { std::pair { "2539.492", "2539.493" },
             std::pair { "284.988", "284.989" }, std::pair { "5998p10", "5998p11" } }) {
        SCOPED_TRACE(text);
        ASSERT_GT(
            QFontMetrics(systemFont(9)).horizontalAdvance(QLatin1StringView(text)), size.width());
        ReadoutText readout(nullptr);
        style(readout);
        readout.resize(size);
        readout.setText(QLatin1StringView(text));
        const QImage shown = drawn(readout);
        const QList<int> inked = inkedColumns(shown);
        ASSERT_FALSE(inked.isEmpty());
        EXPECT_LE(inked.front(), 1);
        EXPECT_LE(inked.back(), size.width() - 2) << "the text runs into the edge";
        EXPECT_GE(inked.back(), size.width() * 3 / 4) << "narrowed more than it needs";
        readout.setText(QLatin1StringView(neighbour));
        EXPECT_NE(drawn(readout), shown);
    }
}

} // namespace

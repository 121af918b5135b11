// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/edge_finder.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using measure::Edges;
using measure::findEdges;

// A frame of `size` filled with `ground`, then drawn on by `draw`.
QImage picture(QSize size, QColor ground, const std::function<void(QPainter &)> &draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// One walk to check: `start` is the pixel it begins from, and `expected` lists left, right, top
// and bottom as the last pixels still inside, so a box 137 wide from x = 20 has its right edge at
// 156.
struct EdgeCase
{
    const char *name;
    QImage frame;
    QPoint start;
    int tolerance;
    Edges expected;
};

TEST(EdgeFinder, WalksToTheFirstPixelBeyondTheTolerance)
{
    const auto box = [](QPainter &p) { p.fillRect(20, 10, 137, 59, QColor(40, 90, 200)); };
    // Grey steps of 4 per channel (12 summed) rising to the right from x = 10.
    const QImage gradient = picture({ 60, 5 }, Qt::black, [](QPainter &p) {
        for (int x = 0; x < 60; ++x)
            p.fillRect(x, 0, 1, 5, QColor::fromRgb(4 * x, 4 * x, 4 * x));
    });
    // A white card with a shadow two pixels wide that fades into the grey ground.
    const QImage shadowed = picture({ 80, 60 }, QColor(128, 128, 128), [](QPainter &p) {
        // Each fill covers part of the one before it, so the order matters: the card ends up whole
        // at x 10 to 59, and beside it only column 60 (grey 70) and column 61 (grey 100) show
        // before the ground.
        p.fillRect(12, 10, 50, 30, QColor(100, 100, 100));
        p.fillRect(11, 9, 50, 30, QColor(70, 70, 70));
        p.fillRect(10, 8, 50, 30, Qt::white);
    });
    const QImage line
        = picture({ 40, 40 }, Qt::white, [](QPainter &p) { p.fillRect(5, 17, 30, 1, Qt::black); });
    const QImage framed = picture({ 50, 50 }, Qt::white, [](QPainter &p) {
        p.setPen(Qt::black);
        p.drawRect(10, 10, 20, 20); // border pixels from 10 to 30
    });
    const QImage twoTone
        = picture({ 10, 4 }, Qt::black, [](QPainter &p) { p.fillRect(5, 0, 5, 4, Qt::white); });

    // A pixel stops the walk when its summed channel difference from the start colour is more than
    // the tolerance, not when it equals it. The comparison is with the start and not with the
    // neighbour: in the gradient neighbours differ by 12, yet tolerance 60 ends five columns away.
    // Grey 85 differs from black by 3 × 85 = 255, so tolerance 255 crosses it. Where nothing stops
    // the walk, the edge is the frame's own last pixel, such as 39 in a frame 40 wide.
    const EdgeCase cases[] = {
        { "uniform box", picture({ 200, 100 }, Qt::white, box), { 80, 40 }, 30,
            { 20, 156, 10, 68 } },
        { "box touching the frame's border",
            picture({ 100, 60 }, Qt::white, [](QPainter &p) { p.fillRect(0, 0, 30, 20, Qt::red); }),
            { 3, 3 }, 30, { 0, 29, 0, 19 } },
        { "whole frame alike", picture({ 7, 5 }, Qt::gray, [](QPainter &) {}), { 6, 4 }, 0,
            { 0, 6, 0, 4 } },
        { "one-pixel line", line, { 20, 17 }, 30, { 5, 34, 17, 17 } },
        { "beside a one-pixel line", line, { 20, 16 }, 30, { 0, 39, 0, 16 } },
        // From x = 20 (grey 80): x = 25 (grey 100) differs by 60 summed, x = 26 by 72.
        { "gradient under the tolerance", gradient, { 20, 2 }, 60, { 15, 25, 0, 4 } },
        { "gradient over the tolerance", gradient, { 20, 2 }, 11, { 20, 20, 0, 4 } },
        { "drop shadow", shadowed, { 30, 20 }, 30, { 10, 59, 8, 37 } },
        { "pointer on a border pixel", framed, { 20, 10 }, 30, { 10, 30, 10, 10 } },
        { "pointer on a corner pixel", framed, { 10, 10 }, 30, { 10, 30, 10, 30 } },
        { "tolerance 0 stops at the smallest change",
            picture({ 10, 1 }, QColor(50, 50, 50),
                [](QPainter &p) { p.fillRect(7, 0, 3, 1, QColor(50, 50, 51)); }),
            { 2, 0 }, 0, { 0, 6, 0, 0 } },
        { "tolerance 255 still stops at black to white", twoTone, { 1, 1 }, 255, { 0, 4, 0, 3 } },
        { "tolerance 255 crosses a dark grey",
            picture({ 10, 1 }, Qt::black,
                [](QPainter &p) { p.fillRect(4, 0, 1, 1, QColor(85, 85, 85)); }),
            { 0, 0 }, 255, { 0, 9, 0, 0 } },
    };
    for (const EdgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Edges> edges = findEdges(c.frame, c.start, c.tolerance);
        ASSERT_TRUE(edges.has_value());
        EXPECT_EQ(edges->left, c.expected.left);
        EXPECT_EQ(edges->right, c.expected.right);
        EXPECT_EQ(edges->top, c.expected.top);
        EXPECT_EQ(edges->bottom, c.expected.bottom);
    }
}

TEST(EdgeFinder, ABoxMeasuresItsPixelsInclusively)
{
    const QImage frame = picture({ 300, 200 }, Qt::white,
        [](QPainter &p) { p.fillRect(50, 60, 137, 59, QColor(30, 30, 30)); });
    // The starts are the box's first pixel, its last (50 + 137 - 1 = 186, 60 + 59 - 1 = 118) and
    // one inside: from each of them both border pixels have to count.
    for (const QPoint start : { QPoint(50, 60), QPoint(186, 118), QPoint(120, 80) }) {
        const std::optional<Edges> edges = findEdges(frame, start, measure::defaultTolerance);
        ASSERT_TRUE(edges.has_value());
        EXPECT_EQ(edges->width(), 137);
        EXPECT_EQ(edges->height(), 59);
    }
}

TEST(EdgeFinder, ThePointersPictureNeverStopsTheWalk)
{
    const QImage frame = picture({ 100, 50 }, Qt::white, [](QPainter &p) {
        p.fillRect(10, 10, 60, 20, Qt::blue);
        p.fillRect(30, 15, 12, 10, Qt::black); // the pointer's picture
    });
    const QRect pointer(30, 15, 12, 10);
    // Starting beside the pointer's picture and inside it measure the box alike.
    for (const QPoint start : { QPoint(20, 20), QPoint(35, 20) }) {
        SCOPED_TRACE(testing::Message() << start.x());
        // Row 20 crosses the black patch. From x = 20 the walk has to pass columns 30 to 41 and go
        // on to 69; from x = 35 the start pixel itself is black, so taking its colour as the
        // reference would end the walk at the patch.
        const std::optional<Edges> edges = findEdges(frame, start, 30, pointer);
        ASSERT_TRUE(edges.has_value());
        EXPECT_EQ(edges->rect(), QRect(10, 10, 60, 20));
    }
}

TEST(EdgeFinder, OtherPixelFormatsAndStartsOutsideTheFrame)
{
    QImage frame = picture(
        { 40, 30 }, Qt::white, [](QPainter &p) { p.fillRect(5, 5, 10, 8, QColor(0, 128, 0)); });
    // RGB888 packs a pixel into three bytes where the painted frame uses four, so this fails if
    // pixels are read without regard to the format.
    const std::optional<Edges> edges
        = findEdges(frame.convertToFormat(QImage::Format_RGB888), { 7, 7 }, 30);
    ASSERT_TRUE(edges.has_value());
    EXPECT_EQ(edges->rect(), QRect(5, 5, 10, 8));

    // Columns run from 0 to 39 and rows from 0 to 29, so 40 and 30 are the first values outside.
    for (const QPoint outside : { QPoint(-1, 0), QPoint(40, 0), QPoint(0, 30) })
        EXPECT_FALSE(findEdges(frame, outside, 30).has_value());
    EXPECT_FALSE(findEdges(QImage(), { 0, 0 }, 30).has_value());
}

} // namespace

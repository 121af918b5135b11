// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include "image_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using resources::picture;

// Checks the drawn pictures by reading their pixels back, with no stored images to compare
// against. One table of names, sizes and backgrounds drives the size and colour tests; the others
// take single pictures and check their ridges, curves, mirroring, null results and caching.
// Counting distinct colours tells flat artwork from smoothed edges: ink and face alone make two.
struct NamedPicture
{
    QStringView name;
    // In logical pixels, which is the image's own size at ratio 1.
    QSize size;
    // True where opaque pixels fill the whole rectangle. It also selects the pictures held to two
    // colours at ratio 1.
    bool onRulerFace;
};

const NamedPicture namedPictures[] = {
    { u"imgclosebutton", { 11, 12 }, true },
    { u"imgclosebuttonover", { 11, 12 }, true },
    { u"imgclosebuttondown", { 11, 12 }, true },
    { u"imgclosebuttondeactivated", { 11, 12 }, true },
    { u"hResize", { 14, 16 }, true },
    { u"vResize", { 16, 14 }, true },
    { u"locklocked", { 9, 11 }, true },
    { u"lockunlocked", { 9, 11 }, true },
    { u"abouticon3", { 64, 64 }, false },
};

const QStringView closeButtonStates[] = {
    u"imgclosebutton",
    u"imgclosebuttonover",
    u"imgclosebuttondown",
    u"imgclosebuttondeactivated",
};

std::string traceName(QStringView name, qreal ratio)
{
    return name.toString().toStdString() + " at " + std::to_string(ratio);
}

// Counts alpha 255 alone, so a partly transparent edge pixel is left out.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 255;
    return count;
}

TEST(Pictures, EveryNameIsDrawnAtItsSizeTimesTheRatio)
{
    for (const NamedPicture &entry : namedPictures) {
        EXPECT_EQ(resources::pictureSize(entry.name), entry.size);
        for (const qreal ratio : { 1.0, 1.5, 2.0 }) {
            SCOPED_TRACE(traceName(entry.name, ratio));
            const QImage image = picture(entry.name, ratio);
            // Fatal, because the size and pixel checks that follow mean nothing on a null image.
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(image.devicePixelRatio(), ratio);
            // At ratio 1.5 an 11 by 12 button comes to 16.5 by 18, and qRound takes the half up,
            // so the image must be 17 by 18.
            EXPECT_EQ(image.size(),
                QSize(qRound(entry.size.width() * ratio), qRound(entry.size.height() * ratio)));

            // The controls show their pictures as opaque backdrops on the ruler face; the
            // icon lets its background show through around the rulers.
            const int opaque = opaquePixels(image);
            if (entry.onRulerFace) {
                EXPECT_EQ(opaque, image.width() * image.height());
            } else {
                EXPECT_GT(opaque, 0);
                // At ratio 1 the 64 by 64 icon must have fewer than 2048 opaque pixels.
                EXPECT_LT(opaque, image.width() * image.height() / 2);
            }
        }
    }
}

TEST(Pictures, TheCloseButtonStatesAllLookDifferent)
{
    for (const qreal ratio : { 1.0, 2.0 }) {
        for (const QStringView first : closeButtonStates) {
            for (const QStringView second : closeButtonStates) {
                if (first == second)
                    continue;
                SCOPED_TRACE(traceName(first, ratio) + " vs " + second.toString().toStdString());
                // Compares pixel contents, so two separately drawn images that look alike fail
                // here.
                EXPECT_NE(picture(first, ratio), picture(second, ratio));
            }
        }
    }
    EXPECT_NE(picture(u"locklocked"), picture(u"lockunlocked"));
}

TEST(Pictures, AtOneXEveryPixelIsWhollyOneColourOfTheArtwork)
{
    // Smoothed or half-pixel edges would mix the ink into the face in many shades.
    for (const NamedPicture &entry : namedPictures) {
        if (!entry.onRulerFace)
            continue;
        SCOPED_TRACE(traceName(entry.name, 1.0));
        EXPECT_LE(distinctColours(picture(entry.name)).size(), 2);
    }
}

TEST(Pictures, StraightLinesStayCrispAndEvenAtFractionalRatios)
{
    // A line one unit wide would cover 1.25 or 1.75 pixels at these ratios; unless it is snapped
    // to whole pixels, its edge blends into a third colour.
    for (const qreal ratio : { 1.25, 1.5, 1.75, 2.0, 3.0 }) {
        SCOPED_TRACE(ratio);
        const QImage grip = picture(u"hResize", ratio);
        EXPECT_LE(distinctColours(grip).size(), 2);

        // Every ridge is as thick as the others: measure the runs of ink across the middle.
        const int row = grip.height() / 2;
        // Takes the corner pixel as the face colour, which relies on the corner holding no ink.
        const QRgb face = grip.pixel(0, 0);
        QList<int> ridges;
        // Goes one column past the end, where the bounds test fails before pixel() is called, so
        // that a ridge touching the right edge is still closed and recorded.
        for (int x = 0, run = 0; x <= grip.width(); ++x) {
            if (x < grip.width() && grip.pixel(x, row) != face) {
                ++run;
            } else if (run > 0) {
                ridges.append(run);
                run = 0;
            }
        }
        // Fatal, since first() below needs a list that is not empty.
        ASSERT_EQ(ridges.size(), 3);
        // Counts the ridges equal to the first: 2, 2, 2 gives 3, while 2, 3, 2 gives 2 and fails.
        EXPECT_EQ(ridges.count(ridges.first()), 3);
    }
}

TEST(Pictures, CurvesAreDrawnAtTheRatioNotEnlarged)
{
    for (const QStringView name : { u"imgclosebutton", u"locklocked" }) {
        SCOPED_TRACE(name.toString().toStdString());
        const QImage sharp = picture(name, 2.0);
        QImage enlarged
            = picture(name).scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Gives both images the same size and ratio, which leaves the pixels to tell them apart.
        enlarged.setDevicePixelRatio(2.0);
        EXPECT_NE(sharp, enlarged);
        // Blended edges add colours, and a nearest-neighbour enlargement of a two-colour picture
        // cannot.
        EXPECT_GT(distinctColours(sharp).size(), 2);
    }
}

TEST(Pictures, TheVerticalGripIsTheHorizontalOneMirroredAcrossTheDiagonal)
{
    for (const qreal ratio : { 1.0, 2.0 }) {
        SCOPED_TRACE(ratio);
        const QImage horizontal = picture(u"hResize", ratio);
        const QImage vertical = picture(u"vResize", ratio);
        // Fatal, because the loop reads the vertical picture at (y, x), which stays in range only
        // if the sides are swapped.
        ASSERT_EQ(vertical.size(), horizontal.size().transposed());
        bool mirrored = true;
        for (int y = 0; y < horizontal.height(); ++y)
            for (int x = 0; x < horizontal.width(); ++x)
                mirrored = mirrored && horizontal.pixel(x, y) == vertical.pixel(y, x);
        EXPECT_TRUE(mirrored);
    }
}

TEST(Pictures, UnknownNamesAndUnusableRatiosGiveNullImages)
{
    EXPECT_TRUE(picture(u"rulerface").isNull());
    EXPECT_TRUE(picture(u"").isNull());
    EXPECT_FALSE(resources::pictureSize(u"rulerface").isValid());
    // NaN compares false with every number, so a check for ratio <= 0 alone would let it through,
    // and infinity as well.
    for (const qreal ratio : { 0.0, -1.0, std::numeric_limits<qreal>::quiet_NaN(),
             std::numeric_limits<qreal>::infinity() }) {
        SCOPED_TRACE(ratio);
        EXPECT_TRUE(picture(u"imgclosebutton", ratio).isNull());
    }
}

TEST(Pictures, EachNameAndRatioIsDrawnOnceAndShared)
{
    // Images that share their data have the same cache key, so an equal key shows that the second
    // call returned the first drawing. The name and the ratio must both select the drawing.
    const qint64 first = picture(u"locklocked", 2.0).cacheKey();
    EXPECT_EQ(picture(u"locklocked", 2.0).cacheKey(), first);
    EXPECT_NE(picture(u"locklocked", 1.0).cacheKey(), first);
    EXPECT_NE(picture(u"lockunlocked", 2.0).cacheKey(), first);
}

} // namespace

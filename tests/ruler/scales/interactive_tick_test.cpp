// SPDX-License-Identifier: GPL-3.0-or-later
#include "ruler/scales/interactive_tick.h"

#include "units/units.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Five pixels a character keeps the expected widths easy to follow.
int fiveEach(const QString &text)
{
    return 5 * int(text.size());
}

// The rulers as they are designed: the horizontal one 599 wide with its unit label at 27, 3
// (60 wide) and its lock button at 566; the vertical one 359 high with its label at top 24
// (12 high) and its lock button at top 328.
TickInputs designInputs(Orientation o, int mouse)
{
    TickInputs in;
    in.orientation = o;
    in.pointer = { mouse, 1 };
    in.units = units::Pixels;
    in.ppi = 72;
    in.enabled = true;
    in.textWidth = fiveEach;
    in.breadth = 39;
    if (o == Orientation::Horizontal) {
        in.length = 599;
        in.deviceLength = 599;
        in.unitLabel = QRect(27, 3, 60, 12);
        in.lockCanvas = QRect(566, 0, 14, 16);
    } else {
        in.length = 359;
        in.deviceLength = 359;
        in.unitLabel = QRect(3, 24, 30, 12);
        in.lockCanvas = QRect(2, 328, 16, 14);
    }
    return in;
}

int boxStart(Orientation o, const TickView &view)
{
    return o == Orientation::Horizontal ? view.box.left() : view.box.top();
}

struct Placement
{
    Orientation orientation;
    int mouse;
    int boxStart;
    const char *rule;
};

// On the horizontal ruler three-digit read-outs are 16 + 6 = 22 wide, so the box follows
// the mark up to 566 - 22 - 12; on the vertical ruler the box is always 14 high.
const Placement placements[] = {
    { Orientation::Horizontal, -1, 99, "a: after the unit label" },
    { Orientation::Horizontal, 95, 99, "a: up to the label's end + 9" },
    { Orientation::Horizontal, 96, 99, "b: after the mark" },
    { Orientation::Horizontal, 300, 303, "b" },
    { Orientation::Horizontal, 531, 534, "b: until the box would near the lock" },
    { Orientation::Horizontal, 532, 508, "d: before the mark" },
    { Orientation::Horizontal, 558, 534, "d: up to the lock's left - 8" },
    { Orientation::Horizontal, 559, 534, "c: before the lock button" },
    { Orientation::Horizontal, 599, 534, "c: at the window's width" },
    { Orientation::Vertical, -1, 44, "a: after the unit label" },
    { Orientation::Vertical, 40, 44, "a: up to the label's end + 5" },
    { Orientation::Vertical, 41, 44, "b: after the mark" },
    { Orientation::Vertical, 305, 308, "b: until the box would near the lock" },
    { Orientation::Vertical, 306, 290, "d: before the mark" },
    { Orientation::Vertical, 324, 308, "d: up to the lock's top - 4" },
    { Orientation::Vertical, 325, 308, "c: before the lock button" },
    { Orientation::Vertical, 359, 308, "c: at the window's height" },
};

TEST(InteractiveTick, BoxFollowsThePlacementRules)
{
    for (const Placement &p : placements) {
        SCOPED_TRACE(testing::Message() << (p.orientation == Orientation::Horizontal ? "h" : "v")
                                        << " m = " << p.mouse << ", " << p.rule);
        const TickView view = interactiveTick(designInputs(p.orientation, p.mouse));
        ASSERT_TRUE(view.visible);
        EXPECT_EQ(view.tickAt, p.mouse);
        EXPECT_EQ(view.text, QString::number(p.mouse + 1));
        EXPECT_EQ(boxStart(p.orientation, view), p.boxStart);
    }
}

TEST(InteractiveTick, ShownFromOneBeforeTheWindowToItsLength)
{
    for (Orientation o : { Orientation::Horizontal, Orientation::Vertical }) {
        const int length = designInputs(o, 0).length;
        const struct
        {
            int mouse;
            bool visible;
        } cases[] = { { std::numeric_limits<int>::min(), false }, { -2, false }, { -1, true },
            { length, true }, { length + 1, false }, { std::numeric_limits<int>::max(), false } };
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << int(o) << " m = " << c.mouse);
            EXPECT_EQ(interactiveTick(designInputs(o, c.mouse)).visible, c.visible);
        }
    }
}

TEST(InteractiveTick, HiddenWhileSwitchedOff)
{
    for (Orientation o : { Orientation::Horizontal, Orientation::Vertical }) {
        TickInputs in = designInputs(o, 200);
        in.enabled = false;
        EXPECT_EQ(interactiveTick(in), TickView {});
    }
}

// Across the axis the box and the text keep the places of the window design; the text's
// width decides the box's width on both rulers.
TEST(InteractiveTick, BoxAndTextKeepTheirDesignPlaces)
{
    const TickView h = interactiveTick(designInputs(Orientation::Horizontal, 300));
    EXPECT_EQ(h.text, u"301"_s);
    EXPECT_EQ(h.box, QRect(303, 2, 22, 14));
    EXPECT_EQ(h.label, QRect(306, 3, 16, 12));

    const TickView v = interactiveTick(designInputs(Orientation::Vertical, 300));
    EXPECT_EQ(v.box, QRect(2, 303, 22, 14));
    EXPECT_EQ(v.label, QRect(5, 304, 16, 12));

    // Parked before the lock button, the vertical box stands 20 above the lock's top.
    const TickView parked = interactiveTick(designInputs(Orientation::Vertical, 340));
    EXPECT_EQ(parked.box, QRect(2, 308, 22, 14));
    EXPECT_EQ(parked.label, QRect(5, 309, 16, 12));
}

TEST(InteractiveTick, ReadsOutTheUnitOfTheRuler)
{
    const struct
    {
        QString units;
        double ppi;
        QString text;
        double ratio = 1;
        bool devicePixels = false;
    } cases[] = {
        { units::Pixels, 72, u"250"_s },
        { units::Inches, 72, u"3.472"_s },
        { units::Cm, 72, u"8.819"_s },
        { units::Picas, 72, u"20p10"_s },
        { units::Inches, 96, u"2.604"_s },
        { units::Picas, 96, u"15p7"_s },
        { QString(), 72, QString() },
        { u"feet"_s, 72, QString() },
        // The pointer on logical pixel 249, on its first device pixel: counting device
        // pixels changes the pixel read-out only.
        { units::Pixels, 72, u"250"_s, 2 },
        { units::Pixels, 72, u"499"_s, 2, true },
        { units::Pixels, 72, u"375"_s, 1.5, true },
        { units::Inches, 72, u"3.472"_s, 2, true },
        { units::Picas, 72, u"20p10"_s, 1.5, true },
    };
    for (Orientation o : { Orientation::Horizontal, Orientation::Vertical }) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << int(o) << " " << c.units.toStdString());
            TickInputs in = designInputs(o, 249);
            in.units = c.units;
            in.ppi = c.ppi;
            in.pointer = { devicepixels::ofLogical(249, c.ratio).first, c.ratio };
            in.deviceLength = int(std::lround(in.length * c.ratio));
            in.devicePixels = c.devicePixels;
            const TickView view = interactiveTick(in);
            EXPECT_TRUE(view.visible);
            EXPECT_EQ(view.text, c.text);
            const int boxWidth = 5 * int(c.text.size()) + 1 + 6;
            EXPECT_EQ(view.box.width(), boxWidth);
        }
    }
}

// The horizontal ruler of 599 logical pixels at `ratio`, as long in device pixels as the
// window system makes it.
TickInputs scaledInputs(double ratio, int device, bool devicePixels)
{
    TickInputs in = designInputs(Orientation::Horizontal, 0);
    in.pointer = { device, ratio };
    in.deviceLength = int(std::lround(599 * ratio));
    in.devicePixels = devicePixels;
    return in;
}

// The pointer on device pixel d of the ruler reads d + 1 device pixels, or m + 1 for the
// logical pixel m that holds d; the line lies on d, or on all of m's device pixels.
TEST(InteractiveTick, ReadsThePointersOwnDevicePixelAtEveryRatio)
{
    using devicepixels::Span;
    const struct
    {
        double ratio;
        int device;
        const char *deviceText;
        Span deviceLine;
        const char *logicalText;
        Span logicalLine;
    } cases[] = {
        { 1, 0, "1", { 0, 1 }, "1", { 0, 1 } },
        { 1, 300, "301", { 300, 1 }, "301", { 300, 1 } },
        { 1, 598, "599", { 598, 1 }, "599", { 598, 1 } },
        // 159.5 logical is pixel 159, whose device pixels are 318 and 319.
        { 2, -1, "0", { -1, 1 }, "0", { -2, 2 } },
        { 2, 0, "1", { 0, 1 }, "1", { 0, 2 } },
        { 2, 198, "199", { 198, 1 }, "100", { 198, 2 } },
        { 2, 199, "200", { 199, 1 }, "100", { 198, 2 } },
        { 2, 1197, "1198", { 1197, 1 }, "599", { 1196, 2 } },
        // 1.25: logical 0 has device pixels 0 and 1, logical 1 only 2.
        { 1.25, 1, "2", { 1, 1 }, "1", { 0, 2 } },
        { 1.25, 2, "3", { 2, 1 }, "2", { 2, 1 } },
        { 1.25, 374, "375", { 374, 1 }, "300", { 374, 1 } },
        { 1.25, 748, "749", { 748, 1 }, "599", { 748, 1 } },
        { 1.5, 1, "2", { 1, 1 }, "1", { 0, 2 } },
        { 1.5, 449, "450", { 449, 1 }, "300", { 449, 1 } },
        { 1.5, 898, "899", { 898, 1 }, "599", { 897, 2 } },
        { 1.75, 7, "8", { 7, 1 }, "5", { 7, 2 } },
        { 1.75, 1047, "1048", { 1047, 1 }, "599", { 1047, 2 } },
        { 3, 0, "1", { 0, 1 }, "1", { 0, 3 } },
        { 3, 1000, "1001", { 1000, 1 }, "334", { 999, 3 } },
        { 3, 1796, "1797", { 1796, 1 }, "599", { 1794, 3 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", device " << c.device);
        const TickView device = interactiveTick(scaledInputs(c.ratio, c.device, true));
        EXPECT_TRUE(device.visible);
        EXPECT_EQ(device.text, QString::fromLatin1(c.deviceText));
        EXPECT_EQ(device.line, c.deviceLine);
        const TickView logical = interactiveTick(scaledInputs(c.ratio, c.device, false));
        EXPECT_TRUE(logical.visible);
        EXPECT_EQ(logical.text, QString::fromLatin1(c.logicalText));
        EXPECT_EQ(logical.line, c.logicalLine);
        EXPECT_EQ(device.tickAt, logical.tickAt);
    }
}

// Stepping the pointer one device pixel at a time along the whole ruler: each device count
// appears once, in order, up to the ruler's device length; each logical count holds for
// exactly its logical pixel's device pixels; the line is always under the pointer.
TEST(InteractiveTick, EveryDevicePixelOfTheRulerReadsOnce)
{
    for (double ratio : { 1.0, 1.25, 1.5, 1.75, 2.0, 3.0 }) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        const int deviceLength = scaledInputs(ratio, 0, true).deviceLength;
        QStringList deviceTexts;
        QStringList logicalTexts;
        for (int d = -1; d <= deviceLength; ++d) {
            for (const bool devicePixels : { true, false }) {
                const TickView view = interactiveTick(scaledInputs(ratio, d, devicePixels));
                ASSERT_TRUE(view.visible) << "device " << d;
                ASSERT_LE(view.line.first, d) << "device " << d;
                ASSERT_GT(view.line.first + view.line.count, d) << "device " << d;
                (devicePixels ? deviceTexts : logicalTexts).append(view.text);
            }
        }
        for (int i = 0; i < deviceTexts.size(); ++i)
            ASSERT_EQ(deviceTexts[i], QString::number(i)) << "step " << i;
        EXPECT_EQ(deviceTexts.constLast(), QString::number(deviceLength + 1));
        EXPECT_FALSE(interactiveTick(scaledInputs(ratio, deviceLength + 1, true)).visible);
        // Logical counts rise by one, each over that many device pixels.
        for (int d = 0; d + 1 < logicalTexts.size(); ++d) {
            const int step = logicalTexts[d + 1].toInt() - logicalTexts[d].toInt();
            ASSERT_TRUE(step == 0 || step == 1) << "device " << d;
            ASSERT_EQ(step == 1,
                devicepixels::toLogical(d, ratio) != devicepixels::toLogical(d - 1, ratio))
                << "device " << d;
        }
    }
}

// Across the vertical ruler the box grows to the right up to the window's far edge and no
// further: a longer text gets the label's whole room, to be narrowed into it. Along the
// horizontal ruler nothing limits the box.
TEST(InteractiveTick, VerticalBoxEndsAtTheWindowsFarEdge)
{
    const struct
    {
        Orientation orientation;
        const char *text; // five pixels a character
        int boxWidth;
        int labelWidth;
    } cases[] = {
        { Orientation::Vertical, "123456", 37, 31 }, // 30 + 1 fits exactly
        { Orientation::Vertical, "1234567", 37, 31 },
        { Orientation::Vertical, "2539.492", 37, 31 },
        { Orientation::Horizontal, "2539.492", 47, 41 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TickInputs in = designInputs(c.orientation, 200);
        in.textWidth = [&](const QString &) { return 5 * int(strlen(c.text)); };
        const TickView view = interactiveTick(in);
        EXPECT_EQ(view.box.width(), c.boxWidth);
        EXPECT_EQ(view.label.width(), c.labelWidth);
        if (c.orientation == Orientation::Vertical) {
            EXPECT_EQ(view.box.right(), 38);
            EXPECT_EQ(view.label.right(), 35);
        }
    }
}

TEST(InteractiveTick, EmptyReadOutIsASevenPixelBox)
{
    TickInputs in = designInputs(Orientation::Horizontal, 300);
    in.units.clear();
    in.textWidth = nullptr;
    const TickView view = interactiveTick(in);
    EXPECT_EQ(view.text, QString());
    EXPECT_EQ(view.box, QRect(303, 2, 7, 14));
    EXPECT_EQ(view.label, QRect(306, 3, 1, 12));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// What the interactive tick leaves on the screen: the window as the platform shows it, not a
// fresh rendering of its widgets, so that an area the tick left and Qt failed to repaint
// shows up.

#include "fake_ruler_host.h"
#include "qt_print.h"

#include "readout_drawing.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

inline void PrintTo(const QPoint &point, std::ostream *out)
{
    *out << '(' << point.x() << ',' << point.y() << ')';
}

namespace {

struct Move
{
    Orientation orientation;
    int from; // the mouse along the scale before
    int to; // and after
};

class RulerTick : public testing::TestWithParam<Move>
{
protected:
    void SetUp() override
    {
        host.menu().setChecked(u"OptionsShowMousePosition", true);
        host.makeRulers();
    }

    Ruler &shown(Orientation o)
    {
        Ruler &ruler = o == Orientation::Horizontal ? *host.h : *host.v;
        ruler.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ruler));
        return ruler;
    }

    // The tick for the mouse at `along` from the ruler's start, shown once the window shows
    // its line there.
    static void tickAt(Ruler &ruler, int along)
    {
        const QPoint mouse = ruler.orientation() == Orientation::Horizontal
            ? QPoint(along, ruler.height() + 40)
            : QPoint(ruler.width() + 40, along);
        ruler.DrawInteractiveTick(ruler.geometry().topLeft() + mouse);
        const QList<int> line = ruler.tickView().visible ? QList<int> { along } : QList<int> {};
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return lineColumns(onScreen(ruler), ruler.orientation()) == line;
        })) << "the line is not on "
            << along;
    }

    static QList<QPoint> differingPixels(const QImage &a, const QImage &b)
    {
        QList<QPoint> differing;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y))
                    differing.append(QPoint(x, y));
            }
        }
        return differing;
    }

    // Where the window as shown differs from the whole window painted afresh.
    static QList<QPoint> stalePixels(Ruler &ruler)
    {
        const QImage shown = onScreen(ruler);
        ruler.repaint();
        return differingPixels(shown, onScreen(ruler));
    }

    static QImage onScreen(const Ruler &ruler)
    {
        return ruler.screen()
            ->grabWindow(ruler.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The places along the ruler, across its middle, that show the tick line's colour.
    static QList<int> lineColumns(const QImage &shot, Orientation o)
    {
        const bool h = o == Orientation::Horizontal;
        const int across = (h ? shot.height() : shot.width()) / 2;
        QList<int> found;
        for (int along = 0; along < (h ? shot.width() : shot.height()); ++along) {
            const QPoint p = h ? QPoint(along, across) : QPoint(across, along);
            if (shot.pixelColor(p) == readout::tickLineColor)
                found.append(along);
        }
        return found;
    }

    // Pixels at `label` that differ from the text drawn as the read-out draws it.
    static int textDifference(const QImage &shot, const QRect &label, const QString &text)
    {
        const QImage expected = readout::expectedText(label.size(), text);
        int differing = 0;
        for (int y = 0; y < label.height(); ++y) {
            for (int x = 0; x < label.width(); ++x) {
                if (shot.pixelColor(label.topLeft() + QPoint(x, y)) != expected.pixelColor(x, y))
                    ++differing;
            }
        }
        return differing;
    }

    FakeRulerHost host;
};

TEST_P(RulerTick, TheLineAndReadOutMoveWithNothingLeftBehind)
{
    const Move move = GetParam();
    Ruler &ruler = shown(move.orientation);
    tickAt(ruler, move.from);
    ASSERT_TRUE(ruler.tickView().visible);
    tickAt(ruler, move.to);
    const TickView view = ruler.tickView();
    EXPECT_EQ(textDifference(onScreen(ruler), view.label, view.text), 0) << qPrintable(view.text);
    EXPECT_EQ(stalePixels(ruler), QList<QPoint> {});
}

TEST_P(RulerTick, TurningTheOptionOffClearsLineAndReadOut)
{
    const Move move = GetParam();
    Ruler &ruler = shown(move.orientation);
    const QImage withoutTick = onScreen(ruler);
    tickAt(ruler, move.from);
    host.showMouse = false;
    tickAt(ruler, move.to);
    EXPECT_FALSE(ruler.tickView().visible);
    EXPECT_EQ(differingPixels(onScreen(ruler), withoutTick), QList<QPoint> {});
}

// One step, a jump past the box's width, and a step back onto the previous read-out's place.
INSTANTIATE_TEST_SUITE_P(BothRulers, RulerTick,
    testing::Values(Move { Orientation::Horizontal, 200, 201 },
        Move { Orientation::Horizontal, 200, 260 }, Move { Orientation::Horizontal, 260, 230 },
        Move { Orientation::Vertical, 150, 151 }, Move { Orientation::Vertical, 150, 210 },
        Move { Orientation::Vertical, 210, 190 }));

} // namespace

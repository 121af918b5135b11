// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_ruler_host.h"

#include "ruler/picture_control.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Opened
{
    Orientation orientation;
    QRect bounds;
    const char *menuText;
};

class RulerWindow : public testing::Test
{
protected:
    void SetUp() override { QCursor::setPos(900, 700); }
    FakeRulerHost host;
};

TEST_F(RulerWindow, OpensAtItsDesignPlaceWithoutSavedSettings)
{
    host.makeRulers();
    // Made hidden: the item offers to show the ruler.
    for (const Opened &expected :
        { Opened { Orientation::Horizontal, { 60, 40, 599, 39 }, "Show Horizontal Ruler" },
            Opened { Orientation::Vertical, { 20, 80, 39, 359 }, "Show Vertical Ruler" } }) {
        Ruler &ruler = expected.orientation == Orientation::Horizontal ? *host.h : *host.v;
        SCOPED_TRACE(ruler.title().toStdString());
        EXPECT_EQ(ruler.geometry(), expected.bounds);
        EXPECT_FALSE(ruler.isVisible());
        EXPECT_EQ(ruler.units(), u"pixels"_s);
        EXPECT_EQ(ruler.alpha(), 90);
        EXPECT_NEAR(ruler.windowOpacity(), 0.9, 1.0 / 255); // kept as an 8-bit value
        EXPECT_TRUE(ruler.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(ruler.palette().color(QPalette::Window), QColor(255, 255, 179));
        EXPECT_EQ(host.menu().item(ruler.design().menuItem)->text(),
            QString::fromLatin1(expected.menuText));
    }
}

struct SavedBounds
{
    const char *key;
    const char *stored;
    QRect restored;
};

TEST_F(RulerWindow, RestoresSavedBoundsWithinItsLimits)
{
    const QPoint primary = QGuiApplication::primaryScreen()->geometry().topLeft();
    const SavedBounds cases[] = {
        { "hRuler", "10,10,800,60", { 10, 10, 800, 39 } },
        { "hRuler", "0,0,9000,39", { 0, 0, 4999, 39 } },
        { "hRuler", "0,0,50,39", { 0, 0, 199, 39 } },
        { "vRuler", "5,6,60,3000", { 5, 6, 39, 3000 } },
        // Not four numbers: damage, so the first-start place.
        { "vRuler", "300,200,39", { primary + QPoint(20, 80), QSize(39, 359) } },
        // A place no screen shows any more: onto the nearest screen, just inside its corner.
        { "hRuler", "-20000,-20000,599,39", { primary, QSize(599, 39) } },
    };
    for (const SavedBounds &saved : cases) {
        SCOPED_TRACE(std::string(saved.key) + " " + saved.stored);
        host.prefs().SetPrefString(
            QString::fromLatin1(saved.key), QString::fromLatin1(saved.stored));
        host.makeRulers();
        Ruler &ruler = qstrcmp(saved.key, "hRuler") == 0 ? *host.h : *host.v;
        EXPECT_EQ(ruler.geometry(), saved.restored);
    }
}

struct Place
{
    Orientation orientation;
    const char *control;
    QRect atDesignSize;
    QRect longer; // after growing the ruler by 100 pixels
};

TEST_F(RulerWindow, ControlsKeepTheirAnchoredEdges)
{
    host.makeRulers();
    const Place places[] = {
        { Orientation::Horizontal, "ticksCanvas", { 0, 10, 600, 29 }, { 0, 10, 700, 29 } },
        { Orientation::Horizontal, "LockCanvas", { 566, 0, 14, 16 }, { 666, 0, 14, 16 } },
        { Orientation::Horizontal, "ResizeBox", { 584, 0, 14, 16 }, { 684, 0, 14, 16 } },
        { Orientation::Horizontal, "buttonClose", { 5, 3, 11, 12 }, { 5, 3, 11, 12 } },
        { Orientation::Horizontal, "UnitLabel", { 27, 3, 38, 12 }, { 27, 3, 38, 12 } },
        { Orientation::Vertical, "ticksCanvas", { 0, 0, 39, 600 }, { 0, 0, 39, 700 } },
        { Orientation::Vertical, "LockCanvas", { 2, 328, 16, 14 }, { 2, 428, 16, 14 } },
        { Orientation::Vertical, "ResizeBox", { 0, 344, 16, 14 }, { 0, 444, 16, 14 } },
        { Orientation::Vertical, "ButtonClose", { 5, 3, 11, 12 }, { 5, 3, 11, 12 } },
    };
    for (const Place &place : places) {
        Ruler &ruler = place.orientation == Orientation::Horizontal ? *host.h : *host.v;
        SCOPED_TRACE(ruler.title().toStdString() + " " + place.control);
        auto *control = ruler.findChild<QWidget *>(QLatin1StringView(place.control));
        ASSERT_NE(control, nullptr);
        const QSize design = ruler.design().designSize;
        ruler.show(); // a hidden window lays out when it is shown
        ruler.resize(design);
        QRect expected = place.atDesignSize;
        const bool unitLabel = qstrcmp(place.control, "UnitLabel") == 0;
        if (unitLabel) // as wide as "Pixels" + 4
            expected.setWidth(QFontMetrics(control->font()).horizontalAdvance(u"Pixels"_s) + 4);
        EXPECT_EQ(control->geometry(), expected);
        ruler.resize(design
            + (place.orientation == Orientation::Horizontal ? QSize(100, 0) : QSize(0, 100)));
        if (!unitLabel) {
            EXPECT_EQ(control->geometry(), place.longer);
        }
    }
    host.h->hide();
    host.v->hide();
    // Controls inside others keep their offsets; the read-out starts hidden.
    EXPECT_EQ(host.h->findChild<QWidget *>(u"LockCanvasArt"_s)->geometry(), QRect(3, 3, 9, 11));
    EXPECT_EQ(host.v->findChild<QWidget *>(u"LockCanvasArt"_s)->geometry(), QRect(3, 2, 9, 11));
    for (const char *hidden : { "mouseRect", "mouseTick" })
        EXPECT_TRUE(host.h->findChild<QWidget *>(QLatin1StringView(hidden))->isHidden()) << hidden;
}

// A stored transparency outside the slider's range reads as its nearest end and is saved so.
TEST_F(RulerWindow, ReadsTransparencyWithinTheSlidersRange)
{
    const struct
    {
        const char *stored;
        int alpha;
    } cases[] = { { "0", 10 }, { "-40", 10 }, { "opaque", 10 }, { "9", 10 }, { "10", 10 },
        { "55", 55 }, { "100", 100 }, { "250", 100 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        host.prefs().SetPrefString(u"hAlpha"_s, QString::fromLatin1(c.stored));
        host.makeRulers();
        EXPECT_EQ(host.h->alpha(), c.alpha);
        EXPECT_NEAR(host.h->windowOpacity(), c.alpha / 100.0, 1.0 / 255);
        host.h->storeSettings();
        EXPECT_EQ(host.prefs().GetPrefNumber(u"hAlpha"_s, -1), c.alpha);
    }
}

TEST_F(RulerWindow, StoresTransparencyVisibilityAndBoundsEvenWhenHidden)
{
    host.makeRulers();
    host.h->SetAlpha(40);
    host.h->setGeometry(12, 34, 456, 39);
    host.h->storeSettings();
    EXPECT_EQ(host.prefs().GetPrefString(u"hAlpha"_s, {}), u"40"_s);
    EXPECT_EQ(host.prefs().GetPrefString(u"hRulerVisible"_s, {}), u"false"_s);
    EXPECT_EQ(host.prefs().GetPrefString(u"hRuler"_s, {}), u"12,34,456,39"_s);
    EXPECT_NEAR(host.h->windowOpacity(), 0.4, 1.0 / 255);
}

} // namespace

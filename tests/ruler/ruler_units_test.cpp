// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_ruler_host.h"

#include "resources/palette.h"
#include "ruler/picture_control.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class RulerUnits : public testing::Test
{
protected:
    // Shown rulers, which build each unit's picture as it is chosen.
    void SetUp() override
    {
        host.makeRulers();
        host.h->show();
        host.v->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(*host.h).isNull(); }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown(*host.v).isNull(); }));
    }

    QImage shown(const Ruler &ruler) const
    {
        return ruler.findChild<PictureControl *>(u"ticksCanvas"_s)->image();
    }
    QString label(const Ruler &ruler) const
    {
        return ruler.findChild<QLabel *>(u"UnitLabel"_s)->text();
    }

    FakeRulerHost host;
};

TEST_F(RulerUnits, CyclingPassesThroughEveryUnitWithItsLabelAndBack)
{
    struct Step
    {
        const char *units, *hLabel, *vLabel;
    };
    const Step steps[] = { { "inches", "Inches", "Inches" }, { "picas", "Picas", "Picas" },
        { "cm", "Centimeters", "Cm" }, { "pixels", "Pixels", "Pixels" } };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.units);
        host.h->CycleUnits();
        host.v->CycleUnits();
        for (Ruler *ruler : { host.h.get(), host.v.get() }) {
            const QString expected
                = QString::fromLatin1(ruler == host.h.get() ? step.hLabel : step.vLabel);
            EXPECT_EQ(ruler->units(), QString::fromLatin1(step.units));
            EXPECT_EQ(label(*ruler), expected);
            auto *unitLabel = ruler->findChild<QLabel *>(u"UnitLabel"_s);
            EXPECT_EQ(unitLabel->width(),
                QFontMetrics(unitLabel->font()).horizontalAdvance(expected) + 4);
            EXPECT_EQ(shown(*ruler).cacheKey(), ruler->scalePicture(ruler->units()).cacheKey());
        }
        EXPECT_EQ(host.prefs().GetPrefString(u"hUnits"_s, {}), QString::fromLatin1(step.units));
        EXPECT_EQ(host.unitsMenu, QString::fromLatin1(step.units));
    }
}

// On the narrow vertical ruler the unit's word stands clear of the tick marks: in the
// label's rows the columns of the longest mark and the one blank column before them hold
// only the face and the marks, while the word's ink lies to their left.
TEST_F(RulerUnits, TheVerticalUnitLabelStaysClearOfTheTicks)
{
    Ruler &ruler = *host.v;
    const QRect labelPlace = ruler.findChild<QLabel *>(u"UnitLabel"_s)->geometry();
    const QColor face = resources::palette::face;
    const QColor tick = resources::palette::tick;
    for (const auto &[use, word] :
        { std::pair { &Ruler::UsePixels, "Pixels" }, std::pair { &Ruler::UseInches, "Inches" },
            std::pair { &Ruler::UsePicas, "Picas" }, std::pair { &Ruler::UseCm, "Cm" } }) {
        SCOPED_TRACE(word);
        (ruler.*use)();
        ASSERT_EQ(label(ruler), QString::fromLatin1(word));
        const QImage shot = ruler.grab().toImage();
        const int clearFrom = ruler.width() - 8;
        int ink = 0;
        for (int y = labelPlace.top(); y <= labelPlace.bottom(); ++y) {
            for (int x = 0; x < ruler.width(); ++x) {
                const QColor colour = shot.pixelColor(x, y);
                if (x >= clearFrom)
                    ASSERT_TRUE(colour == face || colour == tick)
                        << "column " << x << ", row " << y;
                else if (x >= labelPlace.left() && colour != face)
                    ++ink;
            }
        }
        EXPECT_GT(ink, 20);
    }
}

// The number at the window's far end is shown whole or not at all: at 599 pixels the 600
// centred on the last column would be cut in half, at 620 it fits.
TEST_F(RulerUnits, TheLastNumberIsWholeOrAbsent)
{
    Ruler &ruler = *host.h;
    ruler.UsePixels();
    const auto darkColumns = [&](int from, int to) {
        const QImage shot = ruler.grab().toImage();
        int dark = 0;
        // Below the lock and resize controls, above the marks.
        for (int y = 17; y < ruler.height() - 8; ++y) {
            for (int x = from; x < std::min(to, shot.width()); ++x)
                dark += qGray(shot.pixel(x, y)) < 110 ? 1 : 0; // the dark numbers' ink
        }
        return dark;
    };
    ASSERT_EQ(ruler.width(), 599);
    EXPECT_EQ(darkColumns(585, 599), 0);
    EXPECT_GT(darkColumns(485, 515), 0); // the 500 before it stays
    for (const int length : { 620, 599 }) {
        ruler.resize(length, ruler.height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return ruler.width() == length; }));
        if (length == 620)
            EXPECT_GT(darkColumns(585, 620), 0);
        else
            EXPECT_EQ(darkColumns(585, 599), 0);
    }
}

// No number runs under the lock or the resize box at the vertical ruler's far end, in any
// unit and at lengths that bring different numbers there: the pixels around each control
// hold only the face, up to the marks.
TEST_F(RulerUnits, NoNumberRunsUnderTheControlsAtTheFarEnd)
{
    Ruler &ruler = *host.v;
    const QColor face = resources::palette::face;
    for (const int length : { 359, 383, 420 }) {
        ruler.resize(ruler.width(), length);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ruler.height() == length; }));
        for (const auto use :
            { &Ruler::UsePixels, &Ruler::UseInches, &Ruler::UsePicas, &Ruler::UseCm }) {
            (ruler.*use)();
            const QImage shot = ruler.grab().toImage();
            const QRect numbersBand(0, 0, ruler.width() - 8, length);
            for (const char *name : { "LockCanvas", "ResizeBox" }) {
                const QRect control
                    = ruler.findChild<QWidget *>(QString::fromLatin1(name))->geometry();
                SCOPED_TRACE(testing::Message()
                    << name << " at length " << length << " in " << ruler.units().toStdString());
                const QRect around = control.adjusted(-1, -1, 1, 1) & numbersBand;
                int ink = 0;
                for (int y = around.top(); y <= around.bottom(); ++y) {
                    for (int x = around.left(); x <= around.right(); ++x) {
                        if (!control.contains(x, y))
                            ink += shot.pixelColor(x, y) == face ? 0 : 1;
                    }
                }
                EXPECT_EQ(ink, 0);
            }
        }
    }
}

TEST_F(RulerUnits, EachPictureIsBuiltOnceAndReused)
{
    const int atOpen = host.h->picturesBuilt();
    EXPECT_EQ(atOpen, 1); // only the unit in use
    const qint64 pixels = shown(*host.h).cacheKey();
    host.h->UseInches();
    host.h->UsePixels();
    host.h->UseInches();
    EXPECT_EQ(host.h->picturesBuilt(), atOpen + 1);
    host.h->UsePixels();
    EXPECT_EQ(shown(*host.h).cacheKey(), pixels);
}

TEST_F(RulerUnits, ChoosingTheShownUnitChangesNothing)
{
    host.prefs().DeletePref(u"hUnits"_s);
    host.unitsMenu = u"unset"_s;
    host.h->UsePixels();
    EXPECT_EQ(host.prefs().GetPrefString(u"hUnits"_s, u"absent"_s), u"absent"_s);
    EXPECT_EQ(host.unitsMenu, u"unset"_s);
}

TEST_F(RulerUnits, GroupedRulersShareTheirUnit)
{
    host.pair.setGrouped(true);
    host.v->UsePicas();
    EXPECT_EQ(host.h->units(), u"picas"_s);
    EXPECT_EQ(host.prefs().GetPrefString(u"hUnits"_s, {}), u"picas"_s);
    EXPECT_EQ(host.prefs().GetPrefString(u"vUnits"_s, {}), u"picas"_s);

    // Even choosing the unit the ruler already has brings its partner along.
    host.pair.setGrouped(false);
    host.h->UseCm();
    host.pair.setGrouped(true);
    host.v->UsePicas();
    EXPECT_EQ(host.h->units(), u"picas"_s);

    host.pair.setGrouped(false);
    host.h->UseInches();
    EXPECT_EQ(host.v->units(), u"picas"_s);
    EXPECT_EQ(host.unitsMenu, u"inches"_s);
}

TEST_F(RulerUnits, AnUnknownSavedUnitFallsBackToPixels)
{
    for (const QString &saved : { u"furlongs"_s, QString(), u"pixels"_s }) {
        SCOPED_TRACE(saved.toStdString());
        host.prefs().SetPrefString(u"vUnits"_s, saved);
        host.makeRulers();
        EXPECT_EQ(host.v->units(), u"pixels"_s);
        EXPECT_EQ(host.prefs().GetPrefString(u"vUnits"_s, {}), u"pixels"_s);
    }
}

TEST_F(RulerUnits, RefreshRebuildsOnlyWhatDependsOnPixelsPerInch)
{
    host.h->UseInches();
    host.h->show();
    const qint64 inchesBefore = shown(*host.h).cacheKey();
    const int built = host.h->picturesBuilt();
    host.ppiValue = 96;
    host.h->refreshScales();
    EXPECT_EQ(host.h->units(), u"inches"_s);
    EXPECT_EQ(host.h->picturesBuilt(), built + 1);
    EXPECT_NE(shown(*host.h).cacheKey(), inchesBefore);

    // The pixel picture does not depend on it and is shown again from the cache.
    host.h->UsePixels();
    const qint64 pixels = shown(*host.h).cacheKey();
    host.h->refreshScales();
    EXPECT_EQ(shown(*host.h).cacheKey(), pixels);

    // A hidden ruler rebuilds when it is shown again.
    host.v->UseCm();
    const int vBuilt = host.v->picturesBuilt();
    host.v->QWidget::hide();
    host.v->refreshScales();
    EXPECT_EQ(host.v->picturesBuilt(), vBuilt);
    host.v->show();
    EXPECT_EQ(host.v->units(), u"cm"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.v->picturesBuilt() == vBuilt + 1; }));
    EXPECT_EQ(shown(*host.v).cacheKey(), host.v->scalePicture(u"cm"_s).cacheKey());
}

// A ruler that is never shown never draws a scale; one that is shown, or painted into a
// picture, has its scale before anything of it is seen.
TEST(RulerPictures, AHiddenRulerBuildsItsPictureOnlyWhenShownOrPainted)
{
    FakeRulerHost host;
    host.makeRulers();
    host.h->UseInches();
    host.h->CycleUnits();
    EXPECT_EQ(host.h->units(), u"picas"_s);
    EXPECT_EQ(host.h->picturesBuilt(), 0);

    host.h->show();
    const auto *canvas = host.h->findChild<PictureControl *>(u"ticksCanvas"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas->image().isNull(); }));
    EXPECT_EQ(host.h->picturesBuilt(), 1);
    EXPECT_EQ(canvas->image().cacheKey(), host.h->scalePicture(u"picas"_s).cacheKey());

    const QImage painted = host.v->grab().toImage();
    EXPECT_EQ(host.v->picturesBuilt(), 1);
    const QImage scale = host.v->scalePicture(host.v->units());
    ASSERT_FALSE(scale.isNull());
    // A stretch of the scale with marks and a number, and nothing else above it.
    const QRect stretch(0, 120, scale.width(), 80);
    const QPoint canvasAt = host.v->findChild<PictureControl *>(u"ticksCanvas"_s)->pos();
    EXPECT_EQ(painted.copy(stretch.translated(canvasAt)).convertToFormat(QImage::Format_RGB32),
        scale.copy(stretch).convertToFormat(QImage::Format_RGB32));
}

// Rulers put on screen before their text is set in its font look, once drawn, exactly as
// rulers made with it: the unit label's word, font and width, the scale, every pixel.
TEST(RulerTextAfterShow, ADrawnRulerLooksAsOneMadeWithItsText)
{
    const auto drawn = [](bool textLater, const char *units) {
        FakeRulerHost host;
        host.textLater = textLater;
        for (const char *key : { "hUnits", "vUnits" })
            host.prefs().SetPrefString(QLatin1StringView(key), QString::fromLatin1(units));
        host.makeRulers();
        QList<QImage> shots;
        for (Ruler *ruler : { host.h.data(), host.v.data() }) {
            ruler->show();
            const auto *canvas = ruler->findChild<PictureControl *>(u"ticksCanvas"_s);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas->image().isNull(); }));
            const auto *label = ruler->findChild<QLabel *>(u"UnitLabel"_s);
            EXPECT_EQ(
                label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()) + 4);
            shots.append(ruler->grab().toImage());
        }
        return shots;
    };
    for (const char *units : { "pixels", "cm", "inches" }) {
        SCOPED_TRACE(units);
        const QList<QImage> later = drawn(true, units);
        const QList<QImage> atOnce = drawn(false, units);
        ASSERT_EQ(later.size(), 2);
        EXPECT_EQ(later[0], atOnce[0]);
        EXPECT_EQ(later[1], atOnce[1]);
    }
}

} // namespace

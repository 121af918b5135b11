// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "ruler/picture_control.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both rulers visible at their first places, not grouped, the horizontal one in front.
class AppKeys : public AppFixture
{
protected:
    // The rulers exist only after startUngrouped() has opened the App. h and v are borrowed from
    // it and must not be used once TearDown() has reset it.
    void SetUp() override
    {
        AppFixture::SetUp();
        startUngrouped();
        h = app->hRuler();
        v = app->vRuler();
    }

    // Typed to the ruler, as a key reaches its window.
    void type(Ruler &ruler, int key, Qt::KeyboardModifiers modifiers = {}, const QString &text = {})
    {
        // sendEvent delivers before it returns, so a test can check the effect on its next line.
        // It also bypasses the keyboard focus, so keys can be typed to a ruler that is not in
        // front.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&ruler, &event);
    }
    // The menu mark is compared at once, since the tests read it as the state of grouping.
    void group(bool grouped)
    {
        app->rulers().setGrouped(grouped);
        ASSERT_EQ(app->menu().isChecked(u"OptionsGroupRulers"), grouped);
    }
    // The hand-overs and activations that a command started have come to rest.
    void settle(Ruler &front)
    {
        // All three have to hold together: the active window, the application's own idea of the
        // front ruler and the end of the hand-over need not change at the same moment.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return front.isActiveWindow() && app->FrontMost() == &front
                && !app->rulers().handingOver();
        }));
    }

    Ruler *h = nullptr;
    Ruler *v = nullptr;
};

// One arrow key press and the distance it should move the ruler typed to. An empty moved is (0,
// 0): the key must be left alone.
struct MoveCase
{
    const char *what;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool grouped;
    QPoint moved;
};

TEST_F(AppKeys, ArrowsMoveByOneOrTenWithShiftAndAGroupedPartnerAlong)
{
    const MoveCase cases[] = {
        { "left", Qt::Key_Left, {}, false, { -1, 0 } },
        { "shift+right", Qt::Key_Right, Qt::ShiftModifier, false, { 10, 0 } },
        { "up grouped", Qt::Key_Up, {}, true, { 0, -1 } },
        { "shift+left grouped", Qt::Key_Left, Qt::ShiftModifier, true, { -10, 0 } },
        { "shift+down grouped", Qt::Key_Down, Qt::ShiftModifier, true, { 0, 10 } },
        { "ctrl+left is a shortcut", Qt::Key_Left, Qt::ControlModifier, true, {} },
        { "alt+down is a shortcut", Qt::Key_Down, Qt::AltModifier, false, {} },
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.what);
        group(c.grouped);
        // Read anew for each case, because the rulers stay where the earlier cases left them.
        const QPoint hBefore = h->pos();
        const QPoint vBefore = v->pos();
        type(*h, c.key, c.modifiers);
        EXPECT_EQ(h->pos(), hBefore + c.moved);
        // Grouped, the partner moves by the same distance; ungrouped, it must stay put.
        EXPECT_EQ(v->pos(), vBefore + (c.grouped ? c.moved : QPoint()));
    }
}

TEST_F(AppKeys, ARulerPastTheScreenEdgeComesBackWithTheArrows)
{
    // 60 presses of 10 pixels lead from -580 to 20, so neither the negative start nor the crossing
    // of the edge may swallow a step.
    h->move(-580, 40);
    for (int i = 0; i < 60; ++i)
        type(*h, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(h->pos(), QPoint(20, 40));
}

// key and text are given separately because they can disagree: with caps lock on, the key is still
// Key_I without Shift, but the text is a capital.
struct UnitCase
{
    const char *what;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    const char *units; // of the ruler typed to, starting from pixels
};

TEST_F(AppKeys, SmallLettersChooseTheUnitOfTheRulerAndOfAGroupedPartner)
{
    // The last three rows must leave the unit at pixels: a capital typed with Shift, a capital
    // from caps lock, and a control character typed with Ctrl.
    const UnitCase cases[] = {
        { "c", Qt::Key_C, {}, "c", "cm" },
        { "i", Qt::Key_I, {}, "i", "inches" },
        { "k", Qt::Key_K, {}, "k", "picas" },
        { "p", Qt::Key_P, {}, "p", "pixels" },
        { "u cycles", Qt::Key_U, {}, "u", "inches" },
        { "C with shift", Qt::Key_C, Qt::ShiftModifier, "C", "pixels" },
        { "I with caps lock", Qt::Key_I, {}, "I", "pixels" },
        { "ctrl+k", Qt::Key_K, Qt::ControlModifier, "\x0b", "pixels" },
    };
    for (const bool grouped : { false, true }) {
        for (const UnitCase &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (grouped ? " grouped" : ""));
            // Ungrouped first, so that each ruler is put back to pixels on its own before the
            // grouping under test is set.
            group(false);
            h->UsePixels();
            v->UsePixels();
            group(grouped);
            type(*h, c.key, c.modifiers, QString::fromLatin1(c.text));
            EXPECT_EQ(h->units(), QString::fromLatin1(c.units));
            EXPECT_EQ(v->units(), grouped ? QString::fromLatin1(c.units) : u"pixels"_s);
        }
    }
}

TEST_F(AppKeys, DigitsSetTheTransparencyOfTheRulerAndOfAGroupedPartner)
{
    for (const bool grouped : { false, true }) {
        for (const auto &[key, alpha] : { std::pair { Qt::Key_5, 50 }, { Qt::Key_1, 10 },
                 { Qt::Key_9, 90 }, { Qt::Key_0, 100 } }) {
            SCOPED_TRACE(std::to_string(alpha) + (grouped ? " grouped" : ""));
            group(grouped);
            // 30 is the result of none of the digits tried, so it shows whether the partner
            // followed or was left alone.
            v->SetAlpha(30);
            // The digit keys have consecutive codes, so the difference is the digit: Key_5 gives
            // "5".
            type(*h, key, {}, QString::number(key - Qt::Key_0));
            EXPECT_EQ(h->alpha(), alpha);
            // Qt keeps the opacity in 255 steps, so 0.5 may come back as 127/255, about 0.498.
            EXPECT_NEAR(h->windowOpacity(), alpha / 100.0, 1.0 / 255);
            EXPECT_EQ(v->alpha(), grouped ? alpha : 30);
        }
    }
    // With Alt the digit must do nothing: 100 is left from Key_0, the last key of the loop.
    type(*h, Qt::Key_4, Qt::AltModifier, u"4"_s);
    EXPECT_EQ(h->alpha(), 100);
}

// Found by object name among the ruler's descendants, so the name has to match the one the ruler
// gives its lock picture.
QString lockPicture(const Ruler &ruler)
{
    return ruler.findChild<PictureControl *>(u"LockCanvasArt"_s)->pictureName();
}
// The tool tip belongs to a different child than the picture, so both are checked for each ruler.
QString lockTag(const Ruler &ruler)
{
    return ruler.findChild<QWidget *>(u"LockCanvas"_s)->toolTip();
}

TEST_F(AppKeys, GTogglesGroupingWithTheLocksOfBothRulers)
{
    for (const bool grouped : { true, false, true, false }) {
        SCOPED_TRACE(grouped ? "grouping" : "ungrouping");
        // The list keeps growing over the rounds; remembering its size lets the check below see
        // only what this key press brought forward.
        const qsizetype broughtBefore = platform->broughtToFront.size();
        type(*h, Qt::Key_G, {}, u"g"_s);
        // G is ignored during a hand-over, so the next round's key could be lost without this
        // wait.
        settle(*h);
        EXPECT_EQ(app->menu().isChecked(u"OptionsGroupRulers"), grouped);
        // Grouping brings the partner forward with the front ruler; ungrouping leaves both.
        EXPECT_EQ(platform->broughtToFront.mid(broughtBefore).contains(v->windowHandle()), grouped);
        for (const Ruler *ruler : { h, v }) {
            EXPECT_EQ(lockPicture(*ruler), grouped ? u"locklocked"_s : u"lockunlocked"_s);
            EXPECT_EQ(lockTag(*ruler),
                grouped ? u"Click to ungroup rulers"_s : u"Click to group rulers"_s);
        }
    }
    EXPECT_EQ(h->pos(), QPoint(60, 40)) << "grouping moves nothing";
    EXPECT_EQ(v->pos(), QPoint(20, 80));
}

TEST_F(AppKeys, GDoesNothingAsCapitalOrWhileTheFrontRulerHandsOver)
{
    type(*h, Qt::Key_G, Qt::ShiftModifier, u"G"_s);
    EXPECT_FALSE(app->menu().isChecked(u"OptionsGroupRulers"));
    // The key follows with no turn of the event loop between, so the hand-over is still under way
    // when it arrives.
    app->rulers().startHandOver(*h);
    type(*h, Qt::Key_G, {}, u"g"_s);
    EXPECT_FALSE(app->menu().isChecked(u"OptionsGroupRulers"));
}

TEST_F(AppKeys, TTogglesTheInteractiveTickMarks)
{
    const bool before = app->menu().isChecked(u"OptionsShowMousePosition");
    // Typed to the vertical ruler, which is not in front: the toggle must work from either one,
    // and a second press must restore the mark.
    type(*v, Qt::Key_T, {}, u"t"_s);
    EXPECT_NE(app->menu().isChecked(u"OptionsShowMousePosition"), before);
    type(*v, Qt::Key_T, {}, u"t"_s);
    EXPECT_EQ(app->menu().isChecked(u"OptionsShowMousePosition"), before);
}

TEST_F(AppKeys, MoveZeroPointPutsPixelOneOfEachScaleNextToThePointer)
{
    QCursor::setPos(500, 300);
    // Fixed sizes make the places computable: with a thickness of 39 and the pointer at (500,
    // 300), h goes to (501, 300 - 39) and v to (500 - 39, 301).
    h->resize(600, 39);
    v->resize(39, 360);
    v->hide();
    // The result tells whether the ruler was visible before the call; a hidden one is moved and
    // shown all the same.
    EXPECT_TRUE(app->rulers().MoveZeroPoint(*h));
    EXPECT_EQ(h->geometry(), QRect(501, 261, 600, 39));
    EXPECT_FALSE(app->rulers().MoveZeroPoint(*v)) << "was hidden";
    EXPECT_EQ(v->geometry(), QRect(461, 301, 39, 360));
    EXPECT_TRUE(v->isVisible());
    // Near the screen's corner they reach beyond it.
    QCursor::setPos(3, 2);
    app->rulers().MoveZeroPoint(*h);
    app->rulers().MoveZeroPoint(*v);
    // 2 - 39 = -37 and, for v, 3 - 39 = -36: the places are not pulled back onto the screen.
    EXPECT_EQ(h->pos(), QPoint(4, -37));
    EXPECT_EQ(v->pos(), QPoint(-36, 3));
}

TEST_F(AppKeys, OAlignsBothWhenGroupedAndKeepsTheRulerInFront)
{
    group(true);
    // Lets the hand-over begun by grouping finish before the partner is hidden and the key typed.
    settle(*h);
    // Hidden on purpose: aligning a grouped pair has to show the partner as well as move it.
    v->hide();
    QCursor::setPos(500, 300);
    type(*h, Qt::Key_O, {}, u"o"_s);
    EXPECT_EQ(h->pos(), QPoint(501, 261));
    EXPECT_EQ(v->pos(), QPoint(461, 301));
    EXPECT_TRUE(v->isVisible());
    // Showing the partner may not leave it in front; the ruler typed to has to end up there.
    settle(*h);

    group(false);
    QCursor::setPos(700, 500);
    type(*h, Qt::Key_O, {}, u"o"_s);
    EXPECT_EQ(h->pos(), QPoint(701, 461));
    EXPECT_EQ(v->pos(), QPoint(461, 301)) << "alone, the other stays";
}

// Unlike the O key, which moves just the ruler typed to when ungrouped, the menu command places
// both. It also shows the hidden one and keeps the horizontal ruler in front.
TEST_F(AppKeys, TheAlignCommandAlignsBothEvenUngrouped)
{
    v->hide();
    QCursor::setPos(640, 420);
    app->menu().route(u"OptionsAlignRulers");
    EXPECT_EQ(h->pos(), QPoint(641, 381));
    EXPECT_EQ(v->pos(), QPoint(601, 421));
    EXPECT_TRUE(v->isVisible());
    settle(*h);
}

TEST_F(AppKeys, CopyMeasurementIsOfferedWithARulerInFrontAndCopiesTheVisibleRulers)
{
    // Refreshes the enabled states before the Copy item is read.
    app->menu().updateEnabling();
    EXPECT_TRUE(app->menu().item(u"EditCopy")->isEnabled());
    // 99 pixels right of h's zero end, 49 below v's.
    QCursor::setPos(h->x() + 99, v->y() + 49);
    // The pixel at the zero end counts as 1, so offsets of 99 and 49 are copied as 100 and 50.
    app->menu().route(u"EditCopy");
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(QClipboard::Clipboard), u"100 pixels, 50 pixels"_s);
    h->UseInches();
    v->UsePicas();
    app->menu().route(u"EditCopy");
    // At the default 72 ppi, 100 / 72 rounds to 1.389 inches, and 50 points are 4 picas of 12 with
    // 2 left over.
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), u"1.389 inches, 4p2"_s);
    v->hide();
    // A hidden ruler drops out of the text together with its separator.
    app->menu().route(u"EditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), u"1.389 inches"_s);
}

} // namespace

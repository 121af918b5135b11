// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_ruler_host.h"

#include "ruler/picture_control.h"

#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives a real pair of rulers through window activation and reads back which one is in front, its
// close picture, its menu text and the cursor settings. Activation arrives through the event loop,
// so the tests ask for a change and then wait for its effect with qWaitFor. The two helpers find
// the picture and the menu item by the names in the ruler's design. The host counts the windows
// shown through it, which reveals whether a hand-over took place.
QString closePicture(const Ruler &ruler)
{
    return ruler.findChild<PictureControl *>(ruler.design().closeButton.toString())->pictureName();
}

QString menuText(FakeRulerHost &host, const Ruler &ruler)
{
    return host.menu().item(ruler.design().menuItem)->text();
}

class RulerActivation : public testing::Test
{
protected:
    void SetUp() override
    {
        QCursor::setPos(1200, 900); // away from both rulers
        host.makeRulers();
    }
    void TearDown() override
    {
        // The qualified call picks QWidget's own hide(), whatever Ruler declares under that name.
        // The host is still alive here, so the hide events find it.
        host.h->QWidget::hide();
        host.v->QWidget::hide();
    }
    FakeRulerHost host;
};

TEST_F(RulerActivation, GroupedRulersComeForwardTogetherWithTheChosenOneActive)
{
    host.pair.setGrouped(true);
    host.showWindow(*host.v);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.pair.FrontMost() == host.v.get(); }));
    // Drops the shows that brought v forward, leaving those of the hand-over to be counted.
    host.shows = 0;
    host.showWindow(*host.h);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.pair.FrontMost() == host.h.get(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.h->isActiveWindow(); }));
    EXPECT_FALSE(host.pair.handingOver());
    // A lower bound: the three steps must happen, and further shows are tolerated.
    EXPECT_GE(host.shows, 3); // h, then v through the hand-over, then h again
    // The active ruler's item offers to hide it, and that of the visible ruler behind offers to
    // bring it forward.
    EXPECT_EQ(menuText(host, *host.h), u"Hide Horizontal Ruler"_s);
    EXPECT_EQ(menuText(host, *host.v), u"Bring Vertical Ruler Forward"_s);
    EXPECT_EQ(closePicture(*host.h), u"imgclosebutton"_s);
    EXPECT_EQ(closePicture(*host.v), u"imgclosebuttondeactivated"_s);
    EXPECT_EQ(host.unitsMenu, u"pixels"_s);
}

TEST_F(RulerActivation, UngroupedOrAloneFinishesAtOnce)
{
    // Ungrouped with the other visible:
    host.showWindow(*host.v);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.pair.FrontMost() == host.v.get(); }));
    host.shows = 0;
    host.showWindow(*host.h);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.pair.FrontMost() == host.h.get(); }));
    // The direct call alone; a hand-over through v would have brought it to at least 3.
    EXPECT_EQ(host.shows, 1);
}

TEST_F(RulerActivation, ARulerComingForwardEndsTheTabState)
{
    host.pair.ToggleTab();
    // Proves that the state was on, as the last check would otherwise pass with nothing to end.
    ASSERT_TRUE(host.pair.Tabbed());
    host.showWindow(*host.h);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.pair.FrontMost() == host.h.get(); }));
    EXPECT_FALSE(host.pair.Tabbed());
}

TEST_F(RulerActivation, GroupedWithThePartnerHiddenFinishesAtOnce)
{
    // The partner v stays hidden, so there is nothing to hand over to and the one show is the
    // test's own.
    host.pair.setGrouped(true);
    host.showWindow(*host.h);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.pair.FrontMost() == host.h.get(); }));
    EXPECT_EQ(host.shows, 1);
    EXPECT_FALSE(host.pair.handingOver());
}

// A window manager that refuses to activate the partner must not leave the hand-over
// pending for good, nor make it loop.
class RefusingHost : public FakeRulerHost
{
public:
    // Leaves out activation once refuse is set, but still counts and shows the window.
    void showWindow(QWidget &window) override
    {
        ++shows;
        window.show();
        if (!refuse)
            window.activateWindow();
    }
    // Off while both rulers come up normally, then switched on before the click.
    bool refuse = false;
};

TEST(RulerHandOver, ExpiresWhenTheWindowManagerRefusesToActivateThePartner)
{
    // This test builds its own host in place of the fixture's, so it also places the pointer and
    // hides the rulers itself.
    QCursor::setPos(1200, 900);
    RefusingHost host;
    host.makeRulers();
    host.pair.setGrouped(true);
    host.showWindow(*host.v);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.pair.FrontMost() == host.v.get(); }));
    host.showWindow(*host.h);
    // Waits for this hand-over to end too, or the wait for a pending one further down could catch
    // it instead.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return host.h->isActiveWindow() && !host.pair.handingOver(); }));
    host.refuse = true;
    // Bypasses the host's showWindow, so refuse does not stop v; it stops the request that the
    // hand-over then makes for h.
    host.v->activateWindow(); // the user clicks v: it hands over to h, which never comes
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.pair.handingOver(); }));
    // The limit of 2000 ms is how long the expiry may take before the test fails.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.pair.handingOver(); }, 2000));
    // After the expiry the ruler the user chose keeps both the front place and the activation.
    EXPECT_EQ(host.pair.FrontMost(), host.v.get());
    EXPECT_TRUE(host.v->isActiveWindow());
    host.h->QWidget::hide();
    host.v->QWidget::hide();
}

TEST_F(RulerActivation, HidingTheLastVisibleRulerMakesItTheOneToShowAgain)
{
    host.showWindow(*host.h);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.h->isActiveWindow(); }));
    host.h->QWidget::hide();
    // Deactivation follows the hide through the event loop, so the last ruler and the menu text
    // are read after it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.h->activated(); }));
    EXPECT_EQ(host.pair.LastRuler(), host.h.get());
    EXPECT_EQ(menuText(host, *host.h), u"Show Horizontal Ruler"_s);
}

TEST_F(RulerActivation, DeactivationSetsTheCursorByWhereThePointerIs)
{
    host.menu().setChecked(u"OptionsShowMousePosition", true);
    host.showWindow(*host.h);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.h->isActiveWindow(); }));
    host.showWindow(*host.v); // pointer away from h: the cross-hair comes back
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.h->activated(); }));
    EXPECT_TRUE(host.crossHair);

    // Placed before h is shown again, because the pointer must already be over h when it loses
    // activation.
    QCursor::setPos(host.h->geometry().center());
    host.showWindow(*host.h);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.h->isActiveWindow(); }));
    // Set again so that the false expected at the end must come from the steps after this.
    host.showMouse = true;
    host.showWindow(*host.v); // pointer over h: its own cursor, no read-out
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.h->activated(); }));
    EXPECT_FALSE(host.crossHair);
    EXPECT_FALSE(host.showMouse);
}

} // namespace

#include "fake_ruler_host.h"

#include "ruler/picture_control.h"

#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString closePicture(const Ruler &ruler)
{
    return ruler.findChild<PictureControl *>(ruler.design().closeButton)->pictureName();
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
        host.h->QWidget::hide();
        host.v->QWidget::hide();
    }
    FakeRulerHost host;
};

TEST_F(RulerActivation, GroupedRulersComeForwardTogetherWithTheChosenOneActive)
{
    host.menu().setChecked(u"OptionsGroupRulers", true);
    host.v->show();
    host.showWindow(*host.h);
    QTRY_COMPARE(host.frontMost, host.h.get());
    QTRY_VERIFY(host.h->isActiveWindow());
    EXPECT_FALSE(host.h->activatingOtherRuler());
    EXPECT_FALSE(host.v->activatingOtherRuler());
    EXPECT_GE(host.shows, 3); // h, then v through the hand-over, then h again
    EXPECT_EQ(menuText(host, *host.h), u"Hide Horizontal Ruler"_s);
    EXPECT_EQ(menuText(host, *host.v), u"Bring Vertical Ruler Forward"_s);
    EXPECT_EQ(closePicture(*host.h), u"imgclosebutton"_s);
    EXPECT_EQ(closePicture(*host.v), u"imgclosebuttondeactivated"_s);
    EXPECT_FALSE(host.tabbed);
    EXPECT_EQ(host.unitsMenu, u"pixels"_s);
}

TEST_F(RulerActivation, UngroupedOrAloneFinishesAtOnce)
{
    for (bool grouped : { false, true }) {
        SCOPED_TRACE(grouped);
        host.menu().setChecked(u"OptionsGroupRulers", grouped);
        host.v->setVisible(!grouped); // grouped but the other hidden: nothing to bring along
        host.shows = 0;
        host.frontMost = nullptr;
        host.showWindow(*host.h);
        QTRY_COMPARE(host.frontMost, host.h.get());
        EXPECT_EQ(host.shows, 1);
        host.h->QWidget::hide();
        host.v->QWidget::hide();
        QTest::qWait(20);
    }
}

// A window manager that refuses to activate the partner must not leave the hand-over
// pending for good, nor make it loop.
class RefusingHost : public FakeRulerHost
{
public:
    void showWindow(QWidget &window) override
    {
        ++shows;
        window.show();
        if (shows == 1)
            window.activateWindow();
    }
};

TEST(RulerHandOver, ExpiresWhenTheWindowManagerRefusesToActivateThePartner)
{
    QCursor::setPos(1200, 900);
    RefusingHost host;
    host.makeRulers();
    host.menu().setChecked(u"OptionsGroupRulers", true);
    host.v->show();
    host.showWindow(*host.h);
    QTRY_VERIFY(host.h->activatingOtherRuler());
    QTRY_VERIFY_WITH_TIMEOUT(!host.h->activatingOtherRuler(), 2000);
    EXPECT_EQ(host.frontMost, host.h.get());
    EXPECT_EQ(host.shows, 2);
    host.h->QWidget::hide();
    host.v->QWidget::hide();
}

TEST_F(RulerActivation, HidingTheLastVisibleRulerMakesItTheOneToShowAgain)
{
    host.showWindow(*host.h);
    QTRY_VERIFY(host.h->isActiveWindow());
    host.h->QWidget::hide();
    QTRY_VERIFY(!host.h->activated());
    EXPECT_EQ(host.lastRuler, host.h.get());
    EXPECT_EQ(menuText(host, *host.h), u"Show Horizontal Ruler"_s);
}

TEST_F(RulerActivation, DeactivationSetsTheCursorByWhereThePointerIs)
{
    host.menu().setChecked(u"OptionsShowMousePosition", true);
    host.showWindow(*host.h);
    QTRY_VERIFY(host.h->isActiveWindow());
    host.showWindow(*host.v); // pointer away from h: the cross-hair comes back
    QTRY_VERIFY(!host.h->activated());
    EXPECT_TRUE(host.crossHair);

    QCursor::setPos(host.h->geometry().center());
    host.showWindow(*host.h);
    QTRY_VERIFY(host.h->isActiveWindow());
    host.showMouse = true;
    host.showWindow(*host.v); // pointer over h: its own cursor, no read-out
    QTRY_VERIFY(!host.h->activated());
    EXPECT_FALSE(host.crossHair);
    EXPECT_FALSE(host.showMouse);
}

} // namespace

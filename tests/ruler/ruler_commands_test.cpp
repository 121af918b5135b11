// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_ruler_host.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Hands key events and menu commands straight to the rulers, then checks what the host recorded,
// where the rulers went and which menu items are enabled. The pointer position from the setup is
// also the point that aligning uses, so the expected coordinates derive from 1200, 900. Results
// are read straight after the calls, without waiting for the event loop.
class RulerCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        QCursor::setPos(1200, 900);
        host.makeRulers();
    }
    void TearDown() override
    {
        host.h->QWidget::hide();
        host.v->QWidget::hide();
    }
    FakeRulerHost host;
};

TEST_F(RulerCommands, EveryKeyReachesTheKeyCommandsAndIsNotConsumed)
{
    for (const int key : { Qt::Key_Left, Qt::Key_G, Qt::Key_Tab, Qt::Key_5, Qt::Key_Q }) {
        SCOPED_TRACE(key);
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // Delivers the event at once and leaves it owned here, so its accepted flag can be read
        // afterwards.
        QApplication::sendEvent(host.v.get(), &event);
        // Events start out accepted, so false takes an explicit ignore.
        EXPECT_FALSE(event.isAccepted());
        EXPECT_EQ(host.keysTo.last(), host.v.get());
        EXPECT_EQ(host.keys.last(), key);
    }
}

TEST_F(RulerCommands, AligningMovesBothAndBringsTheRulerBackInFrontOfAPartnerThatWasHidden)
{
    for (const bool partnerVisible : { true, false }) {
        SCOPED_TRACE(partnerVisible ? "partner visible" : "partner hidden");
        host.h->show();
        host.v->setVisible(partnerVisible);
        host.h->move(10, 20);
        host.v->move(30, 40);
        host.shows = 0;
        EXPECT_FALSE(host.h->handleMenu(u"OptionsAlignRulers"));
        // The rulers meet around the pointer: h starts one pixel right of it and ends just above,
        // v ends just left and starts one pixel below. An h 39 high would have its top at 861.
        EXPECT_EQ(host.h->pos(), QPoint(1201, 900 - host.h->height()));
        EXPECT_EQ(host.v->pos(), QPoint(1200 - host.v->width(), 901));
        EXPECT_TRUE(host.v->isVisible());
        // Showing a hidden partner takes one call through the host to put the ruler back in front;
        // a visible partner takes none.
        EXPECT_EQ(host.shows, partnerVisible ? 0 : 1);
    }
}

TEST_F(RulerCommands, TheFrontRulerEnablesCopyAlignTheUnitsAndBothDialogs)
{
    host.menu().updateEnabling();
    host.h->enableMenuItems(host.menu());
    for (QStringView item : { u"EditCopy", u"OptionsAlignRulers", u"RulerClose", u"UnitsCm",
             u"UnitsCycleUnits", u"RulerTransparency", u"RulerChangeLength" })
        EXPECT_TRUE(host.menu().item(item)->isEnabled()) << item.toString().toStdString();
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_ruler_host.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using SizeRequest = FakeRulerHost::SizeRequest;

// Sends menu commands and made-up mouse gestures to rulers of a known size and checks the dialog
// requests the host recorded. A length request holds the ruler, its length and its unit, and the
// length is one more than the widget's: 599 wide asks for 600, 359 high for 360. A gesture is a
// press, perhaps a move, and a release on the resize handle, and its request is checked once the
// release has been delivered.
class RulerDialogs : public testing::Test
{
protected:
    void SetUp() override
    {
        host.makeRulers();
        host.h->resize(599, 39);
        host.v->resize(39, 359);
    }

    // Presses, optionally moves, and releases on the resize handle, the way the window
    // system sends a click or the second click of a double-click.
    void clickHandle(
        Ruler &ruler, QEvent::Type press, Qt::KeyboardModifiers modifiers, QPoint movement = {})
    {
        // Found by object name; findChild returns null if no child has it, so this string must
        // match the handle's name.
        QWidget *handle = ruler.findChild<QWidget *>(u"ResizeBox"_s);
        // Kept in global coordinates, because the handle can move with the ruler's edge during the
        // drag and a local point would shift with it.
        const QPoint start = handle->mapToGlobal(handle->rect().center());
        send(*handle, press, start, Qt::LeftButton, Qt::LeftButton, modifiers);
        // A movement of (0, 0) sends no move event, which makes the gesture a plain click.
        if (!movement.isNull())
            send(*handle, QEvent::MouseMove, start + movement, Qt::NoButton, Qt::LeftButton,
                modifiers);
        // The held buttons are empty because Qt reports them as they are after the release.
        send(*handle, QEvent::MouseButtonRelease, start + movement, Qt::LeftButton, {}, modifiers);
    }
    static void send(QWidget &target, QEvent::Type type, QPoint global, Qt::MouseButton button,
        Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
    {
        // Works out the local position at the time of sending, so it fits a handle that an earlier
        // event has moved.
        QMouseEvent event(type, target.mapFromGlobal(global), global, button, held, modifiers);
        QApplication::sendEvent(&target, &event);
    }

    FakeRulerHost host;
};

TEST_F(RulerDialogs, TheLengthCommandHandsTheLengthPlusOneAndTheUnit)
{
    // Changes v alone, which shows that a request carries its own ruler's unit. The length stays
    // in pixels: v hands over 360 with inches, not the 5 that 72 pixels per inch would give.
    host.v->UseInches();
    EXPECT_FALSE(host.h->handleMenu(u"RulerChangeLength"));
    EXPECT_FALSE(host.v->handleMenu(u"RulerChangeLength"));
    EXPECT_EQ(host.sizeDialogs,
        QList<SizeRequest>(
            { { host.h.get(), 600, u"pixels"_s }, { host.v.get(), 360, u"inches"_s } }));
}

TEST_F(RulerDialogs, TheTransparencyCommandOpensTheDialogForThisRuler)
{
    EXPECT_FALSE(host.v->handleMenu(u"RulerTransparency"));
    EXPECT_FALSE(host.h->handleMenu(u"RulerTransparency"));
    // The commands go to v first, so the order also shows that the request follows the ruler
    // addressed.
    EXPECT_EQ(host.alphaDialogs, QList<Ruler *>({ host.v.get(), host.h.get() }));
    EXPECT_TRUE(host.sizeDialogs.isEmpty());
}

// Window managers take Alt with a click for themselves, so a double-click on the handle opens
// the length dialog too. A plain click or drag only resizes.
TEST_F(RulerDialogs, AltClickOrDoubleClickOnTheHandleOpensTheLengthDialog)
{
    struct Case
    {
        const char *name;
        QEvent::Type press;
        Qt::KeyboardModifiers modifiers;
        QPoint movement;
        int length; // after the release, as handed to the dialog
        bool opens;
    };
    // The sideways movement adds to the starting 599: the drag by 40 gives 639, and its 3
    // downwards does not affect the width. The alt-drag by -100 gives 499 and still opens the
    // dialog, with 500 as the length.
    const Case cases[] = {
        { "click", QEvent::MouseButtonPress, {}, {}, 599, false },
        { "drag", QEvent::MouseButtonPress, {}, { 40, 3 }, 639, false },
        { "alt-click", QEvent::MouseButtonPress, Qt::AltModifier, {}, 599, true },
        { "alt-drag", QEvent::MouseButtonPress, Qt::AltModifier, { -100, 0 }, 499, true },
        { "double-click", QEvent::MouseButtonDblClick, {}, {}, 599, true },
        { "double-click drag", QEvent::MouseButtonDblClick, {}, { 21, 0 }, 620, true },
        { "ctrl-click", QEvent::MouseButtonPress, Qt::ControlModifier, {}, 599, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the width and the requests of the row before, so the rows do not depend on their
        // order.
        host.h->resize(599, 39);
        host.sizeDialogs.clear();
        clickHandle(*host.h, c.press, c.modifiers, c.movement);
        EXPECT_EQ(host.h->width(), c.length);
        // The release has to end resizing whether or not it asks for a dialog.
        EXPECT_FALSE(host.resizingNow);
        // Adding 1.0 makes the length a double, as the braces do not accept an int variable there.
        EXPECT_EQ(host.sizeDialogs,
            c.opens ? QList<SizeRequest>({ { host.h.get(), c.length + 1.0, u"pixels"_s } })
                    : QList<SizeRequest>());
    }
}

TEST_F(RulerDialogs, ADoubleClickCountsOnlyForTheReleaseThatEndsIt)
{
    // The second gesture is a plain click, so a double-click still remembered from the first would
    // show up as a second request.
    clickHandle(*host.v, QEvent::MouseButtonDblClick, {});
    clickHandle(*host.v, QEvent::MouseButtonPress, {});
    EXPECT_EQ(host.sizeDialogs, QList<SizeRequest>({ { host.v.get(), 360, u"pixels"_s } }));
}

} // namespace

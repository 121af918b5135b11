// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_ruler_host.h"

#include "ruler/picture_control.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pointer as the window system drives it: events carry its place on the screen, and
// everything from a press to its release goes to the widget that was pressed.
class Pointer
{
public:
    // Remembers the widget and button for the events that follow. It has to come before the first
    // moveTo or release, because send dereferences m_grabber, which is null until a press.
    void press(QWidget &widget, QPoint global, Qt::MouseButton button = Qt::LeftButton)
    {
        m_grabber = &widget;
        m_button = button;
        send(QEvent::MouseButtonPress, global, button, button);
    }
    // A motion names no button as its cause but reports the pressed one as held; a release is the
    // reverse, with the button as cause and nothing held any more. Both match how Qt fills in real
    // mouse events.
    void moveTo(QPoint global) { send(QEvent::MouseMove, global, Qt::NoButton, m_button); }
    void release(QPoint global) { send(QEvent::MouseButtonRelease, global, m_button, {}); }

private:
    void send(QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // The local position is worked out anew for each event. A drag moves the widget under the
        // pointer, so a local position kept from the press would no longer agree with the screen
        // position.
        QMouseEvent event(
            type, m_grabber->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(m_grabber, &event);
    }

    // Not owned, and not cleared by release: a later moveTo would still go to this widget and
    // report the button as held.
    QWidget *m_grabber = nullptr;
    Qt::MouseButton m_button = Qt::LeftButton;
};

// Sends the event straight to the control without moving the real cursor. The control's centre
// serves as both the local and the window position; only the screen position is mapped.
void enter(QWidget &control)
{
    const QPointF at = QRectF(control.rect()).center();
    QEnterEvent event(at, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &event);
}

void leave(QWidget &control)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&control, &event);
}

// A motion with no button held and no enter event before it, unlike Pointer::moveTo, which reports
// the pressed button.
void hover(QWidget &control, QPoint local)
{
    QMouseEvent event(QEvent::MouseMove, local, control.mapToGlobal(local), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &event);
}

// The search covers all descendants of the ruler. The result is dereferenced unchecked, so the
// name must exist and the widget must be a T.
template <typename T = QWidget> T &control(const Ruler &ruler, QStringView name)
{
    return *ruler.findChild<T *>(name.toString());
}

// The object name comes from the ruler's design, so the same helper serves both orientations.
PictureControl &closeButton(const Ruler &ruler)
{
    return control<PictureControl>(ruler, ruler.design().closeButton);
}

Qt::CursorShape windowCursor(const Ruler &ruler)
{
    return ruler.cursor().shape();
}

class RulerPointer : public testing::Test
{
protected:
    void SetUp() override
    {
        // Parked before the rulers show, so that wherever the cursor was left does not decide
        // which widget gets an enter event.
        QCursor::setPos(1200, 900);
        host.makeRulers();
        host.h->show();
        host.v->show();
    }
    void TearDown() override
    {
        // The qualified call runs QWidget's own hide, whatever Ruler declares under that name.
        host.h->QWidget::hide();
        host.v->QWidget::hide();
    }
    Ruler &ruler(Orientation orientation) const
    {
        return orientation == Orientation::Horizontal ? *host.h : *host.v;
    }
    void activate(Ruler &ruler)
    {
        host.showWindow(ruler);
        // A failed ASSERT returns from this helper only; the calling test carries on with the
        // failure recorded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ruler.activated(); }));
    }

    FakeRulerHost host;
    Pointer pointer;
};

// A path of 200 motion events that wanders far past the screen's top left corner and back.
QList<QPoint> wanderingPath(QPoint from)
{
    QList<QPoint> path;
    for (int i = 1; i <= 200; ++i) {
        // Rises from 1 to 100 and falls back to 0, so the path turns round at its halfway point.
        const int out = i <= 100 ? i : 200 - i;
        // The remainders make the steps uneven. The first point is (-16, -10) from the start, the
        // farthest (-1698, -900) at i = 100, and the last (4, 0).
        path.append(from + QPoint(-out * 17 + i % 7, -out * 9 - i % 5));
    }
    return path;
}

TEST_F(RulerPointer, ADragFollowsThePointerOnTheScreenAndTakesAGroupedPartnerAlong)
{
    for (const auto &[dragged, grouped] : { std::pair { Orientation::Horizontal, false },
             { Orientation::Horizontal, true }, { Orientation::Vertical, true } }) {
        Ruler &moving = ruler(dragged);
        Ruler &other = *host.pair.partnerOf(moving);
        SCOPED_TRACE(moving.title().toStdString() + (grouped ? " grouped" : " alone"));
        host.pair.setGrouped(grouped);
        // Taken afresh in each pass, because the pass before left the ruler 30 to the right and 5
        // down, and its partner too when grouped.
        const QPoint origin = moving.pos();
        const QPoint otherOrigin = other.pos();
        const QPoint press = moving.mapToGlobal(QPoint(30, 25));

        pointer.press(control(moving, u"ticksCanvas"), press);
        EXPECT_EQ(windowCursor(moving), Qt::ClosedHandCursor);
        for (const QPoint at : wanderingPath(press)) {
            pointer.moveTo(at);
            // The expected place is always measured from the press, so a step lost or counted
            // twice shows at once. ASSERT stops at the first wrong point instead of reporting up
            // to 200 of them.
            ASSERT_EQ(moving.pos(), origin + (at - press))
                << "pointer at " << at.x() << ", " << at.y();
            ASSERT_EQ(other.pos(), grouped ? otherOrigin + (at - press) : otherOrigin);
        }
        // One single jump of 3000 to the left, to show that the ruler is not held back at the
        // screen's edge.
        const QPoint end = press + QPoint(-3000, -40);
        pointer.moveTo(end);
        EXPECT_EQ(moving.pos(), origin + QPoint(-3000, -40)) << "off the screen";
        pointer.moveTo(press + QPoint(30, 5));
        pointer.release(press + QPoint(30, 5));
        EXPECT_EQ(moving.pos(), origin + QPoint(30, 5));
        EXPECT_EQ(other.pos(), grouped ? otherOrigin + QPoint(30, 5) : otherOrigin);
        EXPECT_EQ(windowCursor(moving), Qt::OpenHandCursor);
        EXPECT_TRUE(QTest::qWaitFor([&] { return moving.isActiveWindow(); }));
    }
    // The count runs on over the three passes: each drag brings the application forward once, not
    // once per motion.
    EXPECT_EQ(host.appActivations, 3);
}

// Through the window, as the platform delivers events: a press goes to the control under
// the pointer, and Qt sends the motions and the release only where the press went.
TEST_F(RulerPointer, APressWhereTheTickMarkStandsStillDragsOnceTheTickHides)
{
    host.menu().setChecked(u"OptionsShowMousePosition", true);
    host.showMouse = true;
    // Takes a screen point; this one lies 60 rows below the ruler's top edge.
    host.h->DrawInteractiveTick(host.h->mapToGlobal(QPoint(300, 60)));
    const QWidget &tick = control(*host.h, u"mouseTick");
    ASSERT_TRUE(tick.isVisible());
    // A child's geometry is in its parent's coordinates, so this point can be used directly as a
    // position in the ruler's window.
    const QPoint onTick = tick.geometry().topLeft() + QPoint(0, 20);
    const QPoint press = host.h->mapToGlobal(onTick);
    const QPoint origin = host.h->pos();
    QWindow *window = host.h->windowHandle();

    // Sent to the window rather than to a widget, so Qt itself picks the receiver from what lies
    // under the point.
    QTest::mousePress(window, Qt::LeftButton, {}, onTick);
    host.showMouse = false; // the pointer is over the ruler now
    // Hides the tick while the button is still down. The drag has to survive the disappearance of
    // the widget that stood under the press.
    host.h->DrawInteractiveTick(press);
    ASSERT_FALSE(tick.isVisible());
    // Window positions are mapped just before each motion because the window moves along. After
    // the first step of (-20, 3), the second lies at (-25, 9) from the pressed point in the
    // window, though it is (-45, 12) on the screen.
    for (const QPoint movement : { QPoint(-20, 3), QPoint(-45, 12) })
        QTest::mouseMove(window, window->mapFromGlobal(press + movement));
    EXPECT_EQ(host.h->pos(), origin + QPoint(-45, 12));
    QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(press + QPoint(-45, 12)));
    EXPECT_EQ(host.appActivations, 1);
    EXPECT_EQ(windowCursor(*host.h), Qt::OpenHandCursor);
}

TEST_F(RulerPointer, GroupingDuringADragTakesThePartnerAlongFromWhereItIs)
{
    const QPoint press = host.h->mapToGlobal(QPoint(200, 20));
    const QPoint otherOrigin = host.v->pos();
    pointer.press(control(*host.h, u"ticksCanvas"), press);
    pointer.moveTo(press + QPoint(50, 0));
    // GroupRulers toggles, so the second call below ungroups again. The 50 pixels dragged before
    // this point must not be made up by the partner: it moves by (70, 10) - (50, 0) = (20, 10).
    host.GroupRulers();
    pointer.moveTo(press + QPoint(70, 10));
    EXPECT_EQ(host.v->pos(), otherOrigin + QPoint(20, 10));
    host.GroupRulers();
    pointer.moveTo(press + QPoint(90, 10));
    // The last 20 pixels were dragged ungrouped, so the partner stays where it was.
    EXPECT_EQ(host.v->pos(), otherOrigin + QPoint(20, 10));
    pointer.release(press + QPoint(90, 10));
}

TEST_F(RulerPointer, OnlyTheLeftButtonDrags)
{
    const QPoint origin = host.h->pos();
    const QPoint press = host.h->mapToGlobal(QPoint(200, 20));
    pointer.press(control(*host.h, u"ticksCanvas"), press, Qt::RightButton);
    pointer.moveTo(press + QPoint(40, 40));
    pointer.release(press + QPoint(40, 40));
    EXPECT_EQ(host.h->pos(), origin);
    // A left-button drag counts one activation, so zero shows that the right button did not start
    // one.
    EXPECT_EQ(host.appActivations, 0);
}

struct ResizeCase
{
    Orientation orientation;
    // Pointer movement from the press. Only its part along the scale counts: (51, 30) makes the
    // horizontal ruler 599 + 51 = 650 long, and (15, 41) makes the vertical one 359 + 41 = 400.
    QPoint movement;
    // Expected length afterwards; 199 and 4999 are the limits that the far movements run into.
    int length;
};

TEST_F(RulerPointer, TheHandleResizesAlongTheScaleWithinTheLimits)
{
    const ResizeCase cases[] = {
        { Orientation::Horizontal, { 51, 30 }, 650 },
        { Orientation::Horizontal, { -3000, 0 }, 199 },
        { Orientation::Horizontal, { 9000, -20 }, 4999 },
        { Orientation::Vertical, { 15, 41 }, 400 },
        { Orientation::Vertical, { 0, -3000 }, 199 },
        { Orientation::Vertical, { 0, 9000 }, 4999 },
    };
    for (const ResizeCase &c : cases) {
        Ruler &resized = ruler(c.orientation);
        SCOPED_TRACE(resized.title().toStdString() + " by " + std::to_string(c.movement.x()) + ", "
            + std::to_string(c.movement.y()));
        // Earlier cases leave the ruler at another length, so each starts from the design size,
        // and the geometry is read only after that.
        resized.resize(resized.design().designSize);
        const RulerDesign &design = resized.design();
        const QRect before = resized.geometry();
        QWidget &handle = control(resized, u"ResizeBox");
        // The handle keeps its distance from the far end while the length changes; this is
        // compared again after the drag.
        const int handleFromFarEnd = resized.length() - design.along(handle.pos());
        const QPoint press = handle.mapToGlobal(handle.rect().center());

        pointer.press(handle, press);
        EXPECT_TRUE(host.resizingNow);
        // There and back again past the limit: the length follows the pointer, not the sum
        // of the steps the limit cut short.
        pointer.moveTo(press + c.movement * 2);
        // With a movement of -3000 the first motion goes to -6000 and the length stops at 199.
        // Adding the way back to that would give 3199, while measuring from the press still gives
        // 199.
        pointer.moveTo(press + c.movement);
        // The top left corner and the size across the scale stay as they were.
        EXPECT_EQ(resized.geometry(),
            QRect(before.topLeft(), design.withLength(before.size(), c.length)));
        EXPECT_EQ(resized.length() - design.along(handle.pos()), handleFromFarEnd);
        pointer.release(press + c.movement);
        EXPECT_FALSE(host.resizingNow);
    }
}

TEST_F(RulerPointer, AResizeEndingOutsideTheRulerBringsTheReadOutBack)
{
    for (const bool outside : { false, true }) {
        SCOPED_TRACE(outside ? "released outside" : "released inside");
        QWidget &handle = control(*host.h, u"ResizeBox");
        const QPoint press = handle.mapToGlobal(handle.rect().center());
        // Set back for each pass, as the pointer starts on the ruler; the release decides whether
        // it becomes true.
        host.showMouse = false;
        pointer.press(handle, press);
        // Moving 40 back along the scale shortens the ruler and the handle follows, so the pointer
        // stays on it. Moving 200 across the scale leaves the narrow ruler altogether.
        const QPoint end = press + (outside ? QPoint(40, 200) : QPoint(-40, 0));
        pointer.moveTo(end);
        pointer.release(end);
        EXPECT_EQ(host.showMouse, outside);
    }
}

struct Release
{
    QPoint at; // in the control's coordinates
    bool inside;
};

// The close button is 11 by 12: its edges count as outside.
const Release closeReleases[] = {
    { { 5, 6 }, true },
    { { 1, 1 }, true },
    { { 0, 6 }, false },
    { { 11, 6 }, false },
    { { 5, 12 }, false },
    { { 30, 6 }, false },
};

TEST_F(RulerPointer, TheCloseButtonHidesTheRulerOnlyWhenReleasedInside)
{
    for (const Orientation orientation : { Orientation::Horizontal, Orientation::Vertical }) {
        Ruler &closing = ruler(orientation);
        PictureControl &button = closeButton(closing);
        for (const Release &release : closeReleases) {
            SCOPED_TRACE(closing.title().toStdString() + " released at "
                + std::to_string(release.at.x()) + ", " + std::to_string(release.at.y()));
            // An inside release in the previous case hid the ruler, so it is shown again before
            // each press.
            closing.show();
            // A cursor other than the expected open hand, so that the check below sees a real
            // change.
            closing.setCursor(Qt::ArrowCursor);
            pointer.press(button, button.mapToGlobal(QPoint(5, 6)));
            EXPECT_EQ(button.pictureName(), u"imgclosebuttondown"_s);
            pointer.release(button.mapToGlobal(release.at));
            EXPECT_EQ(button.pictureName(), u"imgclosebutton"_s);
            EXPECT_EQ(closing.isVisible(), !release.inside);
            if (!release.inside) {
                EXPECT_EQ(windowCursor(closing), Qt::OpenHandCursor);
            }
        }
    }
}

TEST_F(RulerPointer, TheLockButtonGroupsOnAReleaseInsideItsArtToo)
{
    QWindow *window = host.h->windowHandle();
    const QRect lock = control(*host.h, u"LockCanvas").geometry();
    const QWidget &art = control(*host.h, u"LockCanvasArt");
    // mapTo climbs from the art through its parents, so the ruler must be one of its ancestors.
    const QPoint onArt = art.mapTo(host.h.get(), art.rect().center());
    // Every press lands on the art and just the release varies. The second one is on the lock's
    // first column, an edge that counts as outside, as on the close button.
    for (const auto &[release, groups] : { std::pair { onArt, true },
             { QPoint(lock.left(), onArt.y()), false }, { lock.center(), true } }) {
        const bool before = host.menu().isChecked(u"OptionsGroupRulers");
        QTest::mousePress(window, Qt::LeftButton, {}, onArt);
        QTest::mouseRelease(window, Qt::LeftButton, {}, release);
        // An inside release toggles the option, so the result is compared with the state before
        // the press.
        EXPECT_EQ(host.menu().isChecked(u"OptionsGroupRulers"), groups ? !before : before);
    }
}

TEST_F(RulerPointer, TheUnitLabelCyclesOnAReleaseInside)
{
    QWidget &label = control(*host.v, u"UnitLabel");
    pointer.press(label, label.mapToGlobal(QPoint(5, 5)));
    pointer.release(label.mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(host.v->units(), u"inches"_s);
    EXPECT_EQ(windowCursor(*host.v), Qt::ArrowCursor);

    pointer.press(label, label.mapToGlobal(QPoint(5, 5)));
    pointer.release(label.mapToGlobal(QPoint(5, 40)));
    // Released outside, the label must not cycle again, so the unit stays at the inches chosen by
    // the first click.
    EXPECT_EQ(host.v->units(), u"inches"_s);
    EXPECT_EQ(windowCursor(*host.v), Qt::OpenHandCursor);
}

struct Hover
{
    // An object name, except "close", which stands for the close button named by the ruler's
    // design.
    const char *control;
    bool onlyWhileActive;
};

TEST_F(RulerPointer, ControlsShowTheArrowAndTheCloseButtonLightsUpOnlyOnTheActiveRuler)
{
    const Hover hovers[] = {
        { "close", true },
        { "UnitLabel", true },
        { "LockCanvas", false },
        { "ResizeBox", false },
    };
    // The inactive pass comes first, because nothing in this test deactivates the ruler again.
    for (const bool active : { false, true }) {
        if (active)
            activate(*host.h);
        for (const Hover &hovered : hovers) {
            SCOPED_TRACE(std::string(hovered.control) + (active ? " active" : " inactive"));
            QWidget &over = qstrcmp(hovered.control, "close") == 0
                ? closeButton(*host.h)
                : control(*host.h, QString::fromLatin1(hovered.control));
            const bool reacts = active || !hovered.onlyWhileActive;
            const QString closePicture = closeButton(*host.h).pictureName();
            // Set to the opposite of what a reaction gives, so that a control that does nothing
            // can be told from one that reacts. The same is done before the leave event.
            host.h->setCursor(Qt::OpenHandCursor);
            enter(over);
            EXPECT_EQ(windowCursor(*host.h), reacts ? Qt::ArrowCursor : Qt::OpenHandCursor);
            if (&over == &closeButton(*host.h)) {
                EXPECT_EQ(closeButton(*host.h).pictureName(),
                    active ? u"imgclosebuttonover"_s : closePicture);
            }
            host.h->setCursor(Qt::ArrowCursor);
            leave(over);
            EXPECT_EQ(windowCursor(*host.h), reacts ? Qt::OpenHandCursor : Qt::ArrowCursor);
        }
    }
}

TEST_F(RulerPointer, OnlyTheHorizontalCloseButtonLightsUpOnAMoveWithoutEntering)
{
    for (const Orientation orientation : { Orientation::Horizontal, Orientation::Vertical }) {
        Ruler &active = ruler(orientation);
        SCOPED_TRACE(active.title().toStdString());
        // The close button lights up only on the active ruler, so without this the vertical case
        // would pass for the wrong reason.
        activate(active);
        hover(closeButton(active), QPoint(5, 6));
        EXPECT_EQ(closeButton(active).pictureName(),
            orientation == Orientation::Horizontal ? u"imgclosebuttonover"_s : u"imgclosebutton"_s);
    }
}

} // namespace

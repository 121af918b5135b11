// SPDX-License-Identifier: GPL-3.0-or-later
// The Ruler menu's items for the two rulers say what choosing them does, in every state of
// the pair.

#include "app_fixture.h"

#include <array>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts the two rulers into each of 16 states, reads the caption of one ruler's menu item, chooses
// that item and checks that the caption foretold the effect. enter() builds a state through the
// app's own show, hide and grouping calls, so a state is reached the way a user reaches it. As
// choosing an item changes the state, it is built anew for both items, which makes 32 rounds.
struct PairState
{
    Orientation front; // the ruler activated last
    bool hVisible;
    bool vVisible;
    bool grouped;
};

std::string described(const PairState &state)
{
    return std::string(state.front == Orientation::Horizontal ? "h" : "v") + " in front, h "
        + (state.hVisible ? "shown" : "hidden") + ", v " + (state.vVisible ? "shown" : "hidden")
        + (state.grouped ? ", grouped" : ", not grouped");
}

class RulerItems : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        startUngrouped();
    }

    Ruler &ruler(Orientation orientation) { return *app->rulers().ruler(orientation); }

    // Both rulers shown, the other one and then the front one brought forward, the hidden
    // ones hidden last, as H and V hide them.
    void enter(const PairState &state)
    {
        RulerPair &pair = app->rulers();
        pair.setGrouped(state.grouped);
        Ruler &front = ruler(state.front);
        Ruler &other = *pair.partnerOf(front);
        // The front ruler comes second, so that it is the one activated last. Each activation is
        // waited for, as the window system grants it some time after the request.
        for (Ruler *shown : { &other, &front }) {
            app->showWindow(*shown);
            ASSERT_TRUE(QTest::qWaitFor([&] { return shown->isActiveWindow(); }));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pair.handingOver(); }));
        for (const auto &[hidden, visible] :
            { std::pair { &ruler(Orientation::Horizontal), state.hVisible },
                { &ruler(Orientation::Vertical), state.vVisible } }) {
            if (!visible)
                app->hideWindow(*hidden);
        }
        QTest::qWait(20); // activation moves on after a hide
    }
};

TEST_F(RulerItems, EachCaptionSaysWhatChoosingItDoes)
{
    for (const Orientation front : { Orientation::Horizontal, Orientation::Vertical }) {
        // Bit 0 shows the horizontal ruler and bit 1 the vertical one: 2 means h hidden, v shown.
        for (const int visibility : { 0, 1, 2, 3 }) {
            for (const bool grouped : { false, true }) {
                const PairState state { front, (visibility & 1) != 0, (visibility & 2) != 0,
                    grouped };
                for (const Orientation chosen :
                    { Orientation::Horizontal, Orientation::Vertical }) {
                    SCOPED_TRACE(described(state) + ", choosing the "
                        + (chosen == Orientation::Horizontal ? "horizontal" : "vertical")
                        + " ruler's item");
                    // An ASSERT inside enter() leaves only enter(); this wrapper ends the test as
                    // well, rather than judging a state that was never reached.
                    ASSERT_NO_FATAL_FAILURE(enter(state));
                    Ruler &item = ruler(chosen);
                    const RulerDesign &design = item.design();
                    // Caption, visibility and activity are taken before the item is chosen, since
                    // choosing it changes them.
                    const QString caption = app->menu().item(design.menuItem)->text();
                    const bool wasVisible = item.isVisible();
                    const bool wasActive = item.isActiveWindow();
                    app->menu().route(design.menuItem);
                    if (caption == QString::fromLatin1(design.hideText)) {
                        EXPECT_TRUE(wasActive);
                        EXPECT_TRUE(item.isHidden());
                    } else if (caption == QString::fromLatin1(design.bringForwardText)) {
                        EXPECT_TRUE(wasVisible && !wasActive);
                        EXPECT_TRUE(QTest::qWaitFor([&] { return item.isActiveWindow(); }));
                    } else if (caption == QString::fromLatin1(design.showText)) {
                        EXPECT_FALSE(wasVisible);
                        EXPECT_TRUE(item.isVisible());
                    } else {
                        // A caption that is none of the design's three texts fails here instead of
                        // passing unchecked.
                        ADD_FAILURE() << "caption " << caption.toStdString();
                    }
                }
            }
        }
    }
}

} // namespace

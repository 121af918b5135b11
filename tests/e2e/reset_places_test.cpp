// SPDX-License-Identifier: GPL-3.0-or-later
// linomet --reset-places on a real X server: a start with it, and a running Linomet told
// by a second launch, put the rulers back at their first places.

#include "linomet_session.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

// The rulers moved away from their first places and lengthened; the vertical one hidden.
const QString movedRulers = u"PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT
                            "\nGroupRulers\nfalse\nhRuler\n500,400,450,39\nvRuler\n900,200,39,250"
                            "\nvRulerVisible\nfalse\n"_s;
const QRect hFirstPlace(60, 40, 450, 39);
const QRect vFirstPlace(20, 80, 39, 250);

class ResetPlaces : public testing::TestWithParam<WM>
{
protected:
    ResetPlaces()
        : session(GetParam())
    { }
    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        session.writePrefs(movedRulers);
    }

    // Both rulers shown at their first places, and so they are saved at quit.
    void expectRulersAtFirstPlaces(QProcess *process)
    {
        const auto [h, v] = session.waitForRulers();
        ASSERT_FALSE(h.isEmpty());
        ASSERT_FALSE(v.isEmpty());
        EXPECT_TRUE(session.settlesAt(h, hFirstPlace));
        EXPECT_TRUE(session.settlesAt(v, vFirstPlace));
        session.quit(process);
        EXPECT_EQ(session.storedValue(u"hRuler"_s), u"60,40,450,39"_s);
        EXPECT_EQ(session.storedValue(u"vRulerVisible"_s), u"true"_s);
    }

    LinometSession session;
};

TEST_P(ResetPlaces, AStartWithTheOptionPutsTheRulersAtTheirFirstPlaces)
{
    expectRulersAtFirstPlaces(session.launch({ u"--reset-places"_s }));
}

TEST_P(ResetPlaces, ASecondLaunchWithTheOptionTellsTheRunningOne)
{
    QProcess *running = session.launch();
    const QString h = session.waitForWindow(u"hRuler"_s);
    ASSERT_FALSE(h.isEmpty());
    ASSERT_TRUE(session.settlesAt(h, QRect(500, 400, 450, 39)));

    QProcess *second = session.launch({ u"--reset-places"_s });
    EXPECT_TRUE(session.waitForExit(second));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(running->state(), QProcess::Running);
    expectRulersAtFirstPlaces(running);
}

INSTANTIATE_TEST_SUITE_P(
    , ResetPlaces, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

} // namespace

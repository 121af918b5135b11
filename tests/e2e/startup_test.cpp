// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_session.h"
#include "linomet_session.h"
#include "screen_reading.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

class Startup : public testing::TestWithParam<WM>
{
protected:
    Startup()
        : session(GetParam())
    { }
    void SetUp() override { LINOMET_REQUIRE_X(session); }

    // Starts linomet and waits for both rulers, returning their window ids.
    std::pair<QString, QString> startWithBothRulers()
    {
        process = session.launch();
        const auto [h, v] = session.waitForRulers();
        EXPECT_FALSE(h.isEmpty());
        EXPECT_FALSE(v.isEmpty());
        return { h, v };
    }
    // Waits until the window manager has placed the window there.
    void expectPlace(const QString &id, const QRect &expected)
    {
        EXPECT_TRUE(session.settlesAt(id, expected)) << shown(session.bounds(id));
    }

    LinometSession session;
    QProcess *process = nullptr;
};

TEST_P(Startup, FirstStartPlacesBothRulersAndMapsNothingElse)
{
    const auto [h, v] = startWithBothRulers();
    expectPlace(h, QRect(60, 40, 599, 39));
    expectPlace(v, QRect(20, 80, 39, 359));
    // The help window greets a first start on its about page; nothing else is mapped.
    EXPECT_FALSE(session.waitForWindow(u"Linomet Help"_s).isEmpty());
    EXPECT_EQ(session.visibleWindowTitles(process->processId()),
        QStringList({ u"Linomet Help"_s, u"hRuler"_s, u"vRuler"_s }));
    session.quit(process);
    EXPECT_EQ(session.storedValue(u"PrefsExist"_s), u"true"_s);
    EXPECT_EQ(session.storedValue(u"hRuler"_s), u"60,40,599,39"_s);
}

TEST_P(Startup, SavedBoundsComeBackExactly)
{
    session.writePrefs(u"PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT
                       "\nhRuler\n210,333,812,39\nvRuler\n700,20,39,640\n"_s);
    const auto [h, v] = startWithBothRulers();
    expectPlace(h, QRect(210, 333, 812, 39));
    expectPlace(v, QRect(700, 20, 39, 640));
    EXPECT_TRUE(session.waitForFocus(h)); // the front ruler of the last run, grouped with v
    process->terminate(); // SIGTERM quits normally and saves
    EXPECT_TRUE(session.waitForExit(process));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(session.storedValue(u"vRuler"_s), u"700,20,39,640"_s);
    EXPECT_EQ(session.storedValue(u"frontmost"_s), u"hRuler"_s);
}

TEST_P(Startup, AMovedRulerSurvivesAKilledProcess)
{
    session.x().setEnvironmentValue(u"LINOMET_AUTOSAVE_MS"_s, u"100"_s);
    const auto [h, v] = startWithBothRulers();
    expectPlace(h, QRect(60, 40, 599, 39));
    session.x().run({ u"xdotool"_s, u"windowmove"_s, h, u"300"_s, u"400"_s });
    EXPECT_TRUE(desktop::eventually([&] {
        return session.storedValue(u"hRuler"_s) == u"300,400,599,39"_s;
    })) << "written a moment after the move: "
        << qPrintable(session.storedValue(u"hRuler"_s));
    ::kill(pid_t(process->processId()), SIGKILL);
    EXPECT_TRUE(session.waitForExit(process));

    const auto [h2, v2] = startWithBothRulers();
    expectPlace(h2, QRect(300, 400, 599, 39));
    session.quit(process);
}

// Qt's X11 platform ends the process when the X server goes; what changed since the last
// write is written first.
TEST_P(Startup, AMoveJustBeforeTheXServerEndsIsSaved)
{
    // No write comes before the end but the one at exit.
    session.x().setEnvironmentValue(u"LINOMET_AUTOSAVE_MS"_s, u"600000"_s);
    const auto [h, v] = startWithBothRulers();
    expectPlace(h, QRect(60, 40, 599, 39));
    const QRect moved(300, 600, 599, 39); // below the help window
    session.x().run({ u"xdotool"_s, u"windowmove"_s, h, u"300"_s, u"600"_s });
    ASSERT_TRUE(session.settlesAt(h, moved, 1000));
    // The server may end before the program has read of the move: once the moved ruler's tick
    // follows the pointer below it, it has, since the window system's events come in order.
    session.x().run({ u"xdotool"_s, u"mousemove"_s, u"500"_s, u"700"_s });
    ASSERT_TRUE(desktop::eventually([&] {
        return screen::tickLines(screen::grab(session.x()), moved, Orientation::Horizontal)
            == QList<int> { 200 };
    })) << "the moved ruler's tick never came to the pointer";
    session.x().stopServer();
    EXPECT_TRUE(session.waitForExit(process));
    EXPECT_EQ(session.storedValue(u"hRuler"_s), u"300,600,599,39"_s);
}

TEST_P(Startup, ADamagedPreferenceFileStillStarts)
{
    QString damaged = u"hRuler\nnot,a,rect\nvUnits\n\x01\x02\nppi\n-0\nGroupRulers"_s;
    damaged += QString(100000, u'x');
    session.writePrefs(damaged);
    const auto [h, v] = startWithBothRulers();
    expectPlace(v, QRect(20, 80, 39, 359));
    session.quit(process);
}

TEST_P(Startup, ASecondLaunchHandsOverAndExits)
{
    const auto [h, v] = startWithBothRulers();
    QProcess *second = session.launch();
    EXPECT_TRUE(session.waitForExit(second));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(process->state(), QProcess::Running);
    EXPECT_FALSE(session.waitForWindow(u"hRuler"_s).isEmpty());
    session.quit(process);
}

TEST_P(Startup, LaunchesAtTheSameMomentLeaveOneProcess)
{
    QProcess *first = session.launch();
    QProcess *second = session.launch();
    EXPECT_FALSE(session.waitForWindow(u"hRuler"_s).isEmpty());
    // Exactly one hands over and exits 0; the other keeps the rulers.
    EXPECT_TRUE(session.waitForExit(first, 3000) || session.waitForExit(second, 3000));
    const bool firstRuns = first->state() == QProcess::Running;
    const bool secondRuns = second->state() == QProcess::Running;
    EXPECT_NE(firstRuns, secondRuns);
    QProcess *gone = firstRuns ? second : first;
    EXPECT_EQ(gone->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(gone->exitCode(), 0);
    session.quit(firstRuns ? first : second);
}

INSTANTIATE_TEST_SUITE_P(, Startup, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

} // namespace

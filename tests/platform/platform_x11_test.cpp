// SPDX-License-Identifier: GPL-3.0-or-later
// The X11 platform on a real X server, with and without a window manager: keys held with
// xdotool, the focus held by our windows, another client, the root and the window
// manager, and the focus after our windows hide or come to the front.

#include "probe_client.h"
#include "x_session.h"

#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using WindowManager = XSession::WindowManager;

namespace {

// Long enough for a window manager to act on an unmap or a map.
constexpr int settleMs = 500;

std::string windowManagerName(const testing::TestParamInfo<WindowManager> &info)
{
    return info.param == WindowManager::Openbox ? "Openbox" : "NoWindowManager";
}

class X11PlatformTest : public testing::TestWithParam<WindowManager>
{
protected:
    void SetUp() override
    {
        m_session = std::make_unique<XSession>(GetParam());
        LINOMET_REQUIRE_X(*m_session);
        m_probe = std::make_unique<ProbeClient>(*m_session);
        ASSERT_TRUE(m_probe->isReady());
        ASSERT_EQ(m_probe->ask(u"platform"_s), u"x11"_s);
    }

    bool hasWindowManager() const { return GetParam() != WindowManager::None; }
    XSession &session() { return *m_session; }
    ProbeClient &probe() { return *m_probe; }

    QString xdotool(const QStringList &args) const
    {
        return m_session->run(QStringList { u"xdotool"_s } + args).trimmed();
    }

    QString focusedWindow() const { return xdotool({ u"getwindowfocus"_s }); }

    // Shows probe window `name` the way the program shows a ruler and waits for the focus.
    void showOurs(const QString &name)
    {
        probe().ask(u"show "_s + name);
        probe().ask(u"front "_s + name);
        ASSERT_EQ(probe().askUntil(u"focus"_s, u"ours"_s), u"ours"_s);
        ASSERT_EQ(probe().askUntil(u"active"_s, name), name);
    }

    // Starts another program's window, gives it the focus and returns its id.
    QString focusAnotherProgram()
    {
        m_session->start(u"xmessage"_s,
            { u"-title"_s, u"other"_s, u"-geometry"_s, u"+700+300"_s, u"another program"_s });
        const QString id = xdotool({ u"search"_s, u"--sync"_s, u"--name"_s, u"^other$"_s });
        EXPECT_FALSE(id.isEmpty());
        focus(id);
        EXPECT_EQ(probe().askUntil(u"focus"_s, u"other"_s), u"other"_s);
        return id;
    }

    void focus(const QString &windowId) { xdotool({ u"windowfocus"_s, windowId }); }

    QString rootWindow() const
    {
        const QString info = m_session->run({ u"xwininfo"_s, u"-root"_s, u"-int"_s });
        return QRegularExpression(u"Window id: (\\d+)"_s).match(info).captured(1);
    }

    QString windowManagerCheckWindow() const
    {
        const QString property
            = m_session->run({ u"xprop"_s, u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s });
        const QString hex
            = QRegularExpression(u"window id # (0x[0-9a-f]+)"_s).match(property).captured(1);
        return QString::number(hex.toULongLong(nullptr, 16));
    }

    // The answer after the window manager had time to move the focus elsewhere.
    QString focusAfterSettling()
    {
        QThread::msleep(settleMs);
        return probe().ask(u"focus"_s);
    }

private:
    std::unique_ptr<XSession> m_session;
    std::unique_ptr<ProbeClient> m_probe;
};

TEST_P(X11PlatformTest, FocusOnOurWindowIsOurs)
{
    showOurs(u"a"_s);
    EXPECT_EQ(focusedWindow(), probe().ask(u"id a"_s));
}

TEST_P(X11PlatformTest, FocusOnAnotherClientIsAnotherPrograms)
{
    showOurs(u"a"_s);
    const QString other = focusAnotherProgram();
    EXPECT_EQ(focusedWindow(), other);
    EXPECT_EQ(focusAfterSettling(), u"other"_s);
}

// openbox takes a focus on the root straight back; there its own window stands in.
TEST_P(X11PlatformTest, FocusOnTheRootOrTheWindowManagersOwnWindowIsNobodys)
{
    showOurs(u"a"_s);
    focus(hasWindowManager() ? windowManagerCheckWindow() : rootWindow());
    EXPECT_EQ(probe().askUntil(u"focus"_s, u"nobody"_s), u"nobody"_s);
    EXPECT_EQ(focusAfterSettling(), u"nobody"_s);
}

TEST_P(X11PlatformTest, AWindowThatVanishedIsNobodysAndTheProbeLivesOn)
{
    EXPECT_EQ(probe().ask(u"vanished"_s), u"nobody"_s);
    EXPECT_EQ(probe().ask(u"platform"_s), u"x11"_s);
}

TEST_P(X11PlatformTest, HidingOurFocusedWindowKeepsTheFocusOurs)
{
    focusAnotherProgram();
    showOurs(u"a"_s);
    probe().ask(u"keep a"_s);
    // The widget, not only its window, is hidden.
    EXPECT_EQ(probe().ask(u"visible a"_s), u"0"_s);
    EXPECT_EQ(focusAfterSettling(), u"ours"_s);
}

// What hideKeepingFocus prevents: a window manager gives the focus away.
TEST_P(X11PlatformTest, PlainHideOfOurFocusedWindowLetsTheFocusGo)
{
    focusAnotherProgram();
    showOurs(u"a"_s);
    probe().ask(u"hide a"_s);
    EXPECT_EQ(focusAfterSettling(), hasWindowManager() ? u"other"_s : u"nobody"_s);
}

TEST_P(X11PlatformTest, HidingMovesTheFocusToOurTopmostOtherWindow)
{
    // Stacked c over b, created b before c.
    showOurs(u"b"_s);
    showOurs(u"c"_s);
    showOurs(u"a"_s);
    probe().ask(u"keep a"_s);
    EXPECT_EQ(probe().askUntil(u"active"_s, u"c"_s), u"c"_s);
    EXPECT_EQ(focusedWindow(), probe().ask(u"id c"_s));
    EXPECT_EQ(focusAfterSettling(), u"ours"_s);
}

TEST_P(X11PlatformTest, HidingAnUnfocusedWindowLeavesAnotherProgramsFocusAlone)
{
    showOurs(u"a"_s);
    const QString other = focusAnotherProgram();
    probe().ask(u"keep a"_s);
    EXPECT_EQ(probe().ask(u"visible a"_s), u"0"_s);
    EXPECT_EQ(focusAfterSettling(), u"other"_s);
    EXPECT_EQ(focusedWindow(), other);
}

TEST_P(X11PlatformTest, BringToFrontTakesTheFocusBackFromAnotherProgram)
{
    showOurs(u"a"_s);
    focusAnotherProgram();
    probe().ask(u"front a"_s);
    EXPECT_EQ(probe().askUntil(u"focus"_s, u"ours"_s), u"ours"_s);
    EXPECT_EQ(probe().askUntil(u"active"_s, u"a"_s), u"a"_s);
    EXPECT_EQ(focusedWindow(), probe().ask(u"id a"_s));
}

TEST_P(X11PlatformTest, BringToFrontShowsAHiddenWindow)
{
    focusAnotherProgram();
    probe().ask(u"front a"_s);
    EXPECT_EQ(probe().ask(u"visible a"_s), u"1"_s);
    EXPECT_EQ(probe().askUntil(u"focus"_s, u"ours"_s), u"ours"_s);
    EXPECT_EQ(probe().askUntil(u"active"_s, u"a"_s), u"a"_s);
}

TEST_P(X11PlatformTest, BringToFrontAfterTheFocusWentToTheProxy)
{
    showOurs(u"a"_s);
    probe().ask(u"keep a"_s);
    ASSERT_EQ(focusAfterSettling(), u"ours"_s);
    probe().ask(u"front a"_s);
    EXPECT_EQ(probe().askUntil(u"active"_s, u"a"_s), u"a"_s);
    EXPECT_EQ(focusedWindow(), probe().ask(u"id a"_s));
}

TEST_P(X11PlatformTest, MenuBarBandIsTheHeightOfATopPanel)
{
    EXPECT_EQ(probe().ask(u"band"_s), u"0"_s);
    if (hasWindowManager()) {
        // A panel: a client that reserves the top 30 pixels, from which the window manager
        // computes the work area.
        session().start(u"xmessage"_s,
            { u"-title"_s, u"panel"_s, u"-geometry"_s, u"1280x30+0+0"_s, u"panel"_s });
        const QString panel = xdotool({ u"search"_s, u"--sync"_s, u"--name"_s, u"^panel$"_s });
        session().run({ u"xprop"_s, u"-id"_s, panel, u"-f"_s, u"_NET_WM_STRUT"_s, u"32c"_s,
            u"-set"_s, u"_NET_WM_STRUT"_s, u"0, 0, 30, 0"_s });
    } else {
        session().run({ u"xprop"_s, u"-root"_s, u"-f"_s, u"_NET_WORKAREA"_s, u"32c"_s, u"-set"_s,
            u"_NET_WORKAREA"_s, u"0, 30, 1280, 770"_s });
    }
    EXPECT_EQ(probe().askUntil(u"band"_s, u"30"_s), u"30"_s);
}

INSTANTIATE_TEST_SUITE_P(, X11PlatformTest,
    testing::Values(WindowManager::None, WindowManager::Openbox), windowManagerName);

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The rulers among other programs' windows under openbox: kept on top of them, and brought
// back from the tray.

#include "desktop_session.h"
#include "screen_reading.h"

#include "resources/palette.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QRect hPlace(100, 100, 599, 39);

class AmongWindows : public testing::TestWithParam<bool>
{
protected:
    AmongWindows()
        : session(XSession::WindowManager::Openbox)
    { }
    void SetUp() override { LINOMET_REQUIRE_X(session); }
    void TearDown() override
    {
        // Another program may hold the focus, so not Ctrl+Q: SIGTERM quits normally too.
        session.terminate(process);
    }

    XSession &x() { return session.x(); }

    void start(const QString &settings)
    {
        session.writePrefs(desktop::savedSettings(settings));
        process = session.launch();
        h = session.waitForWindow(u"hRuler"_s);
        ASSERT_FALSE(h.isEmpty());
        ASSERT_TRUE(session.waitForFocus(h));
    }

    // Another program's window over the given area, raised and given the focus.
    QString otherWindowOver(const QRect &area)
    {
        x().start(u"xmessage"_s,
            { u"-title"_s, u"other"_s, u"-geometry"_s,
                u"%1x%2+%3+%4"_s.arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()),
                u"another program"_s });
        const QString other = x().run({ u"xdotool"_s, u"search"_s, u"--sync"_s, u"--onlyvisible"_s,
                                          u"--name"_s, u"^other$"_s })
                                  .trimmed();
        x().run({ u"xdotool"_s, u"windowactivate"_s, u"--sync"_s, other });
        x().run({ u"xdotool"_s, u"windowraise"_s, other });
        return other;
    }

    // How much of the ruler's face shows along a row that holds nothing else.
    double faceShown()
    {
        const QImage shot = screen::grab(x());
        const QRect bounds = session.bounds(h);
        int face = 0;
        for (int along = 100; along < 500; ++along) {
            if (screen::at(shot, bounds.topLeft() + QPoint(along, 4)) == resources::palette::face)
                ++face;
        }
        return face / 400.0;
    }

    LinometSession session;
    QProcess *process = nullptr;
    QString h;
};

TEST_P(AmongWindows, KeepRulersOnTopKeepsThemAboveARaisedWindow)
{
    const bool onTop = GetParam();
    start(u"hRuler\n100,100,599,39\nvRulerVisible\nfalse\nRulersOnTop\n"_s
        + (onTop ? u"true\n"_s : u"false\n"_s));
    EXPECT_EQ(session.bounds(h), hPlace);
    const QString state = x().run({ u"xprop"_s, u"-id"_s, h, u"_NET_WM_STATE"_s });
    EXPECT_EQ(state.contains(u"_NET_WM_STATE_ABOVE"_s), onTop) << qPrintable(state);

    const QString other = otherWindowOver(hPlace.adjusted(-50, -50, 50, 50));
    ASSERT_TRUE(session.waitForFocus(other));
    // Without the option the other window covers the ruler: the check can fail.
    EXPECT_TRUE(desktop::eventually([&] { return (faceShown() > 0.9) == onTop; }))
        << faceShown() * 100 << "% of the ruler's face shows";
    EXPECT_EQ(session.bounds(h), hPlace);
}

INSTANTIATE_TEST_SUITE_P(
    , AmongWindows, testing::Bool(), [](const testing::TestParamInfo<bool> &info) {
        return info.param ? std::string("KeptOnTop") : std::string("NotKeptOnTop");
    });

class Tray : public AmongWindows
{
};

struct UntitledWindow
{
    QString id;
    QSize size;
};

// Our windows that carry no title of their own, only the application's name: the tray
// icon, the menus, helpers of Qt's.
QList<UntitledWindow> untitledWindows(const XSession &x)
{
    const QString tree = x.run({ u"xwininfo"_s, u"-root"_s, u"-tree"_s });
    const QRegularExpression window(
        uR"((0x[0-9a-f]+) "Linomet": \("linomet" "Linomet"\)\s+(\d+)x(\d+)\+)"_s);
    QList<UntitledWindow> found;
    for (auto match = window.globalMatch(tree); match.hasNext();) {
        const auto m = match.next();
        found.append({ m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt()) });
    }
    return found;
}

// The icon is a small square in the tray.
QString trayIconIn(const XSession &x)
{
    for (const UntitledWindow &window : untitledWindows(x)) {
        if (window.size.width() > 1 && window.size.width() == window.size.height()
            && window.size.width() <= 64)
            return window.id;
    }
    return {};
}

TEST_F(Tray, TheTrayMenuBringsBackARulerHiddenWithH)
{
    x().start(u"wmdocker"_s);
    ASSERT_FALSE(x().run({ u"xdotool"_s, u"search"_s, u"--sync"_s, u"--name"_s, u"^Docker$"_s })
                     .trimmed()
                     .isEmpty());
    start(u"hRuler\n100,100,599,39\nvRulerVisible\nfalse\n"_s);
    QString icon;
    ASSERT_TRUE(desktop::eventually([&] { return !(icon = trayIconIn(x())).isEmpty(); }))
        << "no tray icon docked";

    x().holdKey(u"h"_s);
    ASSERT_TRUE(session.waitUntilGone(u"hRuler"_s));

    // Right click: the whole menu. Its first menu is Ruler, whose first item is Horizontal.
    // A freshly docked icon may miss the first click while the tray embeds it: click again
    // until the menu opens.
    const qsizetype before = untitledWindows(x()).size();
    ASSERT_TRUE(desktop::eventually(
        [&] {
            x().run({ u"xdotool"_s, u"mousemove"_s, u"--window"_s, icon, u"8"_s, u"8"_s, u"click"_s,
                u"3"_s });
            return desktop::eventually([&] { return untitledWindows(x()).size() > before; }, 1000);
        },
        8000))
        << "no menu opened";
    x().run({ u"xdotool"_s, u"key"_s, u"--delay"_s, u"150"_s, u"Down"_s, u"Right"_s, u"Return"_s });
    EXPECT_FALSE(session.waitForWindow(u"hRuler"_s).isEmpty());
}

} // namespace

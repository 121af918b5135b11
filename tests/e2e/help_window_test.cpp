// SPDX-License-Identifier: GPL-3.0-or-later
// The help window of the real program: the about page at a first start, Ctrl+/ held for
// the features, Escape, and a new pixels-per-inch value redrawing an inch ruler.

#include "desktop_session.h"
#include "linomet_session.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

const QString helpTitle = u"Linomet Help"_s;

// Places in the help window, in its client coordinates, that tell its pages apart.
const QPoint onFeaturesRuler(229, 155); // the face of the ruler in the features picture
const QPoint onDonateButton(245, 275); // the about page's donation button, left of its text
const QPoint onCustomChoice(317, 158); // the conversion page's "Enter a custom value:"

class HelpWindow : public testing::TestWithParam<WM>
{
protected:
    HelpWindow()
        : session(GetParam())
    { }
    void SetUp() override { LINOMET_REQUIRE_X(session); }

    QImage screen()
    {
        const QString file = session.x().tempDir() + u"/screen.png"_s;
        session.x().run({ u"import"_s, u"-window"_s, u"root"_s, u"-depth"_s, u"8"_s, file });
        return QImage(file);
    }
    QColor colourAt(const QString &windowId, QPoint inWindow)
    {
        return screen().pixelColor(session.bounds(windowId).topLeft() + inWindow);
    }
    bool showsFeatures(const QString &id)
    {
        return colourAt(id, onFeaturesRuler) == QColor(255, 255, 179);
    }
    bool showsAbout(const QString &id)
    {
        const QColor button = colourAt(id, onDonateButton);
        return button.red() > 230 && button.green() > 160 && button.blue() < 130;
    }
    // The places of the whole-inch marks of a horizontal ruler: its tick-coloured columns
    // that reach seven pixels up from its bottom edge.
    QList<int> inchMarks(const QString &rulerId)
    {
        const QImage shot = screen();
        const QRect ruler = session.bounds(rulerId);
        QList<int> marks;
        for (int x = 0; x < ruler.width(); ++x) {
            int length = 0;
            while (length < 10
                && shot.pixelColor(ruler.left() + x, ruler.bottom() - length)
                    == QColor(140, 140, 120))
                ++length;
            if (length >= 7)
                marks << x;
        }
        return marks;
    }
    // Waits until the ruler shows its whole-inch marks at those places.
    bool showsInchMarks(const QString &rulerId, const QList<int> &expected)
    {
        QList<int> shown;
        const bool shows = desktop::eventually([&] {
            shown = inchMarks(rulerId);
            return shown == expected;
        });
        if (!shows)
            ADD_FAILURE() << "inch marks at " << testing::PrintToString(shown);
        return shows;
    }
    void key(const QString &name)
    {
        session.x().run({ u"xdotool"_s, u"key"_s, u"--clearmodifiers"_s, name });
    }
    void quit()
    {
        key(u"ctrl+q"_s);
        EXPECT_TRUE(session.waitForExit(process));
    }

    LinometSession session;
    QProcess *process = nullptr;
};

TEST_P(HelpWindow, AFirstStartShowsTheAboutPageBesideBothRulers)
{
    process = session.launch();
    const QString help = session.waitForWindow(helpTitle);
    ASSERT_FALSE(help.isEmpty());
    EXPECT_TRUE(session.waitForFocus(help));
    EXPECT_TRUE(desktop::eventually([&] { return showsAbout(help); }));
    EXPECT_FALSE(showsFeatures(help));
    EXPECT_EQ(session.visibleWindowTitles(process->processId()),
        QStringList({ helpTitle, u"hRuler"_s, u"vRuler"_s }));
    EXPECT_EQ(session.bounds(help), QRect(350, 240, 580, 320)); // centred on 1280 x 800
    quit();
    EXPECT_EQ(session.storedValue(u"TipsWindow"_s), u"350,240,580,320"_s);
    EXPECT_EQ(session.storedValue(u"ppiRadio"_s), u"ppiRadioDefault"_s);
}

// The help window is in front after a first start; a context menu opened on a ruler offers
// that ruler's commands all the same, and they act on it.
TEST_P(HelpWindow, AContextMenuOnARulerServesThatRulerWhileTheHelpWindowIsInFront)
{
    process = session.launch();
    const QString help = session.waitForWindow(helpTitle);
    ASSERT_FALSE(help.isEmpty());
    ASSERT_TRUE(session.waitForFocus(help));
    const auto [h, v] = session.waitForRulers();
    ASSERT_TRUE(session.settlesAt(h, QRect(60, 40, 599, 39)));

    session.xdotool({ u"mousemove"_s, u"300"_s, u"60"_s, u"click"_s, u"3"_s });
    ASSERT_TRUE(session.waitForMenus(process->processId(), 1));
    ASSERT_TRUE(session.waitForKeyboardGrab());
    for (const QString &name : { u"Down"_s, u"Down"_s, u"Right"_s, u"Return"_s }) // Edit, Copy
        key(name);
    EXPECT_TRUE(desktop::eventually([&] {
        return session.x().run({ u"xclip"_s, u"-o"_s, u"-selection"_s, u"clipboard"_s })
            == u"241 pixels, -19 pixels"_s;
    }));
    quit();
}

TEST_P(HelpWindow, CtrlSlashHeldOpensTheFeaturesAndEscapeHidesTheWindow)
{
    process = session.launch();
    const QString help = session.waitForWindow(helpTitle);
    ASSERT_FALSE(help.isEmpty());
    ASSERT_TRUE(session.waitForFocus(help));
    ASSERT_TRUE(desktop::eventually([&] { return showsAbout(help); }));

    session.x().holdKey(u"ctrl+slash"_s, 300);
    EXPECT_TRUE(desktop::eventually([&] { return showsFeatures(help); }));
    const QRect place = session.bounds(help);

    key(u"Escape"_s);
    EXPECT_TRUE(session.waitUntilGone(helpTitle));
    session.x().holdKey(u"ctrl+slash"_s, 300);
    const QString again = session.waitForWindow(helpTitle);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_TRUE(session.waitForFocus(again));
    EXPECT_TRUE(desktop::eventually([&] { return showsFeatures(again); }));
    EXPECT_EQ(session.bounds(again), place);
    quit();
}

TEST_P(HelpWindow, ANewPpiRedrawsAnInchRuler)
{
    session.writePrefs(u"PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT
                       "\nhUnits\ninches\nGroupRulers\nfalse\nvRulerVisible\nfalse\n"_s);
    process = session.launch();
    const QString ruler = session.waitForWindow(u"hRuler"_s);
    ASSERT_FALSE(ruler.isEmpty());
    ASSERT_TRUE(session.waitForFocus(ruler));
    session.x().run({ u"xdotool"_s, u"mousemove"_s, u"1000"_s, u"700"_s });
    EXPECT_TRUE(showsInchMarks(ruler, { 71, 143, 215, 287, 359, 431, 503, 575 }));

    key(u"ctrl+semicolon"_s);
    const QString help = session.waitForWindow(helpTitle);
    ASSERT_FALSE(help.isEmpty());
    ASSERT_TRUE(session.waitForFocus(help));
    const QPoint custom = session.bounds(help).topLeft() + onCustomChoice;
    session.x().run({ u"xdotool"_s, u"mousemove"_s, QString::number(custom.x()),
        QString::number(custom.y()), u"click"_s, u"1"_s });
    // The custom field has the focus with its text selected: typing replaces it.
    session.x().run({ u"xdotool"_s, u"type"_s, u"144"_s });
    key(u"Return"_s);
    session.x().run({ u"xdotool"_s, u"mousemove"_s, u"1000"_s, u"700"_s });
    EXPECT_TRUE(showsInchMarks(ruler, { 143, 287, 431, 575 }));

    quit();
    EXPECT_EQ(session.storedValue(u"ppi"_s), u"144"_s);
    EXPECT_EQ(session.storedValue(u"ppiRadio"_s), u"ppiRadioCustom"_s);
    EXPECT_EQ(session.storedValue(u"customPPI"_s), u"144"_s);
}

INSTANTIATE_TEST_SUITE_P(
    , HelpWindow, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

} // namespace

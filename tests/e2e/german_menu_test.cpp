// SPDX-License-Identifier: GPL-3.0-or-later
// The program in German on a real X server: it finds its translation beside itself, and
// its menu reads German. The picture of the German menu is kept in the build folder.

#include "desktop_session.h"
#include "linomet_session.h"
#include "screen_reading.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

// Where a right click opens the menu: on the horizontal ruler's face at its first place.
constexpr QPoint onRuler(300, 50);
// The menu and its Ruler submenu open below and right of the click, above the help window.
const QRect menuArea(onRuler, QSize(440, 140));

struct Language
{
    QString lang;
    QString helpTitle; // the help window a first start opens beside the rulers
};

// Starts a first run in that language, opens the Ruler submenu of the context menu and
// returns the screen's menu area.
QImage rulerMenu(const Language &language)
{
    LinometSession session(WM::None);
    if (!session.isRunning())
        return {};
    session.x().setEnvironmentValue(u"LANG"_s, language.lang);
    session.x().setEnvironmentValue(u"LANGUAGE"_s, language.lang.left(2));
    QProcess *process = session.launch();
    EXPECT_FALSE(session.waitForWindow(language.helpTitle).isEmpty()) << qPrintable(language.lang);
    const QImage before = screen::grab(session.x()).copy(menuArea);
    session.xdotool({ u"mousemove"_s, QString::number(onRuler.x()), QString::number(onRuler.y()),
        u"click"_s, u"3"_s });
    EXPECT_TRUE(session.waitForMenus(process->processId(), 1) && session.waitForKeyboardGrab());
    session.xdotool({ u"key"_s, u"Down"_s, u"Right"_s });
    EXPECT_TRUE(session.waitForMenus(process->processId(), 2)) << "the Ruler submenu opened";
    QImage menu;
    EXPECT_TRUE(desktop::eventually([&] {
        const QImage shot = screen::grab(session.x());
        menu = shot.copy(menuArea);
        return session.menusDrawn(process->processId(), shot);
    })) << "the menus are drawn";
    EXPECT_NE(menu, before) << "the menu opened";
    session.xdotool({ u"key"_s, u"Escape"_s, u"Escape"_s });
    session.quit(process);
    return menu;
}

TEST(GermanMenu, TheMenuReadsGermanWhereTheLanguageIsGerman)
{
    const QImage german = rulerMenu({ u"de_DE.UTF-8"_s, u"Linomet-Hilfe"_s });
    if (german.isNull())
        GTEST_SKIP() << "no X server";
    const QImage english = rulerMenu({ u"C.UTF-8"_s, u"Linomet Help"_s });
    ASSERT_FALSE(english.isNull());
    EXPECT_NE(german, english) << "the same menu, in other words";

    const QString folder = QStringLiteral(LINOMET_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(german.save(folder + u"/linomet-menu-de.png"_s));
}

} // namespace

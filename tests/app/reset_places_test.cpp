// SPDX-License-Identifier: GPL-3.0-or-later
// Reset Ruler Places: rulers and windows placed anywhere come back where a first start puts
// them, the rulers shown, and so they are saved.

#include "app_fixture.h"

#include "dialogs/tips_window.h"
#include "dialogs/unit_converter.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

class ResetPlaces : public AppFixture
{
protected:
    // The rulers lengthened and moved, the vertical one hidden, the help window and the
    // converter saved in a corner.
    void startMoved()
    {
        writePrefs({ { "PrefsExist", "true" }, { "AppVersion", "1.0.0" },
            { "GroupRulers", "false" }, { "hRuler", "400,300,450,39" },
            { "vRuler", "700,100,39,200" }, { "vRulerVisible", "false" },
            { "TipsWindow", "0,0,580,320" }, { "UnitConverter", "5,5,376,90" } });
        start();
        ASSERT_EQ(app->hRuler()->geometry(), QRect(400, 300, 450, 39));
        ASSERT_FALSE(app->vRuler()->isVisible());
    }
    static QRect centred(QSize size)
    {
        QRect place({}, size);
        place.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
        return place;
    }
};

TEST_F(ResetPlaces, TheMenuItemBringsEveryWindowBackToItsFirstPlace)
{
    startMoved();
    app->rulers().ToggleTab(); // Tab has hidden the rulers
    ASSERT_TRUE(app->rulers().Tabbed());
    EXPECT_TRUE(app->menu().item(MenuItem::RulerResetPlaces)->isEnabled());
    app->menu().route(MenuItem::RulerResetPlaces);

    // Where a first start puts them, with the lengths the user gave them.
    EXPECT_EQ(app->hRuler()->geometry(), QRect(60, 40, 450, 39));
    EXPECT_EQ(app->vRuler()->geometry(), QRect(20, 80, 39, 200));
    EXPECT_TRUE(app->hRuler()->isVisible());
    EXPECT_TRUE(app->vRuler()->isVisible());
    EXPECT_FALSE(app->rulers().Tabbed()) << "Tab hides them again, rather than showing them";
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->hRuler()->isActiveWindow(); }));
    // Not opened by the reset, but where they open next.
    EXPECT_FALSE(app->tipsWindow()->isVisible());
    EXPECT_EQ(app->tipsWindow()->geometry(), centred(TipsWindow::windowSize));
    EXPECT_EQ(app->unitConverter()->geometry(), centred(app->unitConverter()->size()));

    ASSERT_TRUE(app->saveSettings());
    EXPECT_EQ(storedValue(u"hRuler"_s), u"60,40,450,39"_s);
    EXPECT_EQ(storedValue(u"vRuler"_s), u"20,80,39,200"_s);
    EXPECT_EQ(storedValue(u"vRulerVisible"_s), u"true"_s);
    const QRect help = centred(TipsWindow::windowSize);
    EXPECT_EQ(storedValue(u"TipsWindow"_s), u"%1,%2,580,320"_s.arg(help.x()).arg(help.y()));
}

} // namespace

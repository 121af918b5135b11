// SPDX-License-Identifier: GPL-3.0-or-later
// Physical units on two monitors (two_screens.h, in this binary: "main" at ratio 1, "sharp"
// at ratio 2): each monitor's own pixels per inch, and the converter's pixels.
#include "desktop/conversion_settings.h"
#include "dialogs/unit_converter.h"
#include "fake_dialog_host.h"
#include "units/units.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Choice = ConversionSettings::Choice;

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

class MonitorUnits : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        ASSERT_TRUE(mainScreen && sharpScreen);
        host.menu().setChecked(u"OptionsShowMousePosition", true);
    }

    // The monitors report the test's sizes: the emulated ones all report the same.
    ConversionSettings &opened(Choice choice)
    {
        settings = std::make_unique<ConversionSettings>(host, [this](const QScreen *screen) {
            const QString name = screen ? screen->name() : u"main"_s;
            return ScreenFacts { { 1280, 800 }, reported.value(name), name };
        });
        settings->open();
        settings->choose(choice);
        return *settings;
    }

    // The front ruler, shown on that monitor.
    Ruler &frontOn(QScreen *screen)
    {
        Ruler &ruler = *host.FrontMost();
        ruler.move(screen->geometry().topLeft() + QPoint(20, 100));
        ruler.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ruler));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ruler.screen() == screen; }));
        return ruler;
    }

    FakeDialogHost host;
    QScreen *mainScreen = screenNamed(u"main"_s);
    QScreen *sharpScreen = screenNamed(u"sharp"_s);
    QHash<QString, double> reported { { u"main"_s, 96 }, { u"sharp"_s, 163.4567 } };
    std::unique_ptr<ConversionSettings> settings;
};

TEST_F(MonitorUnits, WithTheReportedSizeEachMonitorConvertsWithItsOwn)
{
    host.prefs().SetPrefString(u"customPPI"_s, u"120"_s);
    struct Case
    {
        const char *name;
        Choice choice;
        double sharpReports;
        double onMain;
        double onSharp;
    };
    const Case cases[] = {
        { "reported", Choice::Screen, 163.4567, 96, 163.457 },
        { "a monitor that reports nonsense", Choice::Screen, 3, 96, 72 },
        { "default", Choice::Default, 163.4567, 72, 72 },
        { "custom", Choice::Custom, 163.4567, 120, 120 },
        { "calculated from the main screen", Choice::Calculate, 163.4567, 88.79, 88.79 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reported[u"sharp"_s] = c.sharpReports;
        const ConversionSettings &s = opened(c.choice);
        EXPECT_DOUBLE_EQ(s.ppiOn(mainScreen), c.onMain);
        EXPECT_DOUBLE_EQ(s.ppiOn(sharpScreen), c.onSharp);
        EXPECT_DOUBLE_EQ(s.ppiOn(nullptr), c.onMain) << "no screen is the primary one";
    }
}

TEST_F(MonitorUnits, ThePageSpeaksOfTheMonitorOfTheRulerInFront)
{
    ConversionSettings &s = opened(Choice::Screen);
    frontOn(mainScreen);
    EXPECT_EQ(s.screenInUseText(), u"main: 96 pixels per inch"_s);
    EXPECT_EQ(s.reportedPpi(), 96);

    frontOn(sharpScreen);
    EXPECT_EQ(s.screenInUseText(), u"sharp: 163.457 pixels per inch"_s);
    EXPECT_EQ(s.reportedPpi(), 163.457);
    // Applied again, the value stored is the monitor's in front.
    s.choose(Choice::Screen);
    EXPECT_DOUBLE_EQ(host.ppiValue, 163.457);

    // A monitor whose size is nonsense cannot be chosen while its ruler is in front.
    reported[u"sharp"_s] = 3;
    EXPECT_FALSE(s.reportedPpi());
    EXPECT_TRUE(s.reportedProblem().contains(u"3ppi"_s)) << s.reportedProblem().toStdString();

    s.choose(Choice::Default);
    EXPECT_EQ(s.screenInUseText(), u"sharp: 72 pixels per inch"_s);
}

// The converter counts the pixels the front ruler's read-out counts: where the read-out says
// the first inch ends, the converter says so too.
TEST_F(MonitorUnits, TheConverterCountsThePixelsTheReadOutCounts)
{
    struct Case
    {
        QScreen *screen;
        bool devicePixels;
        QString pixelsPerInch;
    };
    const Case cases[] = {
        { mainScreen, false, u"72"_s },
        { mainScreen, true, u"72"_s },
        { sharpScreen, false, u"72"_s },
        { sharpScreen, true, u"144"_s },
    };
    UnitConverter converter(host);
    converter.show();
    auto *amount = converter.findChild<QLineEdit *>(u"AmountField"_s);
    auto *from = converter.findChild<QComboBox *>(u"FromUnit"_s);
    auto *to = converter.findChild<QComboBox *>(u"ToUnit"_s);
    auto *result = converter.findChild<QLineEdit *>(u"ResultField"_s);
    const auto convert = [&](const QString &text, const QString &fromUnit, const QString &toUnit) {
        amount->setText(text);
        from->setCurrentText(fromUnit);
        to->setCurrentText(toUnit);
        converter.DoConvert();
        return result->text();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen->name().toStdString() + (c.devicePixels ? ", device" : ""));
        Ruler &ruler = frontOn(c.screen);
        ruler.setDevicePixels(c.devicePixels);
        EXPECT_EQ(convert(u"1"_s, units::Inches, units::Pixels), c.pixelsPerInch);
        EXPECT_EQ(convert(c.pixelsPerInch, units::Pixels, units::Inches), u"1"_s);
        EXPECT_EQ(convert(u"6"_s, units::Picas, units::Pixels), c.pixelsPerInch);

        // The read-out on the last device pixel of the first inch, 72 logical pixels long.
        const int inchEnd = int(72 * c.screen->devicePixelRatio()) - 1;
        const QPoint end = ruler.deviceGeometry().topLeft() + QPoint(inchEnd, 300);
        ruler.UsePixels();
        ruler.DrawInteractiveTick(end);
        EXPECT_EQ(ruler.tickView().text, c.pixelsPerInch);
        ruler.UseInches();
        ruler.DrawInteractiveTick(end);
        EXPECT_EQ(ruler.tickView().text, u"1"_s);
    }
}

} // namespace

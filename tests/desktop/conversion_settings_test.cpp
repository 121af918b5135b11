// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/conversion_settings.h"
#include "fake_conversion_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

using Choice = ConversionSettings::Choice;

// The settings against a screen the test chooses: 1280 x 1024, reporting 96 ppi unless a
// test says otherwise.
class ConversionSettingsTest : public testing::Test
{
protected:
    // Builds a new ConversionSettings over the same host and opens it, so preferences written
    // before the call are what it reads. A later call destroys the object returned earlier, so a
    // reference kept from before must not be used again. The lambda reads the screen member when
    // it is called, which lets a test change the screen first.
    ConversionSettings &opened()
    {
        settings = std::make_unique<ConversionSettings>(
            host, [this](const QScreen *) { return screen; });
        settings->open();
        return *settings;
    }
    // The fallback of -1 is a value no test expects, so a preference that was never written fails
    // the comparison.
    double storedPpi() { return host.prefs().GetPrefDouble(u"ppi"_s, -1); }
    QString storedChoice() { return host.prefs().GetPrefString(u"ppiRadio"_s, u"<absent>"_s); }

    // The host and the screen are declared before settings, so they are destroyed after it and the
    // references it was given stay valid for its whole life.
    FakeConversionHost host;
    // The diagonal of 1280 x 1024 is sqrt(1638400 + 1048576), about 1639.2 pixels. Over 17 inches
    // that is 96.424 ppi, the figure many of the tests expect.
    ScreenFacts screen { { 1280, 1024 }, 96, u"DP-1"_s };
    std::unique_ptr<ConversionSettings> settings;
};

TEST_F(ConversionSettingsTest, AFirstStartUsesTheDefaultWithTheFieldsAtTheirDefaults)
{
    // The host starts at 72, which is also the value expected below. With another number here, the
    // check proves that opening wrote it.
    host.ppiValue = 120; // whatever start-up read before
    ConversionSettings &s = opened();
    EXPECT_EQ(s.choice(), Choice::Default);
    EXPECT_EQ(s.customText(), u"96"_s);
    EXPECT_EQ(s.inchesText(), u"17"_s);
    EXPECT_EQ(host.ppiValue, 72);
    EXPECT_EQ(storedPpi(), 72);
    EXPECT_EQ(storedChoice(), u"ppiRadioDefault"_s);
    EXPECT_EQ(host.refreshes, 1);
    // The diagonal field was filled, so its label already shows what it would give.
    EXPECT_EQ(s.inchesLabel(), u"inches = 96.424ppi"_s);
}

TEST_F(ConversionSettingsTest, TheSavedChoiceIsAppliedAtOpen)
{
    // A saved choice, the two saved fields, and what opening must make of them. A choice name that
    // is unknown or differs in case counts as Default, which gives 72 even with 120 in the custom
    // field.
    struct Case
    {
        const char *name;
        QString ppiRadio;
        QString customPPI;
        QString screenInches;
        Choice choice;
        double ppi;
    };
    const Case cases[] = {
        { "custom", u"ppiRadioCustom"_s, u"120.5"_s, u"17"_s, Choice::Custom, 120.5 },
        { "custom kept as typed", u"ppiRadioCustom"_s, u"96.12345"_s, u"17"_s, Choice::Custom,
            96.12345 },
        { "calculate", u"ppiRadioCalculate"_s, u"96"_s, u"17"_s, Choice::Calculate, 96.424 },
        { "calculate, other diagonal", u"ppiRadioCalculate"_s, u"96"_s, u"15"_s, Choice::Calculate,
            109.28 },
        { "reported", u"ppiRadioScreen"_s, u"96"_s, u"17"_s, Choice::Screen, 96 },
        { "damaged", u"ppiRadioNonsense"_s, u"120"_s, u"17"_s, Choice::Default, 72 },
        { "wrong case", u"ppiradiocustom"_s, u"120"_s, u"17"_s, Choice::Default, 72 },
    };
    // The preferences outlive the rounds and opening writes to them, so all three inputs are set
    // again before each opening.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        host.prefs().SetPrefString(u"ppiRadio"_s, c.ppiRadio);
        host.prefs().SetPrefString(u"customPPI"_s, c.customPPI);
        host.prefs().SetPrefString(u"screenInches"_s, c.screenInches);
        ConversionSettings &s = opened();
        EXPECT_EQ(s.choice(), c.choice);
        // A saved custom value is applied at opening with all its decimals: 96.12345 stays
        // 96.12345, while committing the same text in the field gives 96.123.
        EXPECT_DOUBLE_EQ(host.ppiValue, c.ppi);
        EXPECT_DOUBLE_EQ(storedPpi(), c.ppi);
        // The custom field shows its saved text whichever choice is in use, so a user can come
        // back to it.
        EXPECT_EQ(s.customText(), c.customPPI);
    }
}

TEST_F(ConversionSettingsTest, ACommittedCustomValueReadsBackToThreeDecimals)
{
    // The commit reads the number at the start of the text, rounds it to three decimals and writes
    // it back to the field. The ppi drops the sign and is kept from 5 to 5000, so 3 gives 5. Text
    // without a number, zero and 0.001 give 72. In "1e9" the number ends at the e, leaving 1,
    // which is raised to 5.
    struct Case
    {
        QString typed;
        QString shown; // the field after the commit
        double ppi;
    };
    const Case cases[] = {
        { u"96.12345"_s, u"96.123"_s, 96.123 },
        { u"-100"_s, u"-100"_s, 100 }, // the field keeps its sign, the rulers do not
        { u"150px"_s, u"150"_s, 150 },
        { u"abc"_s, u"0"_s, 72 },
        { u""_s, u"0"_s, 72 },
        { u"-0"_s, u"0"_s, 72 },
        { u"0.001"_s, u"0.001"_s, 72 },
        { u"3"_s, u"3"_s, 5 },
        { u"1000000000"_s, u"1000000000"_s, 5000 },
        { u"1e9"_s, u"1"_s, 5 },
    };
    ConversionSettings &s = opened();
    s.choose(Choice::Custom);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Taken before the typing, so that the same count serves both checks: no refresh from
        // typing, exactly one from the commit.
        const int refreshes = host.refreshes;
        s.setCustomText(c.typed);
        EXPECT_EQ(host.refreshes, refreshes) << "typing alone applies nothing";
        s.commitCustom();
        EXPECT_EQ(s.customText(), c.shown);
        EXPECT_DOUBLE_EQ(host.ppiValue, c.ppi);
        EXPECT_DOUBLE_EQ(storedPpi(), c.ppi);
        // The commit refreshes even when the ppi stays the same: four cases in a row, from "abc"
        // to "0.001", give 72 and still count one refresh apiece.
        EXPECT_EQ(host.refreshes, refreshes + 1);
    }
}

TEST_F(ConversionSettingsTest, TheNoteUnderTheCustomFieldSaysWhenTheValueIsNotUsedAsIs)
{
    ConversionSettings &s = opened();
    const QString warning = s.customNote();
    EXPECT_TRUE(warning.startsWith(u"Setting this number too low"_s)) << warning.toStdString();
    s.choose(Choice::Custom);
    s.setCustomText(u"0"_s);
    EXPECT_EQ(s.customNote(), warning) << "not before the value is applied";
    s.commitCustom();
    EXPECT_TRUE(s.customNote().contains(u"0ppi cannot be used"_s)) << s.customNote().toStdString();
    EXPECT_TRUE(s.customNote().contains(u"72ppi"_s));
    // Dropping a sign does not count as replacing the value: -100 is used as 100, and the note
    // returns to the plain warning.
    s.setCustomText(u"-100"_s);
    s.commitCustom();
    EXPECT_EQ(s.customNote(), warning);
}

TEST_F(ConversionSettingsTest, TheDiagonalComputesThePpiAtEveryChangeButAppliesItOnlyOnCommit)
{
    ConversionSettings &s = opened();
    s.choose(Choice::Calculate);
    EXPECT_DOUBLE_EQ(host.ppiValue, 96.424);
    // Emptied and retyped in steps, as a user edits the field. After the first digit the label
    // shows 1639.2 / 1, a value the rulers must not take on the way to 15.
    s.setInchesText({});
    s.setInchesText(u"1"_s);
    EXPECT_EQ(s.inchesLabel(), u"inches = 1639.2ppi"_s);
    s.setInchesText(u"15"_s);
    EXPECT_EQ(s.inchesLabel(), u"inches = 109.28ppi"_s);
    // The label already shows 109.28, but the rulers keep the value from the moment of the choice
    // until the commit.
    EXPECT_DOUBLE_EQ(host.ppiValue, 96.424);
    s.commitInches();
    EXPECT_DOUBLE_EQ(host.ppiValue, 109.28);
    EXPECT_DOUBLE_EQ(s.ScreenPPI(), 109.28);
}

TEST_F(ConversionSettingsTest, ADiagonalThatIsNoPositiveNumberChangesNothing)
{
    ConversionSettings &s = opened();
    s.choose(Choice::Calculate);
    // None of these replaces the last computed value, 96.424 from the 17 inches at opening. It
    // stays in the label, in ScreenPPI() and, after the commit, in the host.
    for (const QString &diagonal : { u"0"_s, u"-17"_s, u"abc"_s, u""_s, u"-0"_s }) {
        SCOPED_TRACE(diagonal.toStdString());
        s.setInchesText(diagonal);
        EXPECT_EQ(s.inchesLabel(), u"inches = 96.424ppi"_s);
        EXPECT_DOUBLE_EQ(s.ScreenPPI(), 96.424);
        s.commitInches();
        EXPECT_DOUBLE_EQ(host.ppiValue, 96.424) << "the previous value of this window";
    }
}

TEST_F(ConversionSettingsTest, ExtremeDiagonalsGiveUsableValues)
{
    ConversionSettings &s = opened();
    s.choose(Choice::Calculate);
    // At 0.001 inch the quotient is about 1639200, which is cut to 5000. At a billion inches it
    // rounds to 0 at three decimals, and 72 takes its place. The last diagonal has more digits
    // than a 64-bit integer can hold. The label shows the value after these limits, not the raw
    // quotient.
    struct Case
    {
        QString diagonal;
        QString label;
        double ppi;
    };
    const Case cases[] = {
        { u"0.001"_s, u"inches = 5000ppi"_s, 5000 },
        { u"1000000000"_s, u"inches = 72ppi"_s, 72 },
        { u"9999999999999999999999999"_s, u"inches = 72ppi"_s, 72 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.diagonal.toStdString());
        s.setInchesText(c.diagonal);
        s.commitInches();
        EXPECT_EQ(s.inchesLabel(), c.label);
        EXPECT_DOUBLE_EQ(host.ppiValue, c.ppi);
    }
}

TEST_F(ConversionSettingsTest, CalculatingBeforeAnyDiagonalWorkedUsesTheDefault)
{
    host.prefs().SetPrefString(u"screenInches"_s, u"0"_s);
    host.prefs().SetPrefString(u"ppiRadio"_s, u"ppiRadioCalculate"_s);
    ConversionSettings &s = opened();
    EXPECT_EQ(s.choice(), Choice::Calculate);
    // With no earlier diagonal to fall back on, 0 stands for "nothing computed yet". The label
    // then shows no number and the rulers get 72, but the choice remains Calculate.
    EXPECT_EQ(s.ScreenPPI(), 0);
    EXPECT_EQ(s.inchesLabel(), u"inches"_s);
    EXPECT_DOUBLE_EQ(host.ppiValue, 72);
}

TEST_F(ConversionSettingsTest, SwitchingAwayAndBackReappliesTheCustomText)
{
    ConversionSettings &s = opened();
    s.choose(Choice::Custom);
    s.setCustomText(u"144"_s);
    s.commitCustom();
    s.choose(Choice::Default);
    EXPECT_DOUBLE_EQ(host.ppiValue, 72);
    EXPECT_EQ(s.customText(), u"144"_s);
    s.setCustomText(u"150"_s); // typed, not committed: the choice handler applies it
    s.choose(Choice::Custom);
    EXPECT_DOUBLE_EQ(host.ppiValue, 150);
    EXPECT_EQ(storedChoice(), u"ppiRadioCustom"_s);
}

TEST_F(ConversionSettingsTest, TheFieldsAreStoredAsTypedAndThePpiStaysAsItIs)
{
    ConversionSettings &s = opened();
    s.setCustomText(u"96.12345"_s);
    // The number is stored without the text after it. Default is the choice in use, so storing
    // keeps the custom text unrounded and leaves the ppi at 72.
    s.setInchesText(u"21.5 inch"_s);
    s.storeSettings();
    EXPECT_EQ(host.prefs().GetPrefString(u"customPPI"_s, {}), u"96.12345"_s);
    EXPECT_EQ(host.prefs().GetPrefString(u"screenInches"_s, {}), u"21.5"_s);
    EXPECT_DOUBLE_EQ(host.ppiValue, 72);
}

// Quitting with a value still being typed: the rulers had better use what is stored.
TEST_F(ConversionSettingsTest, StoringCommitsWhatWasTypedForTheChoiceInUse)
{
    struct Case
    {
        Choice choice;
        QString custom;
        QString inches;
        double ppi;
    };
    const Case cases[] = {
        { Choice::Custom, u"144.00049"_s, u"17"_s, 144 },
        { Choice::Calculate, u"96"_s, u"21.5"_s, 76.242 }, // 1280 x 1024 over 21.5 inches
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(ConversionSettings::choiceName(c.choice).toStdString());
        ConversionSettings &s = opened();
        s.choose(c.choice);
        s.setCustomText(c.custom);
        s.setInchesText(c.inches);
        // Nothing was committed before this call, so the new ppi can only come from the storing
        // itself.
        s.storeSettings();
        EXPECT_DOUBLE_EQ(host.ppiValue, c.ppi);
        EXPECT_DOUBLE_EQ(storedPpi(), c.ppi);
        // The field of the choice in use is stored as its commit left it: 144.00049 becomes 144.
        EXPECT_EQ(
            host.prefs().GetPrefDouble(u"customPPI"_s, 0), c.choice == Choice::Custom ? 144 : 96);
    }
}

TEST_F(ConversionSettingsTest, TheReportedSizeIsAChoiceOnlyWhenItIsPlausible)
{
    struct Case
    {
        double reported;
        bool choosable;
    };
    // Both limits, 50 and 1000, are themselves accepted. NaN and infinity must be refused as well,
    // since they would otherwise spread into every ruler length.
    const Case cases[] = {
        { 96, true },
        { 50, true },
        { 1000, true },
        { 163.4567, true },
        { 49.99, false },
        { 1000.5, false },
        { 0, false },
        { -96, false },
        { std::numeric_limits<double>::quiet_NaN(), false },
        { std::numeric_limits<double>::infinity(), false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reported);
        // Set before opening, because the new settings object is judged against the screen as it
        // is then.
        screen.reportedPpi = c.reported;
        ConversionSettings &s = opened();
        EXPECT_EQ(s.reportedPpi().has_value(), c.choosable);
        EXPECT_EQ(s.reportedProblem().isEmpty(), c.choosable);
        s.choose(Choice::Screen);
        EXPECT_EQ(s.choice(), c.choosable ? Choice::Screen : Choice::Default);
        // A plausible size is rounded to three decimals before use: 163.4567 gives 163.457.
        EXPECT_DOUBLE_EQ(host.ppiValue, c.choosable ? std::round(c.reported * 1000) / 1000 : 72);
        EXPECT_EQ(storedChoice(), c.choosable ? u"ppiRadioScreen"_s : u"ppiRadioDefault"_s);
    }
}

TEST_F(
    ConversionSettingsTest, ASavedReportedChoiceFallsBackToTheDefaultOnAScreenThatReportsNonsense)
{
    // The choice was saved while a screen reported a usable size. The screen is checked again at
    // opening, so the saved name alone does not bring the choice back.
    host.prefs().SetPrefString(u"ppiRadio"_s, u"ppiRadioScreen"_s);
    screen.reportedPpi = 3.2;
    ConversionSettings &s = opened();
    EXPECT_EQ(s.choice(), Choice::Default);
    EXPECT_DOUBLE_EQ(host.ppiValue, 72);
    EXPECT_TRUE(s.reportedProblem().contains(u"3.2ppi"_s)) << s.reportedProblem().toStdString();
}

TEST_F(ConversionSettingsTest, TheSquaredDiagonalDoesNotOverflowOnAHugeScreen)
{
    // The squares add up to 3600000000 + 1600000000 = 5200000000, more than a 32-bit int holds.
    // The root, about 72111.026, over 17 inches gives 4241.825, which is below the limit of 5000
    // and so shows the true quotient.
    screen.pixels = { 60000, 40000 };
    ConversionSettings &s = opened();
    s.choose(Choice::Calculate);
    EXPECT_DOUBLE_EQ(s.ScreenPPI(), 4241.825);
}

} // namespace

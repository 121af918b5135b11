// SPDX-License-Identifier: GPL-3.0-or-later
#include "linomet_session.h"
#include "screen_reading.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

// Names the first place where the screen differs from the expected marks.
std::string firstDifference(const QList<ScaleMark> &expected, const QList<ScaleMark> &found)
{
    // Runs to the longer list's end, so a mark missing or added at the end is reported too: with 3
    // expected and 4 found, index 3 reads "expected nothing, found mark at ...".
    for (qsizetype i = 0; i < std::max(expected.size(), found.size()); ++i) {
        const auto text = [](const QList<ScaleMark> &marks, qsizetype at) {
            return at < marks.size() ? "mark at " + std::to_string(marks[at].along) + " of length "
                    + std::to_string(marks[at].length)
                                     : std::string("nothing");
        };
        // The two size checks come first, since indexing a QList past its end is not allowed.
        if (i >= expected.size() || i >= found.size() || expected[i] != found[i])
            return "mark " + std::to_string(i) + ": expected " + text(expected, i) + ", found "
                + text(found, i) + " (" + std::to_string(found.size()) + " marks found, "
                + std::to_string(expected.size()) + " expected)";
    }
    return "none";
}

// Both rulers at their first places with the pointer far from them, so that no
// interactive tick covers a scale; the horizontal ruler in front, grouped with the other.
class Scales : public FirstPlacesTest
{
protected:
    void SetUp() override
    {
        FirstPlacesTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        session.x().run({ u"xdotool"_s, u"mousemove"_s, u"1100"_s, u"700"_s });
    }

    // Waits until both rulers show the scale of `unit`, reading the screen again and again.
    void expectScalesOf(const QString &unit)
    {
        const QList<ScaleMark> hExpected
            = screen::expectedMarks(unit, Orientation::Horizontal, hBounds.width());
        const QList<ScaleMark> vExpected
            = screen::expectedMarks(unit, Orientation::Vertical, vBounds.height());
        QList<ScaleMark> hFound, vFound;
        QElapsedTimer clock;
        clock.start();
        // Both rulers are read from one shot, so the loop ends early only when both scales are
        // right at the same moment. The time is checked after a grab, so at least one reading is
        // made and a slow grab can overrun the 5 seconds.
        do {
            const QImage shot = screen::grab(session.x());
            hFound = screen::marks(shot, hBounds, Orientation::Horizontal);
            vFound = screen::marks(shot, vBounds, Orientation::Vertical);
        } while ((hFound != hExpected || vFound != vExpected) && clock.elapsed() < 5000);
        // Compares the last reading again, so a timeout fails here with the first differing mark.
        EXPECT_EQ(hFound, hExpected) << "horizontal ruler in " << qPrintable(unit) << ", "
                                     << firstDifference(hExpected, hFound);
        EXPECT_EQ(vFound, vExpected) << "vertical ruler in " << qPrintable(unit) << ", "
                                     << firstDifference(vExpected, vFound);
    }
};

TEST_P(Scales, EachUnitShortcutRedrawsBothGroupedScalesAndIsStored)
{
    // Pixels must be on show before the first shortcut, so that each later match proves a redraw.
    expectScalesOf(u"pixels"_s);
    struct Case
    {
        const char *shortcut;
        QString unit;
    };
    for (const Case &c : { Case { "ctrl+shift+i", u"inches"_s },
             Case { "ctrl+shift+k", u"picas"_s }, Case { "ctrl+shift+c", u"cm"_s } }) {
        SCOPED_TRACE(c.shortcut);
        session.x().run(
            { u"xdotool"_s, u"key"_s, u"--clearmodifiers"_s, QString::fromLatin1(c.shortcut) });
        // Waiting here keeps the next shortcut from being sent before this unit has been drawn or
        // the wait has run out.
        expectScalesOf(c.unit);
    }

    session.x().run({ u"xdotool"_s, u"key"_s, u"--clearmodifiers"_s, u"ctrl+q"_s });
    // The stored units are read only after the process has ended. They are cm because that
    // shortcut came last in the list.
    ASSERT_TRUE(session.waitForExit(process));
    EXPECT_EQ(session.storedValue(u"hUnits"_s), u"cm"_s);
    EXPECT_EQ(session.storedValue(u"vUnits"_s), u"cm"_s);
}

INSTANTIATE_TEST_SUITE_P(, Scales, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

} // namespace

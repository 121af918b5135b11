// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_session.h"
#include "linomet_session.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

class Dialogs : public GroupedRulersTest
{
protected:
    // The window's opacity as the window manager and a compositor read it: 1 without the
    // property.
    double opacity(const QString &id)
    {
        const QString line
            = session.x().run({ u"xprop"_s, u"-id"_s, id, u"_NET_WM_WINDOW_OPACITY"_s });
        const QRegularExpressionMatch value = QRegularExpression(u"= (\\d+)"_s).match(line);
        return value.hasMatch() ? value.captured(1).toDouble() / 0xffffffffu : 1.0;
    }
    bool opacityBecomes(const QString &id, double expected)
    {
        QElapsedTimer clock;
        clock.start();
        while (std::abs(opacity(id) - expected) > 1e-6) {
            if (clock.elapsed() > 3000)
                return false;
            QThread::msleep(30);
        }
        return true;
    }
};

TEST_P(Dialogs, CtrlLTakesATypedLength)
{
    keys({ u"ctrl+l"_s });
    const QString dialog = windowInFront(u"Change Ruler Length"_s);
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_EQ(session.bounds(dialog).size(), QSize(292, 93));
    // The field shows 600 selected: typing replaces it.
    session.xdotool({ u"type"_s, u"300"_s });
    keys({ u"Return"_s });
    EXPECT_TRUE(session.waitUntilGone(u"Change Ruler Length"_s));
    EXPECT_TRUE(session.settlesAt(h, QRect(60, 40, 299, 39)));
    EXPECT_TRUE(session.waitForFocus(h)) << "the ruler is in front again";
}

TEST_P(Dialogs, ADoubleClickOnTheResizeHandleOpensTheLengthDialog)
{
    session.xdotool({ u"mousemove"_s, u"651"_s, u"48"_s, u"click"_s, u"--repeat"_s, u"2"_s,
        u"--delay"_s, u"80"_s, u"1"_s });
    ASSERT_FALSE(windowInFront(u"Change Ruler Length"_s).isEmpty());
    session.xdotool({ u"type"_s, u"5000"_s });
    keys({ u"Escape"_s });
    EXPECT_TRUE(session.waitUntilGone(u"Change Ruler Length"_s));
    // An arrow key after it: once it has moved the ruler, a length would have come first.
    ASSERT_TRUE(session.waitForFocus(h));
    keys({ u"Right"_s });
    EXPECT_TRUE(session.settlesAt(h, QRect(61, 40, 599, 39)))
        << "Escape cancels: " << shown(session.bounds(h));
}

TEST_P(Dialogs, DigitFiveInTheTransparencyDialogSetsBothGroupedRulersToHalf)
{
    keys({ u"ctrl+k"_s });
    ASSERT_FALSE(windowInFront(u"Change Ruler Transparency"_s).isEmpty());
    EXPECT_TRUE(opacityBecomes(h, 0.9)) << opacity(h);
    keys({ u"5"_s });
    EXPECT_TRUE(opacityBecomes(h, 0.5)) << opacity(h);
    EXPECT_TRUE(opacityBecomes(v, 0.5)) << opacity(v);
    keys({ u"Return"_s });
    EXPECT_TRUE(session.waitUntilGone(u"Change Ruler Transparency"_s));
    EXPECT_TRUE(session.waitForFocus(h));
    EXPECT_EQ(session.bounds(h), QRect(60, 40, 599, 39)) << "the digit went to the dialog only";
}

// The converter's result, compared on the screen with the amount 72 converted from pixels to
// pixels, which it shows as typed.
TEST_P(Dialogs, TheConverterTurnsOneInchIntoSeventyTwoPixels)
{
    const QString converter = openConverter();
    ASSERT_FALSE(converter.isEmpty());
    const QRect result(session.bounds(converter).topLeft() + QPoint(206, 15), QSize(60, 20));
    // Drawn once its corner is no longer the bare screen's black; it converts on Return
    // only, so each Return changes the result area once.
    ASSERT_TRUE(desktop::eventually([&] { return colourAt(converter, { 2, 2 }) != Qt::black; }));
    const auto resultChangesFrom = [&](const QString &before) {
        QString now;
        EXPECT_TRUE(desktop::eventually([&] {
            now = screenArea(result);
            return now != before;
        })) << "the result area shows the number";
        return now;
    };

    const QString empty = screenArea(result);
    session.xdotool({ u"type"_s, u"72"_s });
    keys({ u"Return"_s });
    const QString seventyTwo = resultChangesFrom(empty);
    session.xdotool({ u"type"_s, u"1"_s });
    keys({ u"Return"_s });
    resultChangesFrom(seventyTwo);

    keys({ u"Tab"_s, u"Down"_s }); // from inches
    EXPECT_TRUE(desktop::eventually([&] { return screenArea(result) == seventyTwo; }));

    keys({ u"ctrl+w"_s });
    EXPECT_TRUE(session.waitUntilGone(u"Unit Converter"_s));
    EXPECT_TRUE(session.waitForFocus(h)) << "closing it keeps the focus with us";
}

INSTANTIATE_TEST_SUITE_P(, Dialogs, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

// Openbox takes Alt with a click to move the window, so this part of the pointer is seen
// only without it.
class DialogsWithoutAWindowManager : public Dialogs
{
};

TEST_P(DialogsWithoutAWindowManager, AltClickOnTheResizeHandleOpensTheLengthDialog)
{
    session.xdotool({ u"mousemove"_s, u"651"_s, u"48"_s, u"keydown"_s, u"alt"_s, u"click"_s, u"1"_s,
        u"keyup"_s, u"alt"_s });
    ASSERT_FALSE(windowInFront(u"Change Ruler Length"_s).isEmpty());
    keys({ u"Escape"_s });
    EXPECT_TRUE(session.waitUntilGone(u"Change Ruler Length"_s));
}

INSTANTIATE_TEST_SUITE_P(
    , DialogsWithoutAWindowManager, testing::Values(WM::None), windowManagerTestName);

} // namespace

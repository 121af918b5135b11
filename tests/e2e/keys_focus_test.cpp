// SPDX-License-Identifier: GPL-3.0-or-later
// Habits of a desktop user: chords that belong to the desktop, the keyboard in the help
// window and the converter, the context menu's point.

#include "desktop_session.h"
#include "linomet_session.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

class KeysAndFocus : public GroupedRulersTest
{
protected:
    bool clipboardBecomes(const QString &expected)
    {
        return desktop::eventually([&] { return clipboard() == expected; }, 3000);
    }
    bool visible(const QString &title) { return !session.waitForWindow(title, 300).isEmpty(); }
    // Right-presses the horizontal ruler at that point, then takes the pointer far away
    // before the menu's keys choose an item, as a pointer on the item would be.
    void contextMenuAt(QPoint at, const QStringList &choose)
    {
        session.xdotool({ u"mousemove"_s, QString::number(at.x()), QString::number(at.y()),
            u"click"_s, u"3"_s });
        QThread::msleep(300);
        desktop::movePointer(session.x(), { 1100, 700 });
        QThread::msleep(100);
        keys(choose);
    }
};

// Each chord belongs to the desktop or to an edit field; none of them is the polled key
// inside it.
TEST_P(KeysAndFocus, PolledKeysActOnlyWithoutAModifierButShift)
{
    for (const QString &chord : { u"alt+Tab"_s, u"super+Tab"_s, u"ctrl+v"_s, u"ctrl+h"_s,
             u"ctrl+space"_s, u"alt+space"_s, u"Control_R+Tab"_s, u"Alt_R+h"_s,
             u"ISO_Level3_Shift+v"_s, u"Super_R+h"_s, u"Hyper_L+Tab"_s, u"Meta_L+v"_s }) {
        SCOPED_TRACE(chord.toStdString());
        session.x().holdKey(chord, 250);
        QThread::msleep(200);
        EXPECT_TRUE(visible(u"hRuler"_s));
        EXPECT_TRUE(visible(u"vRuler"_s));
        // A window switcher or a window menu may have taken the keyboard; the next chord
        // starts in the ruler.
        keys({ u"Escape"_s });
        session.xdotool({ u"windowactivate"_s, h });
        ASSERT_TRUE(session.waitForFocus(h));
    }
    // Shift is no modifier here: Shift+H is H.
    session.x().holdKey(u"shift+h"_s, 250);
    EXPECT_TRUE(session.waitUntilGone(u"hRuler"_s));
}

TEST_P(KeysAndFocus, TheConverterShowsTheWholeResultToSelectAndCopy)
{
    const QString converter = openConverter();
    ASSERT_FALSE(converter.isEmpty());
    session.xdotool({ u"type"_s, u"1000000"_s });
    keys({ u"Tab"_s, u"Down"_s }); // from inches
    QThread::msleep(300);

    const QPoint result = session.bounds(converter).topLeft() + QPoint(236, 25);
    session.xdotool({ u"mousemove"_s, QString::number(result.x()), QString::number(result.y()),
        u"click"_s, u"1"_s });
    keys({ u"ctrl+a"_s, u"ctrl+c"_s });
    EXPECT_TRUE(clipboardBecomes(u"72000000"_s)) << clipboard().toStdString();

    // A double click selects the number, as in any field.
    session.xdotool({ u"click"_s, u"--repeat"_s, u"2"_s, u"--delay"_s, u"80"_s, u"1"_s });
    keys({ u"ctrl+c"_s });
    EXPECT_TRUE(clipboardBecomes(u"72000000"_s)) << clipboard().toStdString();
}

TEST_P(KeysAndFocus, CtrlTabAndCtrlPageKeysTurnTheHelpWindowsPages)
{
    keys({ u"ctrl+semicolon"_s });
    const QString help = windowInFront(u"Linomet Help"_s);
    ASSERT_FALSE(help.isEmpty());
    QThread::msleep(300);
    const QRect window = session.bounds(help);
    const QRect pages(window.topLeft() + QPoint(0, 50), QSize(window.width(), 250));
    const QString conversion = screenArea(pages);

    keys({ u"ctrl+Tab"_s });
    QThread::msleep(300);
    const QString about = screenArea(pages);
    EXPECT_NE(about, conversion) << "ctrl+Tab turns to the next page";
    keys({ u"ctrl+shift+Tab"_s });
    QThread::msleep(300);
    EXPECT_EQ(screenArea(pages), conversion) << "ctrl+shift+Tab turns back";
    keys({ u"ctrl+Next"_s });
    QThread::msleep(300);
    EXPECT_EQ(screenArea(pages), about) << "ctrl+PageDown";
    keys({ u"ctrl+Prior"_s, u"ctrl+Prior"_s });
    QThread::msleep(300);
    const QString shortcuts = screenArea(pages);
    EXPECT_NE(shortcuts, conversion) << "ctrl+PageUp";
    EXPECT_NE(shortcuts, about);
    EXPECT_TRUE(visible(u"hRuler"_s)) << "ctrl+Tab is no polled Tab";
}

// The rulers use the value that quitting stores, however the field was left.
TEST_P(KeysAndFocus, ATypedPixelsPerInchAppliesWhenTheFieldOrItsWindowIsLeft)
{
    for (const bool byClosing : { false, true }) {
        SCOPED_TRACE(byClosing ? "the window closes" : "a ruler takes the focus");
        keys({ u"ctrl+semicolon"_s });
        const QString help = windowInFront(u"Linomet Help"_s);
        ASSERT_FALSE(help.isEmpty());
        // The custom choice, then its field.
        for (const QPoint at : { QPoint(317, 158), QPoint(488, 159) }) {
            const QPoint onScreen = session.bounds(help).topLeft() + at;
            session.xdotool({ u"mousemove"_s, QString::number(onScreen.x()),
                QString::number(onScreen.y()), u"click"_s, u"1"_s });
            QThread::msleep(200);
        }
        const QString typed = byClosing ? u"120"_s : u"144"_s;
        keys({ u"ctrl+a"_s });
        session.xdotool({ u"type"_s, typed });
        if (byClosing) {
            keys({ u"ctrl+w"_s });
            ASSERT_TRUE(session.waitUntilGone(u"Linomet Help"_s));
        } else {
            session.xdotool({ u"mousemove"_s, u"300"_s, u"60"_s, u"click"_s, u"1"_s });
            ASSERT_TRUE(session.waitForFocus(h));
        }
        // One inch along the ruler at the typed value reads 1 inch.
        keys({ u"ctrl+shift+i"_s });
        desktop::movePointer(session.x(), { 60 + typed.toInt() - 1, 700 });
        QThread::msleep(200);
        EXPECT_EQ(desktop::copiedMeasurement(session.x()).section(u", "_s, 0, 0).toStdString(),
            "1 inches");
        keys({ u"ctrl+shift+p"_s });
    }
}

TEST_P(KeysAndFocus, ContextMenuCommandsActWhereTheMenuWasOpened)
{
    keys({ u"ctrl+shift+p"_s });
    contextMenuAt({ 300, 60 }, { u"Down"_s, u"Down"_s, u"Right"_s, u"Return"_s }); // Edit, Copy
    EXPECT_TRUE(clipboardBecomes(u"241 pixels, -19 pixels"_s)) << clipboard().toStdString();

    contextMenuAt({ 300, 60 },
        { u"Down"_s, u"Down"_s, u"Down"_s, u"Down"_s, u"Right"_s, u"Down"_s, u"Down"_s,
            u"Return"_s }); // Options, Align Rulers at Mouse Location
    EXPECT_TRUE(session.settlesAt(h, QRect(301, 21, 599, 39))) << shown(session.bounds(h));
    EXPECT_TRUE(session.settlesAt(v, QRect(261, 61, 39, 359))) << shown(session.bounds(v));

    // The shortcut keeps using the pointer.
    keys({ u"ctrl+o"_s });
    EXPECT_TRUE(session.settlesAt(h, QRect(1101, 661, 599, 39))) << shown(session.bounds(h));
}

// Tab hides the rulers and Tab brings them back with the keyboard focus, so the front ruler's
// keys work without a click first.
TEST_P(KeysAndFocus, AfterTabTwiceTheFrontRulerHasTheKeys)
{
    session.x().holdKey(u"Tab"_s, 250);
    ASSERT_TRUE(session.waitUntilGone(u"hRuler"_s));
    ASSERT_TRUE(session.waitUntilGone(u"vRuler"_s));
    session.x().holdKey(u"Tab"_s, 250);
    ASSERT_TRUE(visible(u"hRuler"_s));
    ASSERT_TRUE(visible(u"vRuler"_s));
    EXPECT_TRUE(session.waitForFocus(h, 2000));
    keys({ u"Right"_s });
    EXPECT_TRUE(session.settlesAt(h, QRect(61, 40, 599, 39))) << shown(session.bounds(h));
}

// Going straight from the converter to the settings page and back, a key held in a field
// stays there: no ruler hides, none comes forward, none changes its transparency.
TEST_P(KeysAndFocus, KeysTypedInTheConverterOrTheSettingsFieldNeverReachTheRulers)
{
    const QString converter = openConverter();
    ASSERT_FALSE(converter.isEmpty());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        keys({ u"ctrl+semicolon"_s });
        const QString help = windowInFront(u"Linomet Help"_s);
        ASSERT_FALSE(help.isEmpty());
        for (const QString &key : { u"h"_s, u"v"_s, u"space"_s }) {
            session.x().holdKey(key, 250);
            EXPECT_TRUE(visible(u"hRuler"_s)) << "in the settings page: " << key.toStdString();
            EXPECT_TRUE(visible(u"vRuler"_s)) << "in the settings page: " << key.toStdString();
            EXPECT_TRUE(session.waitForFocus(help, 300)) << key.toStdString();
        }
        // Back as a click on it would: the window system moves the focus.
        session.xdotool({ u"windowraise"_s, converter, u"windowfocus"_s, converter });
        ASSERT_TRUE(session.waitForFocus(converter));
        for (const QString &key : { u"h"_s, u"v"_s, u"space"_s }) {
            session.x().holdKey(key, 250);
            EXPECT_TRUE(visible(u"hRuler"_s)) << "in the converter: " << key.toStdString();
            EXPECT_TRUE(visible(u"vRuler"_s)) << "in the converter: " << key.toStdString();
            EXPECT_TRUE(session.waitForFocus(converter, 300)) << key.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, KeysAndFocus, testing::Values(WM::None, WM::Openbox),
    [](const testing::TestParamInfo<WM> &info) {
        return info.param == WM::None ? std::string("NoWindowManager") : std::string("Openbox");
    });

} // namespace

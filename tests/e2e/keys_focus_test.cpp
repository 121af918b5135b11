// SPDX-License-Identifier: GPL-3.0-or-later
// Habits of a desktop user: chords that belong to the desktop, the keyboard in the help
// window and the converter, the context menu's point.

#include "desktop_session.h"
#include "linomet_session.h"
#include "screen_reading.h"

#include "resources/palette.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

using WM = XSession::WindowManager;

bool shows(const LinometSession &session, const QString &title)
{
    return !session.waitForWindow(title, 300).isEmpty();
}

class KeysAndFocus : public GroupedRulersTest
{
protected:
    bool clipboardBecomes(const QString &expected)
    {
        return desktop::eventually([&] { return clipboard() == expected; }, 3000);
    }
    bool visible(const QString &title) { return shows(session, title); }
    // Right-presses the horizontal ruler at that point, then takes the pointer far away
    // before the menu's keys choose an item, as a pointer on the item would be.
    void contextMenuAt(QPoint at, const QStringList &choose)
    {
        session.xdotool({ u"mousemove"_s, QString::number(at.x()), QString::number(at.y()),
            u"click"_s, u"3"_s });
        ASSERT_TRUE(menuOpen());
        desktop::movePointer(session.x(), { 1100, 700 });
        keys(choose);
    }
    // Shift+Right and Shift+Left in the horizontal ruler, seen to move both grouped rulers:
    // every key before them has been read by then.
    void keysSoFarRead()
    {
        const QRect hAt = session.bounds(h);
        const QRect vAt = session.bounds(v);
        for (const auto &[key, by] :
            { std::pair { u"shift+Right"_s, 10 }, { u"shift+Left"_s, 0 } }) {
            keys({ key });
            ASSERT_TRUE(session.settlesAt(h, hAt.translated(by, 0))) << shown(session.bounds(h));
            ASSERT_TRUE(session.settlesAt(v, vAt.translated(by, 0))) << shown(session.bounds(v));
        }
    }
    // The help window's page once it is drawn, as a fingerprint of its pages' area.
    QRect pagesOf(const QString &help)
    {
        const QRect window = session.bounds(help);
        return { window.topLeft() + QPoint(0, 50), QSize(window.width(), 250) };
    }
    bool pagesBecome(const QRect &pages, const std::function<bool(const QString &)> &holds)
    {
        return desktop::eventually([&] { return holds(screenArea(pages)); });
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
        // A window switcher or a window menu may have taken the keyboard; the next chord
        // starts in the ruler.
        keys({ u"Escape"_s });
        session.xdotool({ u"windowactivate"_s, h });
        ASSERT_TRUE(session.waitForFocus(h));
        ASSERT_NO_FATAL_FAILURE(keysSoFarRead());
        EXPECT_TRUE(visible(u"hRuler"_s));
        EXPECT_TRUE(visible(u"vRuler"_s));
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
    // The keys and clicks reach the converter in order, and it converts at once.
    keys({ u"Tab"_s, u"Down"_s }); // from inches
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
    // The conversion page is drawn once its picture shows the ruler's face.
    ASSERT_TRUE(desktop::eventually([&] {
        return colourAt(help, { 110, 90 }) == resources::palette::face;
    }));
    const QRect pages = pagesOf(help);
    const QString conversion = screenArea(pages);

    // Each page is drawn whole at once: the first picture that differs is the next page.
    QString about;
    keys({ u"ctrl+Tab"_s });
    EXPECT_TRUE(pagesBecome(pages, [&](const QString &shown) {
        about = shown;
        return shown != conversion;
    })) << "ctrl+Tab turns to the next page";
    keys({ u"ctrl+shift+Tab"_s });
    EXPECT_TRUE(pagesBecome(pages, [&](const QString &shown) { return shown == conversion; }))
        << "ctrl+shift+Tab turns back";
    keys({ u"ctrl+Next"_s });
    EXPECT_TRUE(pagesBecome(pages, [&](const QString &shown) { return shown == about; }))
        << "ctrl+PageDown";
    keys({ u"ctrl+Prior"_s, u"ctrl+Prior"_s });
    EXPECT_TRUE(pagesBecome(pages, [&](const QString &shown) {
        return shown != conversion && shown != about;
    })) << "ctrl+PageUp";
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

// Chosen from the menu of the ruler that is not in front while the rulers are grouped, a
// window comes to the front and keeps the focus, so that the keys typed next go into it.
TEST_P(KeysAndFocus, AWindowChosenFromTheMenuOfTheRulerNotInFrontKeepsTheFocus)
{
    struct Choice
    {
        const char *name;
        QStringList keys;
        QString title;
    };
    const QString down = u"Down"_s;
    const QString right = u"Right"_s;
    const QString enter = u"Return"_s;
    for (const Choice &choice : {
             Choice { "Unit Converter…",
                 { down, down, down, right, down, down, down, down, down, down, enter },
                 u"Unit Converter"_s },
             Choice { "Conversion Settings…",
                 { down, down, down, right, down, down, down, down, down, enter },
                 u"Linomet Help"_s },
             Choice { "Linomet Help…", { down, down, down, down, down, right, enter },
                 u"Linomet Help"_s },
         }) {
        SCOPED_TRACE(choice.name);
        session.xdotool({ u"mousemove"_s, u"40"_s, u"300"_s, u"click"_s, u"3"_s });
        ASSERT_TRUE(menuOpen());
        keys(choice.keys);
        const QString window = windowInFront(choice.title);
        ASSERT_FALSE(window.isEmpty());
        QThread::msleep(1500); // longer than a hand-over may take
        EXPECT_TRUE(session.waitForFocus(window, 100));
        keys({ u"ctrl+w"_s });
        ASSERT_TRUE(session.waitUntilGone(choice.title));
        session.xdotool({ u"windowactivate"_s, h });
        ASSERT_TRUE(session.waitForFocus(h));
        QThread::msleep(500);
    }
}

// Grouping the rulers from the help window brings them forward together and leaves the
// focus where it is.
TEST_P(KeysAndFocus, CtrlGInTheHelpWindowLeavesItTheFocus)
{
    keys({ u"ctrl+semicolon"_s });
    const QString help = windowInFront(u"Linomet Help"_s);
    ASSERT_FALSE(help.isEmpty());
    const auto lock = [&] {
        return screenArea(QRect(session.bounds(h).topLeft() + QPoint(566, 0), QSize(14, 16)));
    };
    const QString grouped = lock();
    keys({ u"ctrl+g"_s });
    EXPECT_TRUE(desktop::eventually([&] { return lock() != grouped; }, 2000)) << "ungrouped";
    keys({ u"ctrl+g"_s });
    EXPECT_TRUE(desktop::eventually([&] { return lock() == grouped; }, 2000)) << "grouped";
    QThread::msleep(1500); // longer than a hand-over may take
    EXPECT_TRUE(session.waitForFocus(help, 100));
}

INSTANTIATE_TEST_SUITE_P(
    , KeysAndFocus, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

// The rulers not grouped, as a user left them; each test starts linomet itself.
class UngroupedRulers : public LinometTest
{
protected:
    void TearDown() override { session.terminate(process); }

    void start(const QString &front)
    {
        session.writePrefs(desktop::savedSettings(u"frontmost\n"_s + front + u"\n"_s));
        process = session.launch();
        std::tie(h, v) = session.waitForRulers();
        ASSERT_FALSE(h.isEmpty());
        ASSERT_FALSE(v.isEmpty());
        ASSERT_TRUE(session.waitForFocus(front == u"hRuler"_s ? h : v));
        // Both drawn, the one in front with its active close button.
        ASSERT_TRUE(desktop::eventually([&] {
            const QImage shot = screen::grab(session.x());
            return faceShows(shot, session.bounds(h).topLeft() + QPoint(200, 5))
                && faceShows(shot, session.bounds(v).topLeft() + QPoint(5, 200))
                && closeButton(h) != closeButton(v);
        })) << "both rulers drawn, their close buttons telling the front one";
    }
    // What a ruler's close button shows.
    QString closeButton(const QString &ruler)
    {
        return screenArea(QRect(session.bounds(ruler).topLeft() + QPoint(5, 3), QSize(11, 12)));
    }
    // The context menu's Ruler menu as a picture, opened from the keyboard in the ruler in
    // front, at its corner while the pointer is away.
    QString rulerMenu(const QString &front)
    {
        desktop::movePointer(session.x(), { 1200, 780 });
        keys({ u"shift+F10"_s });
        EXPECT_TRUE(menuOpen());
        keys({ u"Down"_s, u"Right"_s });
        const qint64 pid = process->processId();
        EXPECT_TRUE(session.waitForMenus(pid, 2)) << "the Ruler menu opened";
        EXPECT_TRUE(desktop::eventually(
            [&] { return session.menusDrawn(pid, screen::grab(session.x())); }));
        const QString menu = screenArea(QRect(session.bounds(front).topLeft(), QSize(440, 140)));
        keys({ u"Escape"_s, u"Escape"_s });
        EXPECT_TRUE(session.waitForMenus(pid, 0)) << "the menus closed";
        return menu;
    }
    void press(const QString &key)
    {
        session.x().holdKey(key, 250);
        QThread::msleep(200);
    }
    bool faceShows(const QImage &screen, QPoint at)
    {
        return screen::at(screen, at) == resources::palette::face;
    }
};

TEST_P(UngroupedRulers, AStartWithTheVerticalRulerInFrontShowsItAsTheActiveOne)
{
    ASSERT_NO_FATAL_FAILURE(start(u"vRuler"_s));
    const QString active = closeButton(v);
    const QString inactive = closeButton(h);
    EXPECT_NE(active, inactive) << "only the vertical ruler is in front";
    const QString menu = rulerMenu(v);

    press(u"space"_s); // the horizontal ruler forward, then the vertical one again
    ASSERT_TRUE(session.waitForFocus(h));
    EXPECT_TRUE(desktop::eventually(
        [&] { return closeButton(h) == active && closeButton(v) == inactive; }));
    press(u"space"_s);
    ASSERT_TRUE(session.waitForFocus(v));
    EXPECT_TRUE(desktop::eventually([&] { return closeButton(v) == active; }));
    EXPECT_EQ(rulerMenu(v), menu) << "the same state, the same captions";
}

// The captions follow what the items will do: a ruler that is not in front is brought
// forward by its item, one hidden while another is in front is shown by it.
TEST_P(UngroupedRulers, TheRulerMenuReadsTheSameInTheSameState)
{
    ASSERT_NO_FATAL_FAILURE(start(u"hRuler"_s));
    const QString bothShown = rulerMenu(h);
    press(u"space"_s);
    ASSERT_TRUE(session.waitForFocus(v));
    press(u"space"_s);
    ASSERT_TRUE(session.waitForFocus(h));
    EXPECT_EQ(rulerMenu(h), bothShown) << "the vertical ruler's item brings it forward";

    press(u"v"_s); // hides the vertical ruler, which is not in front
    ASSERT_TRUE(session.waitUntilGone(u"vRuler"_s));
    const QString vHidden = rulerMenu(h);
    EXPECT_NE(vHidden, bothShown);
    press(u"v"_s); // shows it in front
    ASSERT_TRUE(shows(session, u"vRuler"_s));
    ASSERT_TRUE(session.waitForFocus(v));
    press(u"v"_s); // hides it while it is in front: the focus goes to the horizontal one
    ASSERT_TRUE(session.waitUntilGone(u"vRuler"_s));
    ASSERT_TRUE(session.waitForFocus(h));
    EXPECT_EQ(rulerMenu(h), vHidden) << "the vertical ruler's item shows it";

    // Ctrl+2 with the horizontal ruler in front shows the vertical one, as its caption says.
    keys({ u"ctrl+2"_s });
    EXPECT_TRUE(shows(session, u"vRuler"_s));
    EXPECT_TRUE(session.waitForFocus(v));
}

// Another program's window over both rulers; a second launch brings both above it.
TEST_P(UngroupedRulers, ASecondLaunchBringsBothRulersForward)
{
    ASSERT_NO_FATAL_FAILURE(start(u"hRuler"_s));
    session.x().start(u"xmessage"_s,
        { u"-title"_s, u"other"_s, u"-geometry"_s, u"800x500+0+0"_s, u"another program"_s });
    const QString other = session.x()
                              .run({ u"xdotool"_s, u"search"_s, u"--sync"_s, u"--onlyvisible"_s,
                                  u"--name"_s, u"^other$"_s })
                              .trimmed();
    session.xdotool({ u"windowraise"_s, other, u"windowfocus"_s, other });
    ASSERT_TRUE(session.waitForFocus(other));
    const QPoint onH = session.bounds(h).topLeft() + QPoint(200, 5);
    const QPoint onV = session.bounds(v).topLeft() + QPoint(5, 200);
    ASSERT_TRUE(desktop::eventually([&] {
        const QImage shot = screen::grab(session.x());
        return !faceShows(shot, onH) && !faceShows(shot, onV);
    })) << "the other window covers both rulers";

    QProcess *second = session.launch();
    EXPECT_TRUE(session.waitForExit(second));
    EXPECT_TRUE(session.waitForFocus(h));
    EXPECT_TRUE(desktop::eventually([&] {
        const QImage shot = screen::grab(session.x());
        return faceShows(shot, onH) && faceShows(shot, onV);
    })) << "both rulers above the other window";
}

INSTANTIATE_TEST_SUITE_P(
    , UngroupedRulers, testing::Values(WM::None, WM::Openbox), windowManagerTestName);

} // namespace

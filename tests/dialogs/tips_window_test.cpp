// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/conversion_settings.h"
#include "dialogs/tips_window.h"
#include "fake_dialog_host.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Exercises the tabbed help window against a fake host that records keys, refreshes and cursor
// changes. opened() creates the conversion settings once and a new window over them; shownOn()
// creates the window if needed, picks the page, shows it and waits for activation. Pages are built
// lazily, so a control can be looked up only after its page has been shown. Preferences or screen
// facts that a test wants to differ must be in place before the first opened() or shownOn(),
// because the settings are opened there.
class TipsWindowTest : public testing::Test
{
protected:
    // A new window over the conversion settings, which are opened once, as the application
    // opens them at its start.
    TipsWindow &opened(ScreenFacts screen = { { 1280, 1024 }, 96, u"DP-1"_s })
    {
        // The screen facts count only on the first call. A later call keeps the existing settings,
        // including the screen they were given, and replaces just the window.
        if (!conversion) {
            conversion = std::make_unique<ConversionSettings>(
                host, [screen](const QScreen *) { return screen; });
            conversion->open();
        }
        // The new window is built before the old one is destroyed, and references returned earlier
        // dangle afterwards.
        tips = std::make_unique<TipsWindow>(host, *conversion);
        tips->Open();
        return *tips;
    }
    // Shown on that page and active, as the application's openers leave it.
    TipsWindow &shownOn(int page)
    {
        if (!tips)
            opened();
        // The page is chosen before the window is shown, so only this page gets built, not the one
        // the window would otherwise start on.
        tips->setCurrentPage(page);
        host.showWindow(*tips);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(tips.get()));
        return *tips;
    }
    // Where a control lies in window coordinates.
    QRect windowPlace(const QString &name) const
    {
        auto *control = tips->findChild<QWidget *>(name);
        // A control that doesn't exist yields a null rectangle, so the comparison fails with its
        // name instead of crashing.
        if (!control)
            return {};
        return QRect(control->mapTo(tips.get(), QPoint(0, 0)), control->size());
    }
    void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(target, key, modifiers);
    }

    // Declared in order of dependence: destruction runs backwards, so the window goes first, then
    // the settings, then the host both were built with.
    FakeDialogHost host;
    std::unique_ptr<ConversionSettings> conversion;
    std::unique_ptr<TipsWindow> tips;
};

TEST_F(TipsWindowTest, OpensHiddenAndCentredWithNoPageBuilt)
{
    TipsWindow &w = opened();
    // Open only prepares and places the window; showing it is left to the caller.
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), u"Linomet Help"_s);
    EXPECT_EQ(w.size(), QSize(580, 320));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    EXPECT_EQ(w.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    for (int page = 0; page < 4; ++page)
        EXPECT_FALSE(w.pageBuilt(page)) << page;
    auto *tabs = w.findChild<QTabWidget *>(u"TabPanel1"_s);
    ASSERT_TRUE(tabs);
    const QStringList captions { u"Ruler Features"_s, u"Keyboard Shortcuts"_s, u"Unit Conversion"_s,
        u"About Linomet"_s };
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(tabs->tabText(page), captions[page]);
    EXPECT_EQ(tabs->pos(), QPoint(0, 14));
}

TEST_F(TipsWindowTest, APageIsBuiltWhenFirstShownAndOnlyThen)
{
    shownOn(TipsWindow::AboutTab);
    EXPECT_TRUE(tips->pageBuilt(TipsWindow::AboutTab));
    EXPECT_FALSE(tips->pageBuilt(TipsWindow::FeaturesTab));
    // The field doesn't exist yet, because showing the About page builds nothing of the settings
    // page.
    EXPECT_FALSE(tips->findChild<QWidget *>(u"ppiField"_s));
    tips->setCurrentPage(TipsWindow::UnitConversionTab);
    EXPECT_TRUE(tips->pageBuilt(TipsWindow::UnitConversionTab));
    EXPECT_TRUE(tips->findChild<QWidget *>(u"ppiField"_s));
    // Choosing a page while the window is hidden isn't a showing, so it must not build the page.
    tips->hide();
    tips->setCurrentPage(TipsWindow::ShortcutsTab);
    EXPECT_FALSE(tips->pageBuilt(TipsWindow::ShortcutsTab)) << "hidden: not shown yet";
}

TEST_F(TipsWindowTest, ControlsLieAtTheirDesignedPlacesInTheWindow)
{
    struct Case
    {
        int page;
        const char *name;
        QRect place;
    };
    const Case cases[] = {
        { TipsWindow::FeaturesTab, "rulerfeatures", { 67, 138, 447, 97 } },
        { TipsWindow::ShortcutsTab, "Page1Keys", { 18, 90, 40, 210 } },
        { TipsWindow::UnitConversionTab, "UnitTextCell", { 70, 117, 191, 104 } },
        { TipsWindow::UnitConversionTab, "ppiRadioDefault", { 309, 97, 180, 23 } },
        { TipsWindow::UnitConversionTab, "ppiField", { 463, 148, 50, 22 } },
        { TipsWindow::UnitConversionTab, "inchField", { 330, 247, 50, 22 } },
        { TipsWindow::UnitConversionTab, "inchFieldLabel", { 385, 248, 180, 20 } },
        { TipsWindow::AboutTab, "VersionField", { 233, 62, 97, 18 } },
    };
    // One window serves the whole table. The places include the offset of the tab panel and its
    // page, since windowPlace maps them to the window.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shownOn(c.page);
        EXPECT_EQ(windowPlace(QLatin1StringView(c.name)), c.place);
    }
}

TEST_F(TipsWindowTest, KeysReachTheFrontRulerExceptOnTheSettingsPage)
{
    struct Case
    {
        int page;
        Qt::Key key;
        bool passed;
    };
    const Case cases[] = {
        { TipsWindow::FeaturesTab, Qt::Key_Right, true },
        { TipsWindow::ShortcutsTab, Qt::Key_Up, true },
        { TipsWindow::AboutTab, Qt::Key_G, true },
        { TipsWindow::FeaturesTab, Qt::Key_5, true },
        { TipsWindow::UnitConversionTab, Qt::Key_Right, false },
        { TipsWindow::UnitConversionTab, Qt::Key_G, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", key " << c.key);
        shownOn(c.page);
        // The host goes on collecting keys across rows, so the lists are emptied before each
        // press.
        host.movedKeys.clear();
        host.movedRulers.clear();
        // A page may have nothing that takes the focus; the key then goes to the window itself.
        press(QApplication::focusWidget() ? QApplication::focusWidget() : tips.get(), c.key);
        if (c.passed) {
            EXPECT_EQ(host.movedKeys, QList<int> { c.key });
            // value(0) yields a default value on an empty list, where indexing would assert.
            EXPECT_EQ(host.movedRulers.value(0), host.FrontMost());
        } else {
            EXPECT_TRUE(host.movedKeys.isEmpty());
        }
        EXPECT_TRUE(tips->isVisible());
    }
}

TEST_F(TipsWindowTest, EscapeHidesOnEveryPageAndTheWindowComesBackAsItWas)
{
    for (int page : { TipsWindow::FeaturesTab, TipsWindow::ShortcutsTab,
             TipsWindow::UnitConversionTab, TipsWindow::AboutTab }) {
        SCOPED_TRACE(page);
        shownOn(page);
        // Moves the window off its previous place, so that coming back to it can't be mistaken for
        // being centred again.
        tips->move(tips->pos() + QPoint(10, 7));
        const QRect place = tips->geometry();
        host.movedKeys.clear();
        press(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(tips->isVisible());
        // Escape is used up by the window, even on the pages that pass other keys to the ruler.
        EXPECT_TRUE(host.movedKeys.isEmpty());
        host.showWindow(*tips);
        EXPECT_EQ(tips->currentPage(), page);
        EXPECT_EQ(tips->geometry(), place);
    }
}

TEST_F(TipsWindowTest, TypingInASettingsFieldStaysInTheFieldWithKeyListeningOff)
{
    // Set before shownOn, which opens the settings and reads the saved choice. With the custom
    // choice the page puts the focus in its field.
    host.prefs().SetPrefString(u"ppiRadio"_s, u"ppiRadioCustom"_s);
    shownOn(TipsWindow::UnitConversionTab);
    EXPECT_FALSE(host.keyListening());
    auto *field = tips->findChild<QLineEdit *>(u"ppiField"_s);
    ASSERT_TRUE(field);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), u"96"_s) << "the saved choice's field, all selected";
    // Typing replaces the selected 96. The letters stay in the field although they make no number,
    // and none of them reaches a ruler.
    QTest::keyClicks(field, u"h1 v"_s);
    EXPECT_EQ(field->text(), u"h1 v"_s);
    EXPECT_TRUE(host.movedKeys.isEmpty());

    // Key listening follows the page as well as the window: leaving the settings page turns it on,
    // coming back turns it off.
    tips->setCurrentPage(TipsWindow::FeaturesTab);
    EXPECT_TRUE(host.keyListening());
    tips->setCurrentPage(TipsWindow::UnitConversionTab);
    EXPECT_FALSE(host.keyListening());
    QWidget other;
    host.showWindow(other);
    // The change of active window may arrive later through the event loop, so the test waits for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.keyListening(); })) << "deactivated";
}

TEST_F(TipsWindowTest, ReturnCommitsTheCustomFieldAndSelectsIt)
{
    shownOn(TipsWindow::UnitConversionTab);
    auto *custom = tips->findChild<QRadioButton *>(u"ppiRadioCustom"_s);
    auto *field = tips->findChild<QLineEdit *>(u"ppiField"_s);
    auto *inches = tips->findChild<QLineEdit *>(u"inchField"_s);
    ASSERT_TRUE(custom && field && inches);
    // With neither choice selected that owns a field, both fields are disabled; clicking the
    // custom choice enables only its own and moves the focus there.
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(inches->isEnabled());
    QTest::mouseClick(custom, Qt::LeftButton);
    EXPECT_TRUE(field->isEnabled());
    EXPECT_FALSE(inches->isEnabled());
    EXPECT_TRUE(field->hasFocus());
    // Taken after the click, which may itself cause refreshes, so that only those from typing and
    // Return are counted.
    const int refreshes = host.refreshes;
    field->selectAll();
    QTest::keyClicks(field, u"96.12345"_s);
    EXPECT_EQ(host.refreshes, refreshes);
    press(field, Qt::Key_Return);
    // The typed 96.12345 is rounded to 96.123, and the field, its selection and the value in use
    // agree on the rounded number.
    EXPECT_EQ(field->text(), u"96.123"_s);
    EXPECT_EQ(field->selectedText(), u"96.123"_s);
    EXPECT_DOUBLE_EQ(host.ppiValue, 96.123);
    // Return applies the value once: exactly one refresh.
    EXPECT_EQ(host.refreshes, refreshes + 1);
}

TEST_F(TipsWindowTest, ATypedCustomValueAppliesWhenTheFieldLosesTheFocus)
{
    host.prefs().SetPrefString(u"ppiRadio"_s, u"ppiRadioCustom"_s);
    // The focus can leave in two ways, to the window around the field or to another window, and
    // both must apply the text.
    for (const bool toAnotherWindow : { false, true }) {
        SCOPED_TRACE(toAnotherWindow ? "another window" : "the help window itself");
        shownOn(TipsWindow::UnitConversionTab);
        auto *field = tips->findChild<QLineEdit *>(u"ppiField"_s);
        ASSERT_TRUE(field);
        field->setFocus();
        field->selectAll();
        // The two passes share one window and host, so they need different numbers; a repeated 144
        // would already be in use and prove nothing.
        const QString typed = toAnotherWindow ? u"150"_s : u"144"_s;
        const double before = host.ppiValue;
        QTest::keyClicks(field, typed);
        EXPECT_DOUBLE_EQ(host.ppiValue, before) << "not while typing";
        QWidget other;
        if (toAnotherWindow)
            host.showWindow(other);
        else
            tips->setFocus();
        // Exact comparison works here because 144 and 150 have exact double values. Losing the
        // focus to another window may take a few events.
        EXPECT_TRUE(QTest::qWaitFor([&] { return host.ppiValue == typed.toDouble(); }))
            << host.ppiValue;
    }
}

TEST_F(TipsWindowTest, CtrlTabAndCtrlPageKeysTurnThePagesWhereverTheFocusIs)
{
    // The settings page puts the focus in its custom field.
    host.prefs().SetPrefString(u"ppiRadio"_s, u"ppiRadioCustom"_s);
    shownOn(TipsWindow::FeaturesTab);
    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    };
    // The pages form a ring in both directions: from About forward to Features, from Features back
    // to About. The third and the last step start on the settings page, where the custom field has
    // the focus and must not swallow the keys. Qt reports Shift with Tab as Key_Backtab.
    const Step steps[] = {
        { Qt::Key_Tab, Qt::ControlModifier, TipsWindow::ShortcutsTab },
        { Qt::Key_PageDown, Qt::ControlModifier, TipsWindow::UnitConversionTab },
        { Qt::Key_Tab, Qt::ControlModifier, TipsWindow::AboutTab },
        { Qt::Key_Tab, Qt::ControlModifier, TipsWindow::FeaturesTab },
        { Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, TipsWindow::AboutTab },
        { Qt::Key_PageUp, Qt::ControlModifier, TipsWindow::UnitConversionTab },
        { Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, TipsWindow::ShortcutsTab },
    };
    for (const Step &step : steps) {
        // Read again at every step, because turning the page moves the focus.
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        SCOPED_TRACE(focus->objectName().toStdString());
        press(focus, step.key, step.modifiers);
        EXPECT_EQ(tips->currentPage(), step.page);
    }
    for (const Step &step : steps)
        EXPECT_FALSE(host.movedKeys.contains(step.key)) << "no ruler key";
}

TEST_F(TipsWindowTest, TheDiagonalFieldUpdatesItsLabelAtEveryKey)
{
    shownOn(TipsWindow::UnitConversionTab);
    QTest::mouseClick(tips->findChild<QRadioButton *>(u"ppiRadioCalculate"_s), Qt::LeftButton);
    auto *field = tips->findChild<QLineEdit *>(u"inchField"_s);
    auto *label = tips->findChild<QLabel *>(u"inchFieldLabel"_s);
    auto *explanation = tips->findChild<QLabel *>(u"UnitTextCell"_s);
    EXPECT_TRUE(explanation->text().startsWith(u"If you know your screen's"_s));
    // The diagonal of 1280 by 1024 pixels is about 1639.2; divided by the preset 17 inches it
    // gives 96.424.
    EXPECT_EQ(label->text(), u"inches = 96.424ppi"_s);
    field->clear();
    // The label follows the text so far: 1 inch gives 1639.2, and 15 inches give 109.28 after the
    // second key.
    QTest::keyClick(field, Qt::Key_1);
    EXPECT_EQ(label->text(), u"inches = 1639.2ppi"_s);
    QTest::keyClick(field, Qt::Key_5);
    EXPECT_EQ(label->text(), u"inches = 109.28ppi"_s);
    // The label is only a preview. The value in use stays that of 17 inches until Tab takes the
    // focus out of the field.
    EXPECT_DOUBLE_EQ(host.ppiValue, 96.424);
    press(field, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(host.ppiValue, 109.28);
}

TEST_F(TipsWindowTest, TheReportedSizeChoiceIsDisabledWithAReasonWhenImplausible)
{
    // Must come before shownOn, which would otherwise create the settings with the plausible 96.
    opened({ { 1280, 1024 }, 12, u"DP-1"_s });
    shownOn(TipsWindow::UnitConversionTab);
    auto *reported = tips->findChild<QRadioButton *>(u"ppiRadioScreen"_s);
    ASSERT_TRUE(reported);
    EXPECT_FALSE(reported->isEnabled());
    EXPECT_TRUE(reported->toolTip().contains(u"12ppi"_s)) << reported->toolTip().toStdString();
}

TEST_F(TipsWindowTest, ThePageNamesTheMonitorAndThePixelsPerInchInUse)
{
    shownOn(TipsWindow::UnitConversionTab);
    auto *inUse = tips->findChild<QLabel *>(u"screenInUse"_s);
    ASSERT_TRUE(inUse);
    EXPECT_TRUE(inUse->isVisible());
    // At first 72 is in use although the screen reports 96; choosing the reported size switches
    // the label to 96 at once.
    EXPECT_EQ(inUse->text(), u"DP-1: 72 pixels per inch"_s);
    QTest::mouseClick(tips->findChild<QRadioButton *>(u"ppiRadioScreen"_s), Qt::LeftButton);
    EXPECT_EQ(inUse->text(), u"DP-1: 96 pixels per inch"_s);
}

TEST_F(TipsWindowTest, ThePointerOverTheWindowShowsTheArrowAndLeavingRestoresTheCursor)
{
    shownOn(TipsWindow::FeaturesTab);
    host.crossHair = true;
    // The events are made by hand, so the outcome doesn't depend on where the real pointer is.
    // sendEvent delivers them at once and doesn't take ownership, so they can live on the stack.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), tips->mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(tips.get(), &enter);
    EXPECT_EQ(host.cursorSaves, 1);
    EXPECT_FALSE(host.crossHair);
    // Something else may set the cross hair while the pointer is inside, so a move must bring the
    // arrow back, not only the entering.
    host.crossHair = true; // the timer's band handling, say
    QTest::mouseMove(tips.get(), QPoint(20, 20));
    EXPECT_FALSE(host.crossHair);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tips.get(), &leave);
    EXPECT_EQ(host.cursorRestores, 1);
    // The cross hair returns because it was on when the pointer entered, the state saved then.
    EXPECT_TRUE(host.crossHair);
}

TEST_F(TipsWindowTest, ClosingStoresThePlaceAndTheFieldsAndANewWindowComesBackThere)
{
    shownOn(TipsWindow::UnitConversionTab);
    tips->move(123, 145);
    const QRect place = tips->geometry();
    // Changed through the settings and not by typing, so closing has to store the text from there.
    conversion->setCustomText(u"110.5"_s);
    tips->close();
    EXPECT_EQ(host.prefs().GetPrefRect(u"TipsWindow"_s, {}), place);
    EXPECT_EQ(host.prefs().GetPrefString(u"customPPI"_s, {}), u"110.5"_s);
    EXPECT_EQ(host.prefs().GetPrefString(u"screenInches"_s, {}), u"17"_s);

    // The settings object is the same as before; only the window is new. It returns to the stored
    // place but starts on the first page, since the page isn't remembered.
    TipsWindow &again = opened();
    EXPECT_EQ(again.geometry().topLeft(), place.topLeft());
    EXPECT_EQ(again.currentPage(), TipsWindow::FeaturesTab);
    shownOn(TipsWindow::UnitConversionTab);
    auto *field = tips->findChild<QLineEdit *>(u"ppiField"_s);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), u"110.5"_s);
}

TEST_F(TipsWindowTest, ASavedPlaceOnNoScreenComesBackOntoTheScreen)
{
    // Stored before the window is opened, as Open reads the place. The whole window must end up on
    // the screen, with its size unchanged.
    host.prefs().SetPrefRect(u"TipsWindow"_s, QRect(-20000, 40000, 580, 320));
    const QRect place = opened().geometry();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(place))
        << place.x() << ',' << place.y();
    EXPECT_EQ(place.size(), QSize(580, 320));
}

TEST_F(TipsWindowTest, CloseWindowHidesItWithoutClaimingTheCommand)
{
    shownOn(TipsWindow::ShortcutsTab);
    // Enabling depends on the window in front, so it is updated only once the help window is
    // active.
    host.menu().updateEnabling();
    EXPECT_TRUE(host.menu().item(u"RulerClose")->isEnabled());
    EXPECT_FALSE(host.menu().item(u"EditCopy")->isEnabled());
    EXPECT_FALSE(host.menu().item(u"UnitsInches")->isEnabled());
    // False tells the caller that the command isn't used up, although the window has already
    // hidden itself.
    EXPECT_FALSE(tips->handleMenu(u"RulerClose"));
    EXPECT_FALSE(tips->isVisible());
}

} // namespace

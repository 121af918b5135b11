// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "app/application_cursor.h"
#include "desktop/conversion_settings.h"
#include "dialogs/alpha_dialog.h"
#include "dialogs/size_dialog.h"
#include "dialogs/tips_window.h"
#include "dialogs/unit_converter.h"
#include "measure/measure_mode.h"
#include "menu/menu.h"
#include "platform/platform.h"
#include "prefs/easy_prefs.h"
#include "ruler/ruler.h"
#include "ruler/unit_table.h"
#include "tracking/timer_window.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QSystemTrayIcon>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// Settings are written this long after the last change, so that a crash or a logout that
// kills the X server first loses at most these seconds.
constexpr int defaultAutosaveDelayMs = 2000;

// LINOMET_AUTOSAVE_MS sets another delay, in milliseconds: tests that look for the written
// file need not wait seconds. Anything but a whole number from 0 on keeps the default.
int autosaveDelayMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariable("LINOMET_AUTOSAVE_MS").toInt(&ok);
    return ok && ms >= 0 ? ms : defaultAutosaveDelayMs;
}

// How long the rulers' activation must have been quiet before start-up's help window comes
// forward: the grouped rulers' hand-over takes a few milliseconds per step, and shown while
// it runs, the help window would lose the focus to it.
constexpr int rulersSettledMs = 250;

// The tray icon is not what a start waits for: it connects to the session bus and draws
// its pictures, which would hold back the rulers' first appearance.
constexpr int trayIconDelayMs = 300;

// The application whose changes are still to be written when the process exits without a
// quit: Qt's X11 platform calls exit() when the connection to the X server breaks.
App *s_unsavedAtExit = nullptr;

void saveAtExit()
{
    if (s_unsavedAtExit)
        std::exchange(s_unsavedAtExit, nullptr)->saveSettingsDue();
}

} // namespace

App::App(std::unique_ptr<Platform> platform, QObject *parent)
    : QObject(parent)
    , m_platform(std::move(platform))
    , m_prefs(std::make_unique<EasyPrefs>())
    , m_menu(std::make_unique<Menu>())
    , m_cursor(std::make_unique<ApplicationCursor>())
    , m_conversion(std::make_unique<ConversionSettings>(*this))
    , m_rulers(std::make_unique<RulerPair>(*this, [this](Ruler &ruler) {
        watch(&ruler);
        applyScreenOptions(ruler);
        connect(
            &ruler, &Ruler::screenChanged, m_conversion.get(), &ConversionSettings::screensChanged);
    }))
{
    m_menu->setApplicationTarget(this);
    // Start-up's help window waits until the rulers' activation has been quiet a while.
    m_tipsAfterRulers.setSingleShot(true);
    m_tipsAfterRulers.setInterval(rulersSettledMs);
    m_tipsAfterRulers.callOnTimeout(this, [this] {
        if (m_tipsWindow && !m_closing)
            showWindow(*m_tipsWindow);
    });
    connect(m_rulers.get(), &RulerPair::activationFinished, this, [this] {
        if (m_tipsAfterRulers.isActive())
            m_tipsAfterRulers.start();
        m_conversion->screensChanged();
    });
    m_overlayStacking.callOnTimeout(this, &App::stackOverlaysBelowOurWindows);
    m_menu->setPointerSource([this] { return m_platform->pointerInDevicePixels(); });

    m_autosave.setSingleShot(true);
    m_autosave.setInterval(autosaveDelayMs());
    connect(&m_autosave, &QTimer::timeout, this, [this] {
        if (!saveSettings())
            tellSettingsNotSaved();
    });
    connect(m_prefs.get(), &EasyPrefs::changed, this, &App::settingsTouched);
    for (QStringView mark : { MenuItem::OptionsShowMousePosition, MenuItem::OptionsGroupRulers })
        connect(m_menu->item(mark), &QAction::toggled, this, &App::settingsTouched);

    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        gui->setQuitOnLastWindowClosed(false);
        connect(gui, &QGuiApplication::commitDataRequest, this, [this] { saveSettings(); });
    }
    static const bool registered = std::atexit(saveAtExit) == 0;
    if (registered)
        s_unsavedAtExit = this;
}

App::~App()
{
    if (s_unsavedAtExit == this)
        s_unsavedAtExit = nullptr;
    // Windows go before the menu and the platform they refer to; the activation changes
    // their closing causes must not reach a half-destroyed application.
    m_menu->setApplicationTarget(nullptr);
    m_measure.reset();
    delete m_tipsWindow.data();
    delete m_sizeDialog.data();
    delete m_alphaDialog.data();
    delete m_unitConverter.data();
    delete m_timerWindow.data();
    m_rulers.reset();
}

void App::Open()
{
    m_activated = true;
    // The rulers made here are shown before their text is set in its font.
    const QScopedValueRollback opening(m_opening, true);
    timerWindow();
    m_prefs->InitPrefFile(QString::fromLatin1(preferencesFileName));
    m_ppi = m_prefs->get(prefkeys::Ppi);
    // The saved choice may compute the value from the screen; the help window that shows
    // the choice is created only when it is first asked for.
    m_conversion->open();

    const bool ticksOn = m_prefs->get(prefkeys::ShowMousePosition);
    m_menu->setChecked(MenuItem::OptionsShowMousePosition, ticksOn);
    m_showMousePosition = ticksOn;
    m_cursor->setCrossHair(ticksOn);
    restoreScreenOptions();
    QTimer::singleShot(trayIconDelayMs, this, &App::createTrayIcon);

    // Anything but the horizontal ruler's name, a damaged value too, means the vertical one.
    const bool hFront = m_prefs->get(prefkeys::FrontMost) == prefkeys::HRuler.name;
    m_rulers->setFrontMost(*(hFront ? hRuler() : vRuler()));
    // Both rulers exist from here on; they were created hidden and never mapped.
    for (Ruler *ruler : { vRuler(), hRuler() })
        ruler->setVisible(m_prefs->get(ruler->design().visibleKey));
    // Grouped without bringing the partner forward here: the Show below does that, and two
    // hand-overs at once let the window manager finish with the wrong ruler in front.
    if (m_prefs->get(prefkeys::GroupRulers))
        m_rulers->setGrouped(true);

    if (m_prefs->get(prefkeys::PrefsExist)) {
        showWindow(*m_rulers->FrontMost());
        if (m_prefs->get(prefkeys::AppVersion) != QCoreApplication::applicationVersion())
            showTipsAfterRulers(TipsWindow::AboutTab);
    } else {
        showWindow(*vRuler());
        showWindow(*hRuler());
        showTipsAfterRulers(TipsWindow::AboutTab);
    }
}

TimerWindow *App::timerWindow()
{
    if (!m_timerWindow && !m_closing)
        m_timerWindow = new TimerWindow(*this, *m_rulers);
    return m_timerWindow;
}

void App::watch(QWidget *window)
{
    window->installEventFilter(this);
}

bool App::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        settingsTouched();
        break;
    default:
        break;
    }
    return false;
}

void App::settingsTouched()
{
    if (!m_saving && !m_closing)
        m_autosave.start();
}

void App::storeSettings()
{
    if (const Ruler *front = m_rulers->FrontMost())
        m_prefs->set(prefkeys::FrontMost, front->title());
    m_prefs->set(
        prefkeys::ShowMousePosition, m_menu->isChecked(MenuItem::OptionsShowMousePosition));
    m_prefs->set(prefkeys::GroupRulers, m_rulers->grouped());
    m_rulers->storeSettings();
    if (m_tipsWindow)
        m_tipsWindow->storeSettings();
    if (m_unitConverter)
        m_unitConverter->storeSettings();
    m_prefs->set(prefkeys::PrefsExist, true);
    m_prefs->set(prefkeys::AppVersion, QCoreApplication::applicationVersion());
}

void App::saveSettingsDue()
{
    if (m_autosave.isActive())
        saveSettings();
}

bool App::saveSettings()
{
    m_saving = true;
    m_autosave.stop();
    storeSettings();
    const bool written = m_prefs->WritePrefsFile();
    m_saving = false;
    return written;
}

void App::tellSettingsNotSaved()
{
    // Once a run: a message at every change would be in the way, and one says what there is
    // to say. Not modal: the rulers go on working.
    if (std::exchange(m_toldNotSaved, true))
        return;
    auto *message = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
        tr("Linomet cannot save your settings."), QMessageBox::Ok);
    message->setObjectName(u"SettingsNotSaved"_s);
    message->setInformativeText(tr("They belong in \"%1\". What you change is lost when "
                                   "Linomet quits, unless the file can be written by then.")
                                    .arg(QDir::toNativeSeparators(m_prefs->filePath())));
    // In the words the file system gave, as the line on the terminal has them.
    message->setDetailedText(m_prefs->notWrittenReason());
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setWindowModality(Qt::NonModal);
    // A key typed to the message is not a ruler command.
    setTakesKeys(*message, true);
    message->show();
}

void App::quit()
{
    if (m_closing)
        return;
    if (m_timerWindow)
        m_timerWindow->stop();
    m_autosave.stop();
    saveSettings();
    Q_EMIT quitting();
    m_closing = true;
    m_rulers->close();
    for (QWidget *window : std::initializer_list<QWidget *> { m_tipsWindow.data(),
             m_sizeDialog.data(), m_alphaDialog.data(), m_unitConverter.data() }) {
        if (window)
            window->close();
    }
    QCoreApplication::quit();
}

bool App::anyWindowVisible() const
{
    const auto [h, v] = m_rulers->existing();
    for (const QWidget *window : std::initializer_list<const QWidget *> { h, v, m_tipsWindow.data(),
             m_sizeDialog.data(), m_alphaDialog.data(), m_unitConverter.data() }) {
        if (window && window->isVisible())
            return true;
    }
    return false;
}

void App::updateActivation()
{
    switch (m_platform->focusOwner()) {
    case FocusOwner::Ours:
        if (!m_activated)
            Activate();
        break;
    case FocusOwner::OtherProgram:
        if (m_activated)
            Deactivate();
        break;
    case FocusOwner::Nobody:
        break;
    }
}

void App::Activate()
{
    if (m_timerWindow)
        m_timerWindow->setActive(true);
    if (Ruler *last = m_rulers->LastRuler(); last && !anyWindowVisible())
        showWindow(*last);
    m_activated = true;
}

void App::Deactivate()
{
    m_activated = false;
    if (m_timerWindow)
        m_timerWindow->setActive(false);
}

bool App::keyListening() const
{
    // Asked of the window in front now, not followed through activation events: Qt activates
    // the new window before it deactivates the old one.
    const QWidget *active = QApplication::activeWindow();
    return !active || !active->isVisible() || !m_keyTakers.contains(active);
}

void App::setTakesKeys(const QWidget &window, bool takes)
{
    m_keyTakers.removeAll(nullptr);
    m_keyTakers.removeAll(&window);
    if (takes)
        m_keyTakers.append(&window);
}

void App::activateFromOutside()
{
    Ruler *last = m_rulers->LastRuler();
    if (anyWindowVisible() || !last) {
        // Both visible rulers come above the other program's windows, grouped or not.
        m_rulers->raise();
        if (Ruler *front = m_rulers->FrontMost())
            showWindow(*front);
    } else {
        showWindow(*last);
    }
}

void App::showWindow(QWidget &window)
{
    if (!qobject_cast<Ruler *>(&window))
        m_rulers->yieldTo(window);
    window.show();
    m_platform->bringToFront(window.windowHandle());
}

void App::hideWindow(QWidget &window)
{
    if (window.windowHandle())
        m_platform->hideKeepingFocus(window.windowHandle());
    window.hide();
}

void App::setCrossHairCursor(bool crossHair)
{
    m_cursor->setCrossHair(crossHair);
}

void App::ToggleMousePosition()
{
    const bool on = !m_menu->isChecked(MenuItem::OptionsShowMousePosition);
    m_menu->setChecked(MenuItem::OptionsShowMousePosition, on);
    m_cursor->setCrossHair(on);
}

void App::ReturnCursor()
{
    m_cursor->setCrossHair(m_menu->isChecked(MenuItem::OptionsShowMousePosition));
}

void App::SetUnitsMenu(const QString &units)
{
    for (const UnitRow &unit : unitTable)
        m_menu->setChecked(unit.menuItem, unit.name == units);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialog_host.h"
#include "measure/measure_host.h"
#include "menu/menu_target.h"
#include "ruler/ruler_host.h"
#include "ruler/ruler_pair.h"
#include "tracking/tracking_host.h"
#include "units/units.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

class AlphaDialog;
class ApplicationCursor;
class ConversionSettings;
class EasyPrefs;
class Menu;
class Platform;
class QSystemTrayIcon;
class SizeDialog;
class TimerWindow;
class TipsWindow;
class UnitConverter;
namespace measure {
class MeasureMode;
}

// The application: the state every window shares, the start-up and quit sequences, the
// settings and the windows; the pair of rulers is its own object (ruler_pair.h). Windows
// reach the application only through their host interfaces.
class App final : public QObject,
                  public RulerHost,
                  public TrackingHost,
                  public DialogHost,
                  public measure::MeasureHost,
                  public MenuTarget
{
    Q_OBJECT

public:
    static constexpr auto preferencesFileName = "Linomet Preferences";

    explicit App(std::unique_ptr<Platform> platform, QObject *parent = nullptr);
    ~App() override;

    // Start-up: reads the preference file and brings up the windows.
    void Open();
    // Quit: saves everything once, closes the windows and leaves the event loop.
    void quit();
    // Runs what closing the windows stores, without closing anything, and writes the file.
    bool saveSettings();
    // Saves now when changes wait for the delayed write; the process is about to end.
    void saveSettingsDue();
    // How long after a change the settings are written.
    int autosaveDelay() const { return m_autosave.interval(); }
    // A second launch asked us to come forward.
    void activateFromOutside();
    // Reset Ruler Places: both rulers shown where a first start puts them, and our other
    // windows back in the middle of the screen, for a ruler the user lost off the screens.
    void resetPlaces();

    // The single instances, created (and opened) on first use and again after a close.
    RulerPair &rulers() { return *m_rulers; }
    Ruler *hRuler() { return m_rulers->hRuler(); }
    Ruler *vRuler() { return m_rulers->vRuler(); }
    TimerWindow *timerWindow();
    TipsWindow *tipsWindow();
    // The help window on that page, brought to the front.
    void showTipsPage(int page) override;
    SizeDialog *sizeDialog();
    AlphaDialog *alphaDialog();
    UnitConverter *unitConverter();
    void showUnitConverter();
    Ruler *FrontMost() const override { return m_rulers->FrontMost(); }

    void Activate();
    void Deactivate();
    bool activated() const override { return m_activated; }
    // Whether the polling timer acts on the keys: not while a window whose fields take them
    // is the active window.
    bool keyListening() const override;
    void setTakesKeys(const QWidget &window, bool takes) override;

    void ToggleMousePosition();
    void ReturnCursor();
    void RefreshRulers() override { m_rulers->refreshScales(); }
    void GroupRulers() override { m_rulers->GroupRulers(); }
    void MoveRuler(Ruler &ruler, const QKeyEvent &event) override;
    void ActivateApp() override { m_rulers->raise(); }
    void openSizeDialog(Ruler &ruler, double rulerLength, const QString &units) override;
    void openAlphaDialog(Ruler &ruler) override;
    // Copy Measurement: the visible rulers' distances from their zero ends to the pointer.
    QString measurementText() const;
    void copyMeasurement();

    // Enters measure mode, or leaves it when it is on.
    void toggleMeasureMode();
    // Null until measure mode is first entered.
    measure::MeasureMode *measureMode() const { return m_measure.get(); }

    // Keep Rulers on Top or Measure Device Pixels: flips the option, stores it and applies
    // it to the rulers.
    void toggleScreenOption(QStringView item);
    // Null until Open; shown where the desktop has a tray.
    QSystemTrayIcon *trayIcon() const { return m_trayIcon.get(); }

    // Whether any of our named windows (rulers, help, dialogs, converter) is visible.
    bool anyWindowVisible() const;

    // RulerHost
    EasyPrefs &prefs() override { return *m_prefs; }
    Menu &menu() override { return *m_menu; }
    double ppiOn(const QScreen *screen) const override;
    bool showMousePosition() const override { return m_showMousePosition; }
    void setShowMousePosition(bool show) override { m_showMousePosition = show; }
    void setCrossHairCursor(bool crossHair) override;
    bool resizing() const override { return m_resizing; }
    void setResizing(bool on) override { m_resizing = on; }
    void SetUnitsMenu(const QString &units) override;
    void showWindow(QWidget &window) override;
    void hideWindow(QWidget &window) override;
    bool textAfterShow() const override { return m_opening; }

    // DialogHost
    double ppi() const override { return m_ppi; }
    void setPpi(double ppi) override { m_ppi = ppi; }
    const QScreen *screenInUse() const override;
    void saveCursor() override;
    void restoreCursor() override;
    void ShowURL(const QUrl &url) override;

    // TrackingHost
    void updateActivation() override;
    void showHelp() override;

    // MeasureHost
    measure::MeasureUnits measureUnits(const QScreen &screen) const override;
    std::optional<QPoint> pointerInDevicePixels() override;
    bool hideWindowsForCapture() override;
    void showWindowsOverOverlays() override;
    void measureModeEnded() override;

    // MenuTarget
    bool handleMenu(QStringView item) override;
    void enableMenuItems(Menu &menu) override;

    Platform &platform() override { return *m_platform; }

Q_SIGNALS:
    // Quitting has written the settings for the last time; the windows close next.
    void quitting();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void storeSettings();
    void settingsTouched();
    // Says that the preference file cannot be written, and why.
    void tellSettingsNotSaved();
    void watch(QWidget *window);
    void restoreScreenOptions();
    void applyScreenOptions(Ruler &ruler) const;
    void showHiddenForMeasure();
    void stackOverlaysBelowOurWindows();
    void createTrayIcon();
    // The help window's share of the application's menu commands and their enabling.
    void handleDialogMenu(QStringView item);
    void enableDialogMenuItems(Menu &menu);
    // Start-up's help window, shown once the rulers' activation has settled.
    void showTipsAfterRulers(int page);

    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<EasyPrefs> m_prefs;
    std::unique_ptr<Menu> m_menu;
    std::unique_ptr<ApplicationCursor> m_cursor;
    // The pixels-per-inch choice outlives the help window that shows it.
    std::unique_ptr<ConversionSettings> m_conversion;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    std::unique_ptr<RulerPair> m_rulers;
    QPointer<TimerWindow> m_timerWindow;
    QPointer<TipsWindow> m_tipsWindow;
    QPointer<SizeDialog> m_sizeDialog;
    QPointer<AlphaDialog> m_alphaDialog;
    QPointer<UnitConverter> m_unitConverter;
    std::unique_ptr<measure::MeasureMode> m_measure;
    // Our windows measure mode took out of its frame, to come back above its overlays.
    QList<QPointer<QWidget>> m_hiddenForMeasure;
    QPointer<QWidget> m_activeBeforeMeasure;
    QTimer m_overlayStacking;
    int m_overlayStackingRounds = 0;

    bool m_showMousePosition = false;
    double m_ppi = units::defaultPpi;
    bool m_activated = true;
    // Our windows whose fields take the keys while they are active.
    QList<QPointer<const QWidget>> m_keyTakers;
    bool LastCursor = false; // whether the cursor the help window saved was the cross-hair
    bool m_resizing = false;
    bool m_closing = false;
    bool m_opening = false; // Open() runs
    bool m_saving = false;
    bool m_toldNotSaved = false;
    QTimer m_autosave;
    QTimer m_tipsAfterRulers;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_platform.h"
#include "menu/menu.h"
#include "prefs/easy_prefs.h"
#include "qt_print.h"
#include "ruler/ruler.h"
#include "ruler/ruler_host.h"
#include "ruler/ruler_pair.h"

#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

// A host that does what the application would, in the simplest way, and records the rest.
// Its rulers are a real pair's.
class FakeRulerHost : public RulerHost
{
public:
    // Declared ahead of the preferences so that it outlives them: members are destroyed in reverse
    // order, and this one deletes its directory.
    QTemporaryDir configDir;
    EasyPrefs m_prefs;
    Menu m_menu;
    FakePlatform m_platform;

    FakeRulerHost()
    {
        // Has to precede InitPrefFile, so that the preferences are resolved under the temporary
        // directory and not the user's own configuration.
        qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
        m_prefs.InitPrefFile(QStringLiteral("Linomet Preferences"));
        menu().setApplicationTarget(nullptr);
    }

    EasyPrefs &prefs() override { return m_prefs; }
    Menu &menu() override { return m_menu; }
    Platform &platform() override { return m_platform; }
    double ppiOn(const QScreen *screen) const override
    {
        // A null screen and a name missing from the map both fall back to ppiValue: with one
        // screen entered as 96, the others stay at 72.
        return screen ? ppiByScreen.value(screen->name(), ppiValue) : ppiValue;
    }
    bool showMousePosition() const override { return showMouse; }
    void setShowMousePosition(bool show) override { showMouse = show; }
    void setCrossHairCursor(bool on) override { crossHair = on; }
    bool resizing() const override { return resizingNow; }
    void setResizing(bool on) override { resizingNow = on; }
    void SetUnitsMenu(const QString &units) override { unitsMenu = units; }
    void showWindow(QWidget &window) override
    {
        // Counts calls that come through the host, including those a hand-over between the rulers
        // makes.
        ++shows;
        window.show();
        window.raise();
        window.activateWindow();
    }
    void hideWindow(QWidget &window) override { window.hide(); }
    void GroupRulers() override { pair.GroupRulers(); }
    void MoveRuler(Ruler &ruler, const QKeyEvent &event) override
    {
        // Ruler and key go to the same index of the two lists; nothing moves.
        keysTo.append(&ruler);
        keys.append(event.key());
    }
    void ActivateApp() override { ++appActivations; }
    void openSizeDialog(Ruler &ruler, double rulerLength, const QString &units) override
    {
        // Records the request without opening a dialog, so a test can read it straight after the
        // command.
        sizeDialogs.append({ &ruler, rulerLength, units });
    }
    void openAlphaDialog(Ruler &ruler) override { alphaDialogs.append(&ruler); }
    bool textAfterShow() const override { return textLater; }

    // Both rulers, new ones each time, opened as the application opens them.
    void makeRulers()
    {
        // Deleting the old rulers clears h and v, which are QPointers, but leaves a plain pointer
        // kept by a test dangling.
        for (Ruler *ruler : pair.existing())
            delete ruler;
        h = pair.hRuler();
        v = pair.vRuler();
    }

    double ppiValue = 72;
    QHash<QString, double> ppiByScreen; // by screen name, instead of ppiValue
    bool showMouse = true;
    bool crossHair = false;
    bool resizingNow = false;
    bool textLater = false;
    int shows = 0;
    int appActivations = 0;
    QList<Ruler *> keysTo;
    QList<int> keys;
    struct SizeRequest
    {
        Ruler *ruler;
        double rulerLength;
        QString units;
        // Lets a test compare whole lists of requests; the lengths must match exactly.
        bool operator==(const SizeRequest &) const = default;
    };
    QList<SizeRequest> sizeDialogs;
    QList<Ruler *> alphaDialogs;
    // Not a unit name, so a test can tell that SetUnitsMenu was called.
    QString unitsMenu = QStringLiteral("unset");
    // Declared after the preferences, menu and platform, so it is built once they exist and
    // destroyed before them.
    RulerPair pair { *this };
    // Null until makeRulers() has run, so a fixture calls that before using either ruler.
    QPointer<Ruler> h;
    QPointer<Ruler> v;
};

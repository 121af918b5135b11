// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialog_host.h"
#include "fake_ruler_host.h"
#include "menu/menu.h"
#include "prefs/easy_prefs.h"
#include "qt_print.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

// A host that does what the application would, in the simplest way, and records the rest.
// Its front ruler is a real one, made by the rulers' own fake host.
class FakeDialogHost : public DialogHost
{
public:
    FakeDialogHost()
    {
        rulers.makeRulers();
        rulers.h->resize(599, 39);
    }

    EasyPrefs &prefs() override { return rulers.prefs(); }
    Menu &menu() override { return rulers.menu(); }
    double ppi() const override { return ppiValue; }
    void setPpi(double ppi) override { ppiValue = ppi; }
    void RefreshRulers() override { ++refreshes; }
    const QScreen *screenInUse() const override { return rulers.h->screen(); }
    void setTakesKeys(const QWidget &window, bool takes) override
    {
        keyTakers.removeAll(&window);
        if (takes)
            keyTakers.append(&window);
    }
    // As the application decides: off while a window that takes the keys is in front.
    bool keyListening() const
    {
        const QWidget *active = QApplication::activeWindow();
        return !active || !active->isVisible() || !keyTakers.contains(active);
    }
    Ruler *FrontMost() const override { return rulers.h.get(); }
    void MoveRuler(Ruler &ruler, const QKeyEvent &event) override
    {
        movedRulers.append(&ruler);
        movedKeys.append(event.key());
    }
    void GroupRulers() override { rulers.GroupRulers(); }
    void showTipsPage(int page) override { tipsPages.append(page); }
    void saveCursor() override
    {
        ++cursorSaves;
        savedCrossHair = crossHair;
    }
    void restoreCursor() override
    {
        ++cursorRestores;
        crossHair = savedCrossHair;
    }
    void setCrossHairCursor(bool on) override { crossHair = on; }
    void showWindow(QWidget &window) override
    {
        window.show();
        window.raise();
        window.activateWindow();
    }
    void hideWindow(QWidget &window) override { window.hide(); }
    void ShowURL(const QUrl &url) override { openedUrls.append(url); }

    FakeRulerHost rulers;
    // The application's value is the rulers' too, except with a monitor's own size.
    double &ppiValue = rulers.ppiValue;
    int refreshes = 0;
    QList<const QWidget *> keyTakers;
    QList<Ruler *> movedRulers;
    QList<int> movedKeys;
    int cursorSaves = 0;
    int cursorRestores = 0;
    bool crossHair = true;
    bool savedCrossHair = false;
    QList<QUrl> openedUrls;
    QList<int> tipsPages;
};

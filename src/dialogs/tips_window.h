// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/about_links.h"
#include "menu/menu_target.h"

#include <QWidget>

#include <array>

class ConversionPage;
class ConversionSettings;
class DialogHost;
class QTabWidget;

// The help window: what the parts of a ruler do, the keyboard shortcuts, the conversion
// settings and the about page, one tab each. Hiding keeps the page and the fields; closing
// stores the window's place and the fields, and a new window opens next time.
class TipsWindow final : public QWidget, public MenuTarget
{
    Q_OBJECT

public:
    static constexpr int FeaturesTab = 0;
    static constexpr int ShortcutsTab = 1;
    static constexpr int UnitConversionTab = 2;
    static constexpr int AboutTab = 3;
    static constexpr QSize windowSize { 580, 320 };

    // The conversion settings are opened already: the window shows and edits them.
    TipsWindow(DialogHost &host, ConversionSettings &conversion,
        const AboutLinks &links = AboutLinks::configured());
    ~TipsWindow() override;

    // Restores the saved place; runs once, right after creation.
    void Open();
    // Stores what closing stores, without closing.
    void storeSettings();
    // Back in the middle of the primary screen, where a first start opens it.
    void returnToFirstPlace();

    int currentPage() const;
    void setCurrentPage(int page);
    // Whether the page's widgets exist yet: each is built the first time it is shown.
    bool pageBuilt(int page) const;

    // The settings page's fields take the keys while the window is in front.
    void CheckKeyListening();

    bool handleMenu(QStringView item) override;
    void enableMenuItems(Menu &menu) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the pages.
    void addPageKeys();
    void pageChanged();
    void buildShownPage();

    DialogHost &m_host;
    AboutLinks m_links;
    ConversionSettings &m_conversion;
    QTabWidget *TabPanel1 = nullptr;
    std::array<bool, 4> m_built {};
    ConversionPage *m_conversionPage = nullptr;
};

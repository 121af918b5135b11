// SPDX-License-Identifier: GPL-3.0-or-later
// The application's side of the help window: creating it, the commands that open it on a
// page, and what it asks of the application.

#include "app/app.h"

#include "app/application_cursor.h"
#include "dialogs/tips_window.h"
#include "menu/menu.h"

#include <QDesktopServices>
#include <QUrl>

TipsWindow *App::tipsWindow()
{
    if (!m_tipsWindow && !m_closing) {
        m_tipsWindow = new TipsWindow(*this, *m_conversion);
        m_tipsWindow->setAttribute(Qt::WA_DeleteOnClose);
        watch(m_tipsWindow);
        m_tipsWindow->Open();
    }
    return m_tipsWindow;
}

void App::showTipsPage(int page)
{
    if (TipsWindow *tips = tipsWindow()) {
        tips->setCurrentPage(page);
        showWindow(*tips);
    }
}

void App::showHelp()
{
    TipsWindow *tips = tipsWindow();
    if (!tips)
        return;
    // The about page is what a start shows unasked; help means the features.
    if (tips->currentPage() == TipsWindow::AboutTab)
        tips->setCurrentPage(TipsWindow::FeaturesTab);
    showWindow(*tips);
}

void App::handleDialogMenu(QStringView item)
{
    if (item == MenuItem::HelpTips)
        showHelp();
    else if (item == MenuItem::AppleAbout)
        showTipsPage(TipsWindow::AboutTab);
    else if (item == MenuItem::UnitsSettings)
        showTipsPage(TipsWindow::UnitConversionTab);
}

void App::enableDialogMenuItems(Menu &menu)
{
    for (QStringView item : { MenuItem::AppleAbout, MenuItem::UnitsSettings, MenuItem::HelpTips })
        menu.setEnabled(item);
}

void App::saveCursor()
{
    LastCursor = m_cursor->isCrossHair();
}

void App::restoreCursor()
{
    m_cursor->setCrossHair(LastCursor);
}

void App::ShowURL(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

void App::showTipsAfterRulers(int page)
{
    TipsWindow *tips = tipsWindow();
    if (!tips)
        return;
    tips->setCurrentPage(page);
    m_tipsAfterRulers.start();
}

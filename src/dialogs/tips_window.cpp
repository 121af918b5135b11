// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/tips_window.h"

#include "desktop/fonts.h"
#include "desktop/window_places.h"
#include "dialogs/conversion_page.h"
#include "dialogs/dialog_host.h"
#include "dialogs/help_pages.h"
#include "dialogs/page_layout.h"
#include "menu/menu.h"
#include "prefs/easy_prefs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs a fixed-size help window of four tabs whose pages start as empty widgets and get their
// contents when first shown. Both a tab change and a show event lead to buildShownPage, which does
// nothing while the window is hidden or the page is already built. The current tab also decides
// where keys go: on the conversion tab its fields take them, on the other tabs they move the front
// ruler. The captions stand in the order of the tab constants in the header, because a caption's
// position becomes its page's index.
constexpr const char *pageCaptions[] = {
    QT_TRANSLATE_NOOP("TipsWindow", "Ruler Features"),
    QT_TRANSLATE_NOOP("TipsWindow", "Keyboard Shortcuts"),
    QT_TRANSLATE_NOOP("TipsWindow", "Unit Conversion"),
    QT_TRANSLATE_NOOP("TipsWindow", "About Linomet"),
};

// The tab panel starts this far below the window's top edge, as designed.
constexpr int tabPanelTop = 14;

} // namespace

TipsWindow::TipsWindow(DialogHost &host, ConversionSettings &conversion, const AboutLinks &links)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_host(host)
    , m_links(links)
    , m_conversion(conversion)
{
    setWindowTitle(tr("Linomet Help"));
    setObjectName(u"TipsWindow"_s);
    setFixedSize(windowSize);
    // The window itself takes the keys that no field wants, to pass them on to the rulers.
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent would
    // miss plain hovering.
    setMouseTracking(true);
    setGeometry(firstPlace(windowSize));

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setObjectName(u"TabPanel1"_s);
    // The panel takes the height left below its top edge: 320 - 14 = 306.
    TabPanel1->setGeometry(0, tabPanelTop, windowSize.width(), windowSize.height() - tabPanelTop);
    TabPanel1->setFont(systemFont(12));
    // Arrow keys move the front ruler; a focused tab bar would take them to switch pages.
    TabPanel1->tabBar()->setFocusPolicy(Qt::NoFocus);
    for (const char *caption : pageCaptions) {
        auto *page = new QWidget;
        page->setFont(systemFont(12));
        TabPanel1->addTab(page, tr(caption));
    }
    // Connected only after the tabs are added: the first addTab changes the current index from -1
    // to 0, which would already run pageChanged. The key listening is therefore set by hand below.
    connect(TabPanel1, &QTabWidget::currentChanged, this, &TipsWindow::pageChanged);
    addPageKeys();
    CheckKeyListening();

    m_host.menu().attachTo(this);
}

TipsWindow::~TipsWindow() = default;

void TipsWindow::Open()
{
    setGeometry(savedPlace(m_host.prefs(), prefkeys::TipsWindow, windowSize));
}

void TipsWindow::returnToFirstPlace()
{
    setGeometry(firstPlace(windowSize));
}

void TipsWindow::storeSettings()
{
    m_host.prefs().set(prefkeys::TipsWindow, geometry());
    m_conversion.storeSettings();
}

int TipsWindow::currentPage() const
{
    return TabPanel1->currentIndex();
}

void TipsWindow::setCurrentPage(int page)
{
    TabPanel1->setCurrentIndex(page);
}

bool TipsWindow::pageBuilt(int page) const
{
    // The range check also covers -1, the index QTabWidget gives when no page is current.
    return page >= 0 && page < int(m_built.size()) && m_built[std::size_t(page)];
}

void TipsWindow::CheckKeyListening()
{
    m_host.setTakesKeys(*this, currentPage() == UnitConversionTab);
}

void TipsWindow::addPageKeys()
{
    // The keys of every tabbed window of the desktop, wherever the focus is in the window.
    // Shift+Tab arrives as Backtab.
    const std::pair<QList<QKeySequence>, int> pageKeys[] = {
        { { Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown }, 1 },
        { { Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::SHIFT | Qt::Key_Tab,
              Qt::CTRL | Qt::Key_PageUp },
            -1 },
    };
    for (const auto &[keys, step] : pageKeys) {
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            const int count = TabPanel1->count();
            // Adding count keeps the left side from going negative, since % keeps the sign in C++.
            // With four pages, going back from page 0 gives (0 - 1 + 4) % 4 = 3, and going on from
            // page 3 gives (3 + 1 + 4) % 4 = 0.
            setCurrentPage((currentPage() + step + count) % count);
        });
    }
}

void TipsWindow::pageChanged()
{
    // Built first, so that m_conversionPage is set by the time the focus is chosen. In a hidden
    // window it can still be null here, hence the check below.
    buildShownPage();
    CheckKeyListening();
    if (currentPage() == UnitConversionTab && m_conversionPage)
        m_conversionPage->focusField();
    else if (isVisible())
        setFocus(); // not a field of a page no longer shown
}

void TipsWindow::buildShownPage()
{
    const int page = currentPage();
    // A page chosen while the window is hidden stays unbuilt until showEvent calls this again.
    if (!isVisible() || pageBuilt(page))
        return;
    m_built[std::size_t(page)] = true;
    const PageLayout layout(TabPanel1->widget(page));
    switch (page) {
    case FeaturesTab:
        buildFeaturesPage(layout);
        break;
    case ShortcutsTab:
        buildShortcutsPage(layout);
        break;
    case UnitConversionTab:
        m_conversionPage = new ConversionPage(layout, m_conversion);
        // Needed when the page is built from showEvent, where pageChanged does not run to set the
        // focus.
        m_conversionPage->focusField();
        break;
    case AboutTab:
        buildAboutPage(layout, m_host, m_links);
        break;
    default:
        break;
    }
}

void TipsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    buildShownPage();
}

void TipsWindow::closeEvent(QCloseEvent *event)
{
    storeSettings();
    event->accept();
}

void TipsWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        m_host.hideWindow(*this);
    else if (currentPage() != UnitConversionTab && m_host.FrontMost())
        m_host.MoveRuler(*m_host.FrontMost(), *event);
    // Runs after Escape and ruler moves too, not only for keys left unused.
    QWidget::keyPressEvent(event);
}

// Over the help window the links show their pointing hand, so the application-wide
// cross-hair gives way while the pointer is inside, and comes back when it leaves.
void TipsWindow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    // Saved before the cross-hair is switched off, so that leaveEvent can bring back the earlier
    // state.
    m_host.saveCursor();
    m_host.setCrossHairCursor(false);
}

void TipsWindow::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    m_host.setCrossHairCursor(false);
}

void TipsWindow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_host.restoreCursor();
}

bool TipsWindow::handleMenu(QStringView item)
{
    if (item == MenuItem::RulerClose)
        m_host.hideWindow(*this);
    return false;
}

void TipsWindow::enableMenuItems(Menu &menu)
{
    menu.setEnabled(MenuItem::RulerClose);
}

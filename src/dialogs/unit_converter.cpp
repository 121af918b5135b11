// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/unit_converter.h"

#include "desktop/fonts.h"
#include "desktop/window_places.h"
#include "dialogs/dialog_events.h"
#include "dialogs/dialog_host.h"
#include "dialogs/one_line.h"
#include "dialogs/page_layout.h"
#include "dialogs/tips_window.h"
#include "menu/menu.h"
#include "prefs/easy_prefs.h"
#include "ruler/ruler.h"
#include "ruler/unit_table.h"
#include "units/units.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The places as designed; a result wider than its field widens it, and the controls to its
// right move over with the window's right edge.
constexpr QRect resultPlace { 206, 15, 60, 20 };
constexpr QRect toUnitPlace { 278, 15, 80, 20 };
constexpr QRect convertPlace { 270, 51, 90, 20 };

// The rows are the unit names themselves: the selected row's text is the unit converted.
QComboBox *unitMenu(const PageLayout &layout, const QString &name, const QRect &place)
{
    auto *menu = new QComboBox;
    menu->setObjectName(name);
    for (const UnitRow &unit : unitTable)
        menu->addItem(unit.name);
    layout.place(menu, place);
    return menu;
}

} // namespace

UnitConverter::UnitConverter(DialogHost &host)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_host(host)
{
    setObjectName(u"UnitConverter"_s);
    setWindowTitle(tr("Unit Converter"));
    setFixedSize(windowSize);
    setFont(systemFont(12));
    setGeometry(firstPlace(windowSize));

    const PageLayout layout(this);
    AmountField = new QLineEdit(u"0"_s);
    AmountField->setObjectName(u"AmountField"_s);
    keepOnOneLine(*AmountField);
    layout.place(AmountField, { 20, 14, 60, 22 });
    FromUnit = unitMenu(layout, u"FromUnit"_s, { 92, 15, 80, 20 });
    layout.text(u"="_s, font(), { 184, 15, 10, 20 }, Qt::AlignCenter);
    // A field, so that the number can be selected and copied; without a frame, as the
    // static text it replaces.
    ResultField = new QLineEdit;
    ResultField->setObjectName(u"ResultField"_s);
    ResultField->setReadOnly(true);
    ResultField->setFrame(false);
    ResultField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette plain = ResultField->palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    ResultField->setPalette(plain);
    layout.place(ResultField, resultPlace);
    ToUnit = unitMenu(layout, u"ToUnit"_s, toUnitPlace);
    ButtonConverterSettings = new QPushButton(tr("Conversion Settings…"));
    ButtonConverterSettings->setObjectName(u"ButtonConverterSettings"_s);
    layout.place(ButtonConverterSettings, { 20, 51, 155, 20 });
    ButtonConvert = new QPushButton(tr("Convert"));
    ButtonConvert->setObjectName(u"ButtonConvert"_s);
    ButtonConvert->setDefault(true);
    layout.place(ButtonConvert, convertPlace);

    for (QComboBox *unit : { FromUnit, ToUnit })
        connect(unit, &QComboBox::currentIndexChanged, this, &UnitConverter::DoConvert);
    connect(ButtonConvert, &QPushButton::clicked, this, &UnitConverter::DoConvert);
    connect(ButtonConverterSettings, &QPushButton::clicked, this,
        [this] { m_host.showTipsPage(TipsWindow::UnitConversionTab); });
    AmountField->setFocus();

    new DialogEvents(*this, m_host);
    m_host.menu().attachTo(this);
}

UnitConverter::~UnitConverter() = default;

void UnitConverter::Open()
{
    setGeometry(savedPlace(m_host.prefs(), prefkeys::UnitConverter, windowSize));
}

void UnitConverter::returnToFirstPlace()
{
    setGeometry(firstPlace(windowSize));
}

void UnitConverter::storeSettings()
{
    m_host.prefs().set(prefkeys::UnitConverter, geometry());
}

void UnitConverter::DoConvert()
{
    ResultField->setText(units::Convert(
        AmountField->text(), FromUnit->currentText(), ToUnit->currentText(), pixelsPerInch()));
    fitResult();
    AmountField->selectAll();
}

double UnitConverter::pixelsPerInch() const
{
    // A device pixel is the ratio's share of a logical one: counted in device pixels, an inch
    // has ratio times as many.
    const Ruler *front = m_host.FrontMost();
    return front ? front->ppi() * front->pixelRatio() : m_host.ppi();
}

void UnitConverter::fitResult()
{
    // What QLineEdit keeps free around its text: a margin of 2 on each side and the cursor.
    constexpr int fieldMargins = 2 * 2 + 1;
    const int needed
        = ResultField->fontMetrics().horizontalAdvance(ResultField->text()) + fieldMargins;
    int extra = std::max(0, needed - resultPlace.width());
    const QScreen *shownOn = screen();
    const int room = shownOn ? shownOn->availableGeometry().width() - windowSize.width() : extra;
    const bool cut = extra > room;
    if (cut)
        extra = std::max(0, room);
    ResultField->setGeometry(resultPlace.adjusted(0, 0, extra, 0));
    ToUnit->setGeometry(toUnitPlace.translated(extra, 0));
    ButtonConvert->setGeometry(convertPlace.translated(extra, 0));
    setFixedSize(windowSize + QSize(extra, 0));
    // Only a number longer than the screen is wide is cut: its start shows, the tooltip
    // has the whole of it.
    ResultField->setToolTip(cut ? ResultField->text() : QString());
    ResultField->setCursorPosition(0);
}

bool UnitConverter::event(QEvent *event)
{
    // Each return to the front converts again, so a pixels-per-inch value changed meanwhile
    // shows at once.
    if (event->type() == QEvent::WindowActivate)
        DoConvert();
    return QWidget::event(event);
}

void UnitConverter::closeEvent(QCloseEvent *event)
{
    storeSettings();
    event->accept();
}

// The Convert button is the window's default button: Return and Enter press it wherever
// the focus is, unless the focused control takes them itself (an open unit menu).
void UnitConverter::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ButtonConvert->click();
    else
        QWidget::keyPressEvent(event);
}

bool UnitConverter::handleMenu(QStringView item)
{
    // Closed, not only hidden, so that its place is stored; hidden first, so that the keyboard
    // focus stays with the application. The application has nothing to add.
    if (item == MenuItem::RulerClose) {
        m_host.hideWindow(*this);
        close();
    }
    return false;
}

void UnitConverter::enableMenuItems(Menu &menu)
{
    menu.setEnabled(MenuItem::RulerClose);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/size_dialog.h"

#include "desktop/fonts.h"
#include "dialogs/dialog_events.h"
#include "dialogs/dialog_host.h"
#include "dialogs/one_line.h"
#include "dialogs/page_layout.h"
#include "menu/menu.h"
#include "ruler/ruler.h"
#include "units/number_text.h"
#include "units/units.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// The typed length in the window's pixels, read in the ruler's unit. A pixel scale that
// counts device pixels has `pixelRatio` of them to each of the window's pixels.
double typedPixels(QStringView text, QStringView unit, double ppi, double pixelRatio)
{
    if (unit == units::Pixels)
        return units::readNumber(text) / pixelRatio;
    if (unit == units::Inches)
        return units::InchesToPixels(units::readNumber(text), ppi);
    if (unit == units::Picas)
        return units::PicasToPixels(text, ppi);
    if (unit == units::Cm)
        return units::CmToPixels(units::readNumber(text), ppi);
    return 0;
}

// The window side a typed length gives: a length of n pixels is a side of n - 1. Text that
// is no number, and an unknown unit, give -1; a length beyond int is pinned to it first.
qint64 typedSide(QStringView text, QStringView unit, double ppi, double pixelRatio)
{
    return qint64(units::pinnedInt(typedPixels(text, unit, ppi, pixelRatio))) - 1;
}

// The unit's word beside the field, in the user's language; the dialog itself keeps the
// unit's name, which the conversions read.
QString unitWord(QAnyStringView unit)
{
    if (unit == units::Pixels)
        return QCoreApplication::translate("SizeDialog", "pixels");
    if (unit == units::Inches)
        return QCoreApplication::translate("SizeDialog", "inches");
    if (unit == units::Picas)
        return QCoreApplication::translate("SizeDialog", "picas");
    if (unit == units::Cm)
        return QCoreApplication::translate("SizeDialog", "cm");
    return unit.toString();
}

} // namespace

SizeDialog::SizeDialog(DialogHost &host)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(u"SizeDialog"_s);
    setWindowTitle(tr("Change Ruler Length"));
    setModal(true);
    setFixedSize(windowSize);
    setFont(systemFont(12));

    const PageLayout layout(this);
    QLabel *enter = layout.text(tr("Enter a new ruler length:"), font(), { 15, 14, 150, 20 },
        Qt::AlignLeft | Qt::AlignVCenter);
    enter->setObjectName(u"EnterLabel"_s);
    // The text fills its box exactly; wrapping would break it before the last word.
    enter->setWordWrap(false);
    SizeField = new QLineEdit;
    SizeField->setObjectName(u"SizeField"_s);
    keepOnOneLine(*SizeField);
    layout.place(SizeField, { 168, 13, 60, 22 });
    UnitLabel = layout.text(
        unitWord(::units::Pixels), font(), { 237, 14, 60, 20 }, Qt::AlignLeft | Qt::AlignVCenter);
    UnitLabel->setObjectName(u"UnitLabel"_s);
    UnitLabel->setWordWrap(false);

    CancelButton = new QPushButton(tr("Cancel"));
    CancelButton->setObjectName(u"CancelButton"_s);
    CancelButton->setAutoDefault(false);
    layout.place(CancelButton, { 126, 52, 69, 20 });
    SizeButton = new QPushButton(tr("OK"));
    SizeButton->setObjectName(u"SizeButton"_s);
    SizeButton->setDefault(true);
    layout.place(SizeButton, { 207, 52, 69, 20 });
    connect(CancelButton, &QPushButton::clicked, this, &SizeDialog::reject);
    connect(SizeButton, &QPushButton::clicked, this, &SizeDialog::applyLength);

    new DialogEvents(*this, m_host);
    m_host.menu().attachTo(this);
}

SizeDialog::~SizeDialog() = default;

void SizeDialog::init()
{
    UnitLabel->setText(unitWord(m_units));
    if (units::isUnitName(m_units))
        SizeField->setText(
            units::ConvertPixels(units::pinnedInt(m_rulerLength), m_units, ppi(), pixelRatio()));
    SizeField->selectAll();
    m_host.showWindow(*this);
    SizeField->setFocus();
}

void SizeDialog::applyLength()
{
    if (Ruler *ruler = m_rulerToSize) {
        const qint64 side = typedSide(SizeField->text(), m_units, ppi(), pixelRatio());
        ruler->setLength(int(std::clamp(side, qint64(0), qint64(std::numeric_limits<int>::max()))));
    }
    m_host.hideWindow(*this);
}

double SizeDialog::pixelRatio() const
{
    return m_rulerToSize ? m_rulerToSize->pixelRatio() : 1.0;
}

double SizeDialog::ppi() const
{
    return m_rulerToSize ? m_rulerToSize->ppi() : m_host.ppi();
}

void SizeDialog::reject()
{
    m_host.hideWindow(*this);
}

void SizeDialog::closeEvent(QCloseEvent *event)
{
    SizeField->clear();
    QDialog::closeEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The application's side of the length and transparency dialogs and the unit converter:
// one instance of each, created on first use and again after a close.

#include "app/app.h"

#include "dialogs/alpha_dialog.h"
#include "dialogs/size_dialog.h"
#include "dialogs/unit_converter.h"

SizeDialog *App::sizeDialog()
{
    if (!m_sizeDialog && !m_closing)
        m_sizeDialog = new SizeDialog(*this);
    return m_sizeDialog;
}

AlphaDialog *App::alphaDialog()
{
    if (!m_alphaDialog && !m_closing) {
        m_alphaDialog = new AlphaDialog(*this, *m_rulers);
        // Its close button closes it; the next opening starts afresh.
        m_alphaDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    return m_alphaDialog;
}

UnitConverter *App::unitConverter()
{
    if (!m_unitConverter && !m_closing) {
        m_unitConverter = new UnitConverter(*this);
        m_unitConverter->setAttribute(Qt::WA_DeleteOnClose);
        watch(m_unitConverter);
        m_unitConverter->Open();
    }
    return m_unitConverter;
}

void App::openSizeDialog(Ruler &ruler, double rulerLength, const QString &units)
{
    if (SizeDialog *dialog = sizeDialog()) {
        dialog->setRulerLength(rulerLength);
        dialog->setUnits(units);
        dialog->setRulerToSize(&ruler);
        dialog->init();
    }
}

void App::openAlphaDialog(Ruler &ruler)
{
    if (AlphaDialog *dialog = alphaDialog()) {
        dialog->setRulerToChange(&ruler);
        showWindow(*dialog);
    }
}

void App::showUnitConverter()
{
    if (UnitConverter *converter = unitConverter())
        showWindow(*converter);
}

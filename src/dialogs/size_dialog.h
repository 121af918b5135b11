// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ruler/ruler.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class DialogHost;
class QLabel;
class QLineEdit;
class QPushButton;

// The ruler length dialog: the user types an exact length for one ruler in that ruler's unit.
// A ruler sets the three properties and calls init, which shows the dialog without waiting;
// OK resizes the ruler along its long side, within its limits. The one dialog is only hidden
// after each use.
class SizeDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SizeDialog)

public:
    static constexpr QSize windowSize { 292, 93 };

    explicit SizeDialog(DialogHost &host);
    ~SizeDialog() override;

    Ruler *RulerToSize() const { return m_rulerToSize; }
    void setRulerToSize(Ruler *ruler) { m_rulerToSize = ruler; }
    // In pixels: the ruler's long side plus one.
    double RulerLength() const { return m_rulerLength; }
    void setRulerLength(double length) { m_rulerLength = length; }
    QString units() const { return m_units; }
    void setUnits(const QString &units) { m_units = units; }

    // Fills in the ruler's length in its unit, selects it and shows the dialog.
    void init();

    // Cancel, Escape and the window manager's close only hide the dialog.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyLength();
    // Device pixels to each window pixel on the scale of the ruler being sized, and the
    // pixels per inch on its screen.
    double pixelRatio() const;
    double ppi() const;

    DialogHost &m_host;
    QPointer<Ruler> m_rulerToSize;
    double m_rulerLength = 0;
    QString m_units;

    QLabel *UnitLabel;
    QLineEdit *SizeField;
    QPushButton *CancelButton;
    QPushButton *SizeButton;
};

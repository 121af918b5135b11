// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu/menu_target.h"

#include <QWidget>

class DialogHost;
class QComboBox;
class QLineEdit;
class QPushButton;

// Converts an amount between any two of the four units at the current pixels per inch. The
// amount and the units live only in the controls; closing forgets them and stores the
// window's place, and the next showing opens a new window there.
class UnitConverter final : public QWidget, public MenuTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnitConverter)

public:
    static constexpr QSize windowSize { 376, 90 };

    explicit UnitConverter(DialogHost &host);
    ~UnitConverter() override;

    // Restores the place stored at the last close; runs once, right after creation.
    void Open();
    // Stores what closing stores, without closing.
    void storeSettings();
    // Back in the middle of the primary screen, where a first start opens it.
    void returnToFirstPlace();

    // The amount in the target unit into the result, which shows the whole number; the
    // amount is selected for the next typing, without moving the focus.
    void DoConvert();

    bool handleMenu(QStringView item) override;
    void enableMenuItems(Menu &menu) override;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The pixels of the front ruler's pixel unit per inch: the converter counts the pixels its
    // read-out counts, on that ruler's monitor.
    double pixelsPerInch() const;
    // Widens the result field, and the window, to the whole number.
    void fitResult();

    DialogHost &m_host;
    QLineEdit *AmountField;
    QComboBox *FromUnit;
    QComboBox *ToUnit;
    QLineEdit *ResultField;
    QPushButton *ButtonConverterSettings;
    QPushButton *ButtonConvert;
};

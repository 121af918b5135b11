// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/conversion_settings.h"

#include <QObject>

#include <array>

class PageLayout;
class QLabel;
class QRadioButton;
class SettingsField;

// The widgets of the "Unit Conversion" page, showing a ConversionSettings and passing the
// user's choices and typing to it.
class ConversionPage final : public QObject
{
    Q_OBJECT

public:
    ConversionPage(const PageLayout &layout, ConversionSettings &settings);

    // The field of the selected choice, if it has one, takes the focus with all its text
    // selected.
    void focusField();

private:
    void buildChoices(const PageLayout &layout);
    void choose(ConversionSettings::Choice choice);
    void showSettings();

    ConversionSettings &m_settings;
    std::array<QRadioButton *, 4> m_choices {}; // in the order of ConversionSettings::Choice
    SettingsField *m_ppiField = nullptr;
    SettingsField *m_inchField = nullptr;
    QLabel *m_explanation = nullptr;
    QLabel *m_customNote = nullptr;
    QLabel *m_inchFieldLabel = nullptr;
    QLabel *m_reported = nullptr;
    QLabel *m_screenInUse = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/conversion_host.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QScreen;

// What a screen tells about itself: its name, its size in logical pixels and the pixels per
// inch the system reports from its physical size (on X11 RandR's millimetres of the monitor).
struct ScreenFacts
{
    QSize pixels;
    double reportedPpi = 0;
    QString name;
};

// The pixels-per-inch choice of the conversion settings, without its widgets: the choice,
// the two fields' texts as typed, and the value computed from the screen. Every change of
// the choice or a commit applies the choice to the application at once.
class ConversionSettings final : public QObject
{
    Q_OBJECT

public:
    enum class Choice { Default, Custom, Calculate, Screen };

    // A reported value outside this range is no measurement of a real screen.
    static constexpr double lowestReportedPpi = 50;
    static constexpr double highestReportedPpi = 1000;

    // Reads a screen afresh at each use; no screen is the primary one.
    using ScreenReader = std::function<ScreenFacts(const QScreen *screen)>;
    static ScreenFacts screenFacts(const QScreen *screen);

    explicit ConversionSettings(ConversionHost &host, ScreenReader screen = &screenFacts);

    // Fills the fields from the settings, then selects and applies the saved choice.
    void open();
    // Stores the two fields' numbers as typed; the field of the choice in use commits first
    // what was typed in it, so that the pixels per inch stored are those of its number.
    void storeSettings();

    Choice choice() const { return m_choice; }
    // The choice handler: stores the choice and applies it. A reported size that is not
    // plausible cannot be chosen.
    void choose(Choice choice);
    static QString choiceName(Choice choice);

    QString customText() const { return m_customText; }
    QString inchesText() const { return m_inchesText; }
    // Typing: the custom value waits for a commit, the diagonal recomputes the label.
    void setCustomText(const QString &text);
    void setInchesText(const QString &text);
    // Return, Enter or Tab in a field: the field reads back its number to three decimals,
    // and the choice is applied.
    void commitCustom();
    void commitInches();

    void setPPI();
    void CalculatePPIfromScreen();
    double ScreenPPI() const { return m_screenPpi; }

    // "inches" until a diagonal gave a value, then "inches = 96.424ppi", showing the value
    // the rulers would use.
    QString inchesLabel() const { return m_inchesLabel; }
    // The explanation beside the choices: what the selected choice is about.
    QString explanation() const;
    // Shown under the custom field: the warning, or why the applied custom value is not the
    // one in use.
    QString customNote() const;
    // The plausible value the system reports for the screen in use, none when there is none.
    std::optional<double> reportedPpi() const;
    // Why the reported size cannot be chosen; empty when it can.
    QString reportedProblem() const;

    // The pixels per inch a ruler on that screen converts with: with the reported size the
    // screen's own, so that an inch is an inch on each monitor; else the one value in use.
    double ppiOn(const QScreen *screen) const;
    // Which monitor and which pixels per inch are in use, those of the ruler in front:
    // "DP-1: 163 pixels per inch".
    QString screenInUseText() const;
    // A ruler went onto another screen, or another ruler came to the front.
    void screensChanged();

Q_SIGNALS:
    // Anything shown on the page may have changed.
    void changed();

private:
    double customValue() const;
    static std::optional<double> plausiblePpi(double reported);

    ConversionHost &m_host;
    ScreenReader m_screen;
    Choice m_choice = Choice::Default;
    QString m_customText;
    QString m_inchesText;
    QString m_inchesLabel;
    double m_screenPpi = 0;
    std::optional<double> m_refusedCustom; // the custom value setPPI could not use as is
    // Typed and not committed yet.
    bool m_customTyped = false;
    bool m_inchesTyped = false;
};

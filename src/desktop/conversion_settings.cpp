// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/conversion_settings.h"

#include "prefs/easy_prefs.h"
#include "units/number_text.h"
#include "units/units.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns one of four choices into the pixels per inch the rulers use. Opening loads the saved texts
// and choice; typing changes only the texts and the inches label until a commit applies them.
// Choosing and committing both end in setPPI(), which limits the value, hands it to the host,
// stores it, redraws the rulers and emits changed(). Monitor facts come through the reader given
// to the constructor.
struct ChoiceRow
{
    ConversionSettings::Choice choice;
    QStringView name; // the radio button's name, also the stored value of the choice
};

constexpr ChoiceRow choiceTable[] = {
    { ConversionSettings::Choice::Default, u"ppiRadioDefault" },
    { ConversionSettings::Choice::Custom, u"ppiRadioCustom" },
    { ConversionSettings::Choice::Calculate, u"ppiRadioCalculate" },
    { ConversionSettings::Choice::Screen, u"ppiRadioScreen" },
};

} // namespace

// No screen means the primary one; without even that, the facts are empty.
ScreenFacts ConversionSettings::screenFacts(const QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return { screen->size(), screen->physicalDotsPerInch(), screen->name() };
}

ConversionSettings::ConversionSettings(ConversionHost &host, ScreenReader screen)
    : m_host(host)
    , m_screen(std::move(screen))
    , m_inchesLabel(tr("inches"))
{ }

// The name is what the settings keep and open() looks up, so renaming a row makes a saved choice
// fall back to Default.
QString ConversionSettings::choiceName(Choice choice)
{
    for (const ChoiceRow &row : choiceTable) {
        if (row.choice == choice)
            return row.name.toString();
    }
    return {};
}

void ConversionSettings::open()
{
    EasyPrefs &prefs = m_host.prefs();
    m_customText = units::numberText(prefs.get(prefkeys::CustomPpi));
    setInchesText(units::numberText(prefs.get(prefkeys::ScreenInches)));
    // setInchesText() marks its text as typed, but a loaded value is no edit for storeSettings()
    // to commit.
    m_inchesTyped = false;

    const QString saved = prefs.get(prefkeys::PpiChoice);
    Choice choice = Choice::Default;
    for (const ChoiceRow &row : choiceTable) {
        if (row.name == saved)
            choice = row.choice;
    }
    // A screen that reports nonsense today (another monitor, a remote session) falls back
    // to the default, as an unknown choice does.
    if (choice == Choice::Screen && !reportedPpi())
        choice = Choice::Default;
    // Stores the choice as well as applying it, so after a fallback the settings hold Default.
    choose(choice);
}

void ConversionSettings::storeSettings()
{
    // The rulers use what is stored: a value still being typed for the choice in use
    // applies first.
    if (m_customTyped && m_choice == Choice::Custom)
        commitCustom();
    if (m_inchesTyped && m_choice == Choice::Calculate)
        commitInches();
    EasyPrefs &prefs = m_host.prefs();
    // Both numbers are kept, including the one whose choice is not in use.
    prefs.set(prefkeys::CustomPpi, units::readNumber(m_customText));
    prefs.set(prefkeys::ScreenInches, units::readNumber(m_inchesText));
}

void ConversionSettings::choose(Choice choice)
{
    // Refused without a plausible reading: the former choice stays, and nothing is stored or
    // emitted.
    if (choice == Choice::Screen && !reportedPpi())
        return;
    m_choice = choice;
    m_host.prefs().set(prefkeys::PpiChoice, choiceName(choice));
    setPPI();
}

void ConversionSettings::setCustomText(const QString &text)
{
    // Equal text stops here, so a listener that writes the text back on changed() starts no loop.
    if (text == m_customText)
        return;
    m_customText = text;
    m_customTyped = true;
    Q_EMIT changed();
}

void ConversionSettings::setInchesText(const QString &text)
{
    if (text == m_inchesText)
        return;
    m_inchesText = text;
    m_inchesTyped = true;
    // Runs before changed(), so listeners find the new label. The rulers keep their value until
    // setPPI() runs.
    CalculatePPIfromScreen();
    Q_EMIT changed();
}

void ConversionSettings::commitCustom()
{
    m_customText = units::numberText(units::ThreeDigits(units::readNumber(m_customText)));
    m_customTyped = false;
    setPPI();
}

void ConversionSettings::commitInches()
{
    // The rewritten text is a text change like any other: the label follows it.
    m_inchesText = units::numberText(units::ThreeDigits(units::readNumber(m_inchesText)));
    m_inchesTyped = false;
    // setPPI() recalculates only for Calculate; this keeps the label right under the other choices
    // too.
    CalculatePPIfromScreen();
    setPPI();
}

double ConversionSettings::customValue() const
{
    return units::readNumber(m_customText);
}

void ConversionSettings::setPPI()
{
    double v = units::defaultPpi;
    switch (m_choice) {
    case Choice::Default:
        break;
    case Choice::Custom:
        v = customValue();
        break;
    case Choice::Calculate:
        // Done again because the screen's pixel size may have changed since the last calculation.
        CalculatePPIfromScreen();
        v = m_screenPpi;
        break;
    case Choice::Screen:
        // m_choice is already Screen, so ppiOn() reads the monitor instead of returning the host's
        // old value.
        v = ppiOn(m_host.screenInUse());
        break;
    }
    // The rulers divide by this value and step by it: only a usable one reaches them.
    v = std::abs(v);
    const double usable = units::usablePpi(v);
    // Remembers a custom value that had to be replaced, for customNote(). The sign is gone by now:
    // -96 counts as 96 and is not refused, while 2 is. Any other choice clears it.
    m_refusedCustom = m_choice == Choice::Custom && usable != v ? std::optional(v) : std::nullopt;
    m_host.setPpi(usable);
    // Reads the value back from the host, so setPpi() has to come first.
    m_host.prefs().set(prefkeys::Ppi, m_host.ppi());
    m_host.RefreshRulers();
    Q_EMIT changed();
}

void ConversionSettings::CalculatePPIfromScreen()
{
    const double diagonal = units::readNumber(m_inchesText);
    // Written as a negation so that NaN returns too; the last result and label then stay.
    if (!(diagonal > 0))
        return;
    // Squared in 64 bits: no real screen is that large, but a 32-bit square overflows
    // beyond 46340 pixels.
    const QSize pixels = m_screen(nullptr).pixels;
    // Pixels along the diagonal divided by its inches: 1920 x 1080 gives 4852800, whose root is
    // about 2203, and on 24 inches that makes about 91.8.
    const qint64 squared
        = qint64(pixels.width()) * pixels.width() + qint64(pixels.height()) * pixels.height();
    m_screenPpi = units::ThreeDigits(std::sqrt(double(squared)) / diagonal);
    // Shows the limited value, which is what the rulers would get, while m_screenPpi keeps the raw
    // one.
    m_inchesLabel = tr("inches = %1ppi").arg(units::numberText(units::usablePpi(m_screenPpi)));
}

QString ConversionSettings::explanation() const
{
    switch (m_choice) {
    case Choice::Calculate:
        return tr("If you know your screen's\ndiagonal size, enter it here.\nThis calculation "
                  "works best\non LCD screens. On CRTs,\nyour mileage may vary.");
    case Choice::Screen:
        return tr("Your system reports the\nphysical size of the screen.\nWhen it is right, an "
                  "inch\non the ruler is an inch\non the glass.");
    case Choice::Default:
    case Choice::Custom:
        break;
    }
    return tr("Linomet uses the value\nspecified here in order to\ndisplay conventional "
              "units\nof measure (inches, picas,\nand cm) on your display.");
}

QString ConversionSettings::customNote() const
{
    if (m_refusedCustom)
        return tr("%1ppi cannot be used, so the rulers use\n%2ppi. Values from 5 to 5000 work.")
            .arg(units::numberText(*m_refusedCustom), units::numberText(m_host.ppi()));
    return tr("Setting this number too low may result in\nan ugly-looking ruler. You've been "
              "warned.");
}

std::optional<double> ConversionSettings::plausiblePpi(double reported)
{
    // Rounded before the check, so the value returned is itself within the limits; both limits are
    // allowed.
    reported = units::ThreeDigits(reported);
    if (reported >= lowestReportedPpi && reported <= highestReportedPpi)
        return reported;
    return std::nullopt;
}

std::optional<double> ConversionSettings::reportedPpi() const
{
    return plausiblePpi(m_screen(m_host.screenInUse()).reportedPpi);
}

QString ConversionSettings::reportedProblem() const
{
    if (reportedPpi())
        return {};
    // Reads the raw value again, as reportedPpi() gives none for an implausible one. Zero,
    // negative and non-finite readings count as no report; others are quoted in the message.
    const double reported = m_screen(m_host.screenInUse()).reportedPpi;
    if (!std::isfinite(reported) || reported <= 0)
        return tr("The system does not report the size of this screen.");
    return tr("The system reports %1ppi for this screen, which cannot be its real size.")
        .arg(units::numberText(units::ThreeDigits(reported)));
}

double ConversionSettings::ppiOn(const QScreen *screen) const
{
    // Only Screen differs from monitor to monitor; the other choices give one value for all.
    if (m_choice != Choice::Screen)
        return m_host.ppi();
    // A monitor that reports nonsense (a projector, a remote session) gets the default, as
    // the choice itself does when the screen in use reports nonsense.
    return plausiblePpi(m_screen(screen).reportedPpi).value_or(units::defaultPpi);
}

QString ConversionSettings::screenInUseText() const
{
    const QScreen *screen = m_host.screenInUse();
    return tr("%1: %2 pixels per inch")
        .arg(m_screen(screen).name, units::numberText(ppiOn(screen)));
}

void ConversionSettings::screensChanged()
{
    // Applies no new value; texts such as screenInUseText() read the screen whenever they are
    // asked for, so listeners need only ask again.
    Q_EMIT changed();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/conversion_page.h"

#include "desktop/fonts.h"
#include "dialogs/help_art.h"
#include "dialogs/page_layout.h"
#include "dialogs/settings_field.h"
#include "units/number_text.h"

#include <QLabel>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

using Choice = ConversionSettings::Choice;

// Shows the conversion settings as radio buttons, two fields and several notes, and passes the
// user's input back to them. A button, typed text or a commit calls the settings, whose changed
// signal runs showSettings, which brings the widgets in line with them again. The page keeps no
// choice or text of its own. Since showSettings itself checks buttons and sets texts, comparisons
// with the settings' present state keep this round trip from running on.
struct ChoicePlace
{
    Choice choice;
    // Stays untranslated here, as the table may be built before a translator is installed;
    // buildChoices translates it, under the context named in the table.
    const char *caption;
    QRect place;
};

// Needs a row for each Choice: showSettings uses the button of the current one without testing for
// null.
const ChoicePlace choiceTable[] = {
    { Choice::Default, QT_TRANSLATE_NOOP("ConversionPage", "Use the default (72ppi)"),
        { 309, 97, 180, 23 } },
    { Choice::Custom, QT_TRANSLATE_NOOP("ConversionPage", "Enter a custom value:"),
        { 309, 147, 152, 23 } },
    { Choice::Calculate, QT_TRANSLATE_NOOP("ConversionPage", "Calculate ppi from screen size"),
        { 309, 205, 250, 23 } },
    { Choice::Screen, QT_TRANSLATE_NOOP("ConversionPage", "Use the size the screen reports"),
        { 309, 273, 250, 23 } },
};

} // namespace

// As a child of the page this object is deleted with it. The settings are held by reference and
// have to outlive it.
ConversionPage::ConversionPage(const PageLayout &layout, ConversionSettings &settings)
    : QObject(layout.page())
    , m_settings(settings)
{
    layout.picture(
        helpPicture(u"reshelper3", layout.page()->devicePixelRatioF()), { 43, 69, 248, 216 });
    m_explanation = layout.text({}, systemFont(12), { 70, 117, 191, 104 }, Qt::AlignCenter);
    m_explanation->setObjectName(u"UnitTextCell"_s);
    // The explanation lies inside the picture's rectangle, so its colour is fixed and does not
    // follow the desktop's text colour.
    QPalette white = m_explanation->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_explanation->setPalette(white);

    layout.text(tr("Pixels Per Inch"), systemFont(12), { 309, 74, 248, 20 });
    buildChoices(layout);
    layout.text(
        tr("This is the standard ppi for web graphics."), systemFont(10), { 330, 121, 236, 14 });

    m_ppiField = new SettingsField;
    m_ppiField->setObjectName(u"ppiField"_s);
    layout.place(m_ppiField, { 463, 148, 50, 22 });
    layout.text(tr("ppi"), systemFont(12), { 518, 149, 50, 20 }, Qt::AlignLeft | Qt::AlignVCenter);
    m_customNote = layout.text({}, systemFont(10), { 330, 173, 236, 28 });
    m_customNote->setObjectName(u"customNote"_s);

    layout.text(
        tr("Enter your screen’s diagonal size in inches."), systemFont(10), { 330, 229, 236, 14 });
    m_inchField = new SettingsField;
    m_inchField->setObjectName(u"inchField"_s);
    layout.place(m_inchField, { 330, 247, 50, 22 });
    m_inchFieldLabel
        = layout.text({}, systemFont(12), { 385, 248, 180, 20 }, Qt::AlignLeft | Qt::AlignVCenter);
    m_inchFieldLabel->setObjectName(u"inchFieldLabel"_s);

    m_reported = layout.text({}, systemFont(10), { 330, 296, 236, 14 });
    m_reported->setObjectName(u"reportedNote"_s);
    m_screenInUse = layout.text({}, systemFont(10), { 43, 291, 248, 14 }, Qt::AlignCenter);
    m_screenInUse->setObjectName(u"screenInUse"_s);

    for (SettingsField *field : { m_ppiField, m_inchField })
        field->setFont(systemFont(12));
    // Unlike textEdited, textChanged is also emitted for setText, so a field filled by
    // showSettings reports back the text the settings already hold.
    connect(m_ppiField, &QLineEdit::textChanged, &m_settings, &ConversionSettings::setCustomText);
    connect(m_inchField, &QLineEdit::textChanged, &m_settings, &ConversionSettings::setInchesText);
    connect(m_ppiField, &SettingsField::committed, this, [this] {
        m_settings.commitCustom();
        // Selected after the commit, because the number read back may replace the text, and
        // setText drops a selection.
        m_ppiField->selectAll();
    });
    connect(m_inchField, &SettingsField::committed, this, [this] {
        m_settings.commitInches();
        m_inchField->selectAll();
    });
    connect(&m_settings, &ConversionSettings::changed, this, &ConversionPage::showSettings);
    // Comes last, as it touches every widget made above; the notes and fields are empty until
    // then.
    showSettings();
}

void ConversionPage::buildChoices(const PageLayout &layout)
{
    for (const ChoicePlace &row : choiceTable) {
        auto *button = new QRadioButton(tr(row.caption));
        button->setObjectName(ConversionSettings::choiceName(row.choice));
        button->setFont(systemFont(11));
        layout.place(button, row.place);
        connect(button, &QRadioButton::toggled, this, [this, choice = row.choice](bool on) {
            // Going from Default to Custom toggles both buttons. The first reports off and is
            // ignored; the second reports on and is passed on. When showSettings checks a button,
            // the settings already have that choice, and nothing more happens.
            if (on && m_settings.choice() != choice)
                choose(choice);
        });
        // Indexed by the enum's value, from Default at 0 to Screen at 3, whatever the order of the
        // table.
        m_choices[std::size_t(row.choice)] = button;
    }
}

void ConversionPage::choose(Choice choice)
{
    m_settings.choose(choice);
    // Has to follow the choice: showSettings enables the field on the changed signal, and a
    // disabled field takes no focus.
    focusField();
}

void ConversionPage::focusField()
{
    // Asks the settings and not the button, since they can decline a choice. Default and Screen
    // have no field, and the focus then stays where it is.
    SettingsField *field = m_settings.choice() == Choice::Custom ? m_ppiField
        : m_settings.choice() == Choice::Calculate               ? m_inchField
                                                                 : nullptr;
    if (!field)
        return;
    field->setFocus();
    field->selectAll();
}

void ConversionPage::showSettings()
{
    // Checking one button unchecks the others, as radio buttons with the same parent exclude each
    // other.
    m_choices[std::size_t(m_settings.choice())]->setChecked(true);
    const Choice choice = m_settings.choice();
    m_ppiField->setEnabled(choice == Choice::Custom);
    m_inchField->setEnabled(choice == Choice::Calculate);
    // Only text the user did not type: rewriting the field would move the cursor.
    if (m_ppiField->text() != m_settings.customText())
        m_ppiField->setText(m_settings.customText());
    if (m_inchField->text() != m_settings.inchesText())
        m_inchField->setText(m_settings.inchesText());
    m_explanation->setText(m_settings.explanation());
    m_customNote->setText(m_settings.customNote());
    m_inchFieldLabel->setText(m_settings.inchesLabel());

    QRadioButton *screen = m_choices[std::size_t(Choice::Screen)];
    const std::optional<double> reported = m_settings.reportedPpi();
    // This only blocks choosing it: if Screen is already the choice, its button stays checked
    // while disabled.
    screen->setEnabled(reported.has_value());
    // The problem is empty when the size can be chosen, which leaves the button without a tooltip.
    screen->setToolTip(m_settings.reportedProblem());
    m_reported->setText(reported
            ? tr("The system reports %1ppi for this screen.").arg(units::numberText(*reported))
            : m_settings.reportedProblem());
    m_screenInUse->setText(m_settings.screenInUseText());
}

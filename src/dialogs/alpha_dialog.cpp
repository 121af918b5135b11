// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/alpha_dialog.h"

#include "desktop/fonts.h"
#include "dialogs/dialog_events.h"
#include "dialogs/dialog_host.h"
#include "dialogs/page_layout.h"
#include "menu/menu.h"
#include "ruler/ruler.h"
#include "ruler/ruler_pair.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the slider, the percent label and the alpha of a ruler in step. A drag and a digit key
// both end in the slider's valueChanged, from which sliderChanged writes the label and ChangeAlpha
// passes the value to the ruler pair. The other way round, Activate reads the ruler's alpha when
// the window becomes active, so the ruler has to be set before the dialog is shown.
constexpr int lowestAlpha = Ruler::lowestAlpha;
constexpr int highestAlpha = Ruler::highestAlpha;

QString alphaText(int alpha)
{
    return QString::number(alpha) + u"% "_s;
}

// The slider value a digit key gives: 1 to 9 are tens of percent, 0 is 100. Keys told apart
// by Qt::Key, so that the keypad's digits count too and Ctrl or Alt with a digit does not.
std::optional<int> digitValue(const QKeyEvent &event)
{
    const int key = event.key();
    if (key < Qt::Key_0 || key > Qt::Key_9
        || event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const int digit = key - Qt::Key_0;
    // Key_7 less Key_0 is 7, which gives 70.
    return digit == 0 ? highestAlpha : digit * 10;
}

} // namespace

AlphaDialog::AlphaDialog(DialogHost &host, RulerPair &rulers)
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_host(host)
    , m_rulers(rulers)
{
    setObjectName(u"AlphaDialog"_s);
    setWindowTitle(tr("Change Ruler Transparency"));
    setModal(true);
    setFixedSize(windowSize);
    setFont(systemFont(12));

    const PageLayout layout(this);
    layout.text(tr("Ruler Transparency:"), systemFont(12), { 20, 14, 200, 20 })
        ->setObjectName(u"StaticText2"_s);
    AlphaText = layout.text(alphaText(highestAlpha), systemFont(12), { 199, 14, 60, 20 },
        Qt::AlignRight | Qt::AlignTop);
    AlphaText->setObjectName(u"AlphaText"_s);
    AlphaSlider = new QSlider(Qt::Horizontal);
    AlphaSlider->setObjectName(u"AlphaSlider"_s);
    AlphaSlider->setRange(lowestAlpha, highestAlpha);
    AlphaSlider->setValue(highestAlpha);
    // With tracking on, valueChanged comes during a drag and not just at its end, so the ruler
    // follows the pointer.
    AlphaSlider->setTracking(true);
    layout.place(AlphaSlider, { 20, 38, 236, 16 });
    layout
        .text(tr("Press 1 through 9 on the keyboard to change\n"
                 "the transparency in ten percent increments.\n"
                 "Press 0 to set the transparency to 100%."),
            systemFont(10), { 16, 66, 240, 40 }, Qt::AlignHCenter | Qt::AlignTop)
        ->setObjectName(u"StaticText1"_s);
    PushButton1 = new QPushButton(tr("OK"));
    PushButton1->setObjectName(u"PushButton1"_s);
    PushButton1->setDefault(true);
    layout.place(PushButton1, { 104, 118, 69, 20 });

    // Connected after the setValue above, so building the dialog does not run sliderChanged, and
    // m_alpha stays 0 until a value is read or applied.
    connect(AlphaSlider, &QSlider::valueChanged, this, &AlphaDialog::sliderChanged);
    connect(PushButton1, &QPushButton::clicked, this, &AlphaDialog::reject);
    AlphaSlider->setFocus();

    new DialogEvents(*this, m_host);
    m_host.menu().attachTo(this);
}

AlphaDialog::~AlphaDialog() = default;

void AlphaDialog::Activate()
{
    // The QPointer turns null when its ruler is destroyed; the slider and label then keep what
    // they showed.
    if (!m_rulerToChange)
        return;
    m_alpha = m_rulerToChange->alpha();
    // Moving the slider applies its new value as well, to both rulers while grouped.
    AlphaSlider->setValue(m_alpha);
    // An unchanged slider emits nothing, so the label does not rely on sliderChanged here.
    AlphaText->setText(alphaText(m_alpha));
}

void AlphaDialog::ChangeAlpha(int a)
{
    // Stored even without a ruler, so that alpha() and a later grouping use the latest value.
    m_alpha = a;
    Ruler *ruler = m_rulerToChange;
    if (!ruler)
        return;
    m_rulers.SetAlpha(*ruler, a);
}

void AlphaDialog::sliderChanged(int value)
{
    AlphaText->setText(alphaText(value));
    ChangeAlpha(value);
}

void AlphaDialog::reject()
{
    // QDialog::reject is not called, so no result code is set here.
    m_host.hideWindow(*this);
}

bool AlphaDialog::event(QEvent *event)
{
    // Activation also comes when the user returns from another window, so an alpha changed
    // meanwhile is read again.
    if (event->type() == QEvent::WindowActivate)
        Activate();
    return QDialog::event(event);
}

void AlphaDialog::keyPressEvent(QKeyEvent *event)
{
    // The slider usually has the focus but ignores digits, so they reach the dialog. Setting the
    // slider, not the ruler, takes the same path as a drag.
    if (const std::optional<int> value = digitValue(*event))
        AlphaSlider->setValue(*value);
    // No key is swallowed: Return, Enter and Escape still press OK.
    QDialog::keyPressEvent(event);
}

bool AlphaDialog::handleMenu(QStringView item)
{
    if (item != MenuItem::OptionsGroupRulers)
        return false;
    // Rulers grouped just now both take the dialog's value.
    m_host.GroupRulers();
    // Comes after GroupRulers, since SetAlpha has to find the rulers grouped already to reach
    // both.
    ChangeAlpha(m_alpha);
    return true;
}

void AlphaDialog::enableMenuItems(Menu &menu)
{
    // The one item handleMenu answers; the two have to stay in step.
    menu.setEnabled(MenuItem::OptionsGroupRulers);
}

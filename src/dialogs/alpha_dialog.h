// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menu/menu_target.h"
#include "ruler/ruler.h"

#include <QDialog>
#include <QPointer>

class DialogHost;
class RulerPair;
class QLabel;
class QPushButton;
class QSlider;

// The transparency dialog: sets a ruler's alpha, its opacity in percent, with a slider or the
// digit keys, at once as the value changes. Grouped rulers both take the value. OK only
// hides the dialog; its close button closes it.
class AlphaDialog final : public QDialog, public MenuTarget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlphaDialog)

public:
    static constexpr QSize windowSize { 276, 156 };

    AlphaDialog(DialogHost &host, RulerPair &rulers);
    ~AlphaDialog() override;

    // The ruler whose menu opened the dialog; set before each showing.
    Ruler *RulerToChange() const { return m_rulerToChange; }
    void setRulerToChange(Ruler *ruler) { m_rulerToChange = ruler; }
    // The value last read or applied.
    int alpha() const { return m_alpha; }

    // Applies a percent to the ruler that opened the dialog, or to both while grouped.
    void ChangeAlpha(int a);

    // OK, Return, Enter and Escape: the value is applied already, so there is nothing to undo.
    void reject() override;

    bool handleMenu(QStringView item) override;
    void enableMenuItems(Menu &menu) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Activate();
    void sliderChanged(int value);

    DialogHost &m_host;
    RulerPair &m_rulers;
    QPointer<Ruler> m_rulerToChange;
    int m_alpha = 0;

    QLabel *AlphaText;
    QSlider *AlphaSlider;
    QPushButton *PushButton1;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// An edit field of the conversion settings: it selects its whole text when it gets the
// focus, and reports Return, Enter, Tab and the loss of the focus as a commit without
// swallowing any key.
class SettingsField final : public QLineEdit
{
    Q_OBJECT

public:
    explicit SettingsField(QWidget *parent = nullptr);

Q_SIGNALS:
    void committed();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

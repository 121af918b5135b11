// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/settings_field.h"

#include <QKeyEvent>
#include <QTimer>

SettingsField::SettingsField(QWidget *parent)
    : QLineEdit(parent)
{ }

bool SettingsField::event(QEvent *event)
{
    // Tab never reaches keyPressEvent: Qt moves the focus on first. Commit before it does.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            Q_EMIT committed();
    }
    return QLineEdit::event(event);
}

void SettingsField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // After the click that gave the focus has placed the cursor, not before.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void SettingsField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Whatever took the focus, a click elsewhere, another window or this one hiding, the
    // value typed is the one in use. A popup (the field's own context menu) gives it back.
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT committed();
}

void SettingsField::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Q_EMIT committed();
}

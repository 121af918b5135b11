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

void SettingsField::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Q_EMIT committed();
}

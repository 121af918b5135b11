// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// Lines of text at a fixed pitch, whatever their font: two columns in different faces stay
// level line by line.
class PitchedText final : public QWidget
{
    Q_OBJECT

public:
    PitchedText(const QString &text, const QFont &font, int pitch, Qt::Alignment alignment,
        QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // The widest line, in pixels of the text's font.
    int textWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    int m_pitch;
    Qt::Alignment m_alignment;
};

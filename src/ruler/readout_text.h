// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>

// The read-out's number, drawn where a plain label draws one line: at the left, centred
// across its height, narrowed where it is wider than the widget, so that it is never cut.
// Each text is laid out once and remembered, since the same numbers come back again and
// again while the pointer moves.
class ReadoutText final : public QWidget
{
    Q_OBJECT

public:
    // More distinct texts than a ruler shows in a while start the memory afresh.
    static constexpr qsizetype maxRemembered = 1024;

    explicit ReadoutText(QWidget *parent);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Layout
    {
        QStaticText text;
        QFont font;
        qreal textHeight = 0; // ascent and descent, to centre the line
        int room = 0;
    };
    const Layout &laidOut(const QString &text);

    QString m_text;
    QHash<QString, Layout> m_layouts;
};

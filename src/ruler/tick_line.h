#pragma once

#include <QColor>
#include <QWidget>

// The line of the interactive tick: a widget filled with one colour.
//
// It paints itself rather than filling its background, so Qt does not count it as opaque: an
// opaque child that moves is scrolled inside the window's backing store, which on X11 costs
// a server-side copy and, with shared memory, a wait for the server on every tick. Moving a
// line one pixel wide is cheaper repainted than scrolled.
class TickLine final : public QWidget
{
public:
    explicit TickLine(QColor color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class PictureControl;
class QMouseEvent;
class QWidget;
class Ruler;
class RulerHost;

// Everything the mouse does on a ruler: dragging it by its body, resizing it with its handle, the
// close and lock buttons, the unit label, and the window cursor over each of them. It watches the
// ruler and those controls.
class RulerPointer final : public QObject
{
    Q_OBJECT

public:
    RulerPointer(Ruler &ruler, RulerHost &host);

Q_SIGNALS:
    // The body was pressed; then each motion of the drag, by moved since the press.
    void dragStarted();
    void dragged(QPoint moved);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Action { Press, Drag, Move, Release, Enter, Leave, Other };

    bool bodyEvent(Action action, const QMouseEvent *mouse);
    bool resizeBoxEvent(Action action, const QMouseEvent *mouse);
    bool closeButtonEvent(Action action, const QMouseEvent *mouse);
    bool lockEvent(Action action, const QMouseEvent *mouse);
    bool unitLabelEvent(Action action, const QMouseEvent *mouse);

    void drag(QPoint globalPointer);
    void resize(QPoint globalPointer);
    void setWindowCursor(QStringView name);

    Ruler &m_ruler;
    RulerHost &m_host;
    QWidget *m_resizeBox;
    PictureControl *m_closeButton;
    QWidget *m_lockCanvas;
    QWidget *m_unitLabel;

    // A drag or a resize follows the pointer's place on the screen against its place at the
    // press: window-relative positions jump whenever the window moves under the pointer.
    bool m_dragging = false;
    bool m_resizing = false;
    QPoint m_pressGlobal;
    QPoint m_origin; // the ruler's position at the press
    int m_startLength = 0;
    bool m_doubleClicked = false; // the handle's press was the second of a double-click
};

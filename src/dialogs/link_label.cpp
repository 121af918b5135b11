// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/link_label.h"

#include "dialogs/dialog_host.h"
#include "resources/cursors.h"
#include "resources/palette.h"

#include <QMouseEvent>

// Switches between two looks as the pointer enters and leaves, and passes the address to the host
// as soon as the left button goes down. The constructor calls showHover itself, so that the link
// colour is there before any pointer event.
LinkLabel::LinkLabel(DialogHost &host, const QUrl &address, QWidget *parent)
    : QLabel(parent)
    , m_host(host)
    , m_address(address)
{
    setCursor(resources::cursor(u"CursorWebHand"));
    setTextFormat(Qt::PlainText);
    showHover(false);
}

void LinkLabel::showHover(bool hover)
{
    // Changes copies of the current palette and font, so that a size or face set from outside
    // survives hovering.
    QPalette colours = palette();
    colours.setColor(
        QPalette::WindowText, hover ? resources::palette::activeLink : resources::palette::link);
    setPalette(colours);
    QFont face = font();
    face.setUnderline(hover);
    setFont(face);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    showHover(true);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    showHover(false);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_host.ShowURL(m_address);
    // Not claimed: the window sees the click as well.
    event->ignore();
}

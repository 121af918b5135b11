// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/page_layout.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

// Turns window coordinates into places on one page. The page's corner is measured once, here, and
// place, which text, picture and line all go through, subtracts it; if the page moves in its
// window later, controls added after that land off their mark.
PageLayout::PageLayout(QWidget *page)
    : m_page(page)
    , m_origin(page->mapTo(page->window(), QPoint(0, 0)))
{ }

void PageLayout::place(QWidget *control, const QRect &windowPlace) const
{
    // A change of parent hides a widget and moves it to the corner, so the geometry and show have
    // to follow.
    control->setParent(m_page);
    control->setGeometry(onPage(windowPlace));
    control->show();
}

QLabel *PageLayout::text(
    const QString &text, const QFont &font, const QRect &windowPlace, Qt::Alignment alignment) const
{
    auto *label = new QLabel(m_page);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    place(label, windowPlace);
    return label;
}

QLabel *PageLayout::picture(const QImage &image, const QRect &windowPlace) const
{
    auto *label = new QLabel(m_page);
    label->setPixmap(QPixmap::fromImage(image));
    label->setAlignment(Qt::AlignCenter);
    place(label, windowPlace);
    return label;
}

QWidget *PageLayout::line(QPoint from, QPoint to) const
{
    auto *line = new QWidget(m_page);
    // A plain child widget paints no background of its own; without this the black would not
    // appear.
    line->setAutoFillBackground(true);
    QPalette black = line->palette();
    black.setColor(QPalette::Window, Qt::black);
    line->setPalette(black);
    // Both end points are pixels of the line.
    place(line,
        QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
            QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))));
    return line;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QFont;
class QLabel;
class QWidget;

// Builds a page of the help window's tab panel from places given in window coordinates,
// as the help window is designed: each control is put where that place lies on the page.
class PageLayout
{
public:
    // The page must lie in its window already, laid out.
    explicit PageLayout(QWidget *page);

    QWidget *page() const { return m_page; }
    // The window place as a place on the page.
    QRect onPage(const QRect &windowPlace) const { return windowPlace.translated(-m_origin); }
    void place(QWidget *control, const QRect &windowPlace) const;

    // A static text, wrapped to its box; "\n" breaks lines.
    QLabel *text(const QString &text, const QFont &font, const QRect &windowPlace,
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) const;
    // A picture centred in its box.
    QLabel *picture(const QImage &image, const QRect &windowPlace) const;
    // A black line one pixel wide from one window point to another, across or down.
    QWidget *line(QPoint from, QPoint to) const;

private:
    QWidget *m_page;
    QPoint m_origin; // the page's top left corner in window coordinates
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// A control that shows a picture as its backdrop: either one of the named pictures,
// fetched at the screen's pixel ratio whenever it paints, or an image of its own.
class PictureControl final : public QWidget
{
    Q_OBJECT

public:
    explicit PictureControl(QWidget *parent = nullptr);

    void setPicture(const QString &name);
    QString pictureName() const { return m_name; }

    // An image larger than the control is cut at the far ends; `corner` says which of the
    // image's corners lies on the control's. At a fractional pixel ratio a control's edges
    // fall inside device pixels, and the image would lose a row or column at the far edge.
    void setImage(const QImage &image, Qt::Corner corner = Qt::TopLeftCorner);
    QImage image() const { return m_image; }
    // Paints that part of the image, in its logical coordinates, over in one colour.
    void setCover(const QRect &area, const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QImage m_image;
    Qt::Corner m_corner = Qt::TopLeftCorner;
    QRect m_cover;
    QColor m_coverColour;
};

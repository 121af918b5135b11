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

    void setImage(const QImage &image);
    QImage image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QImage m_image;
};

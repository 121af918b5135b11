// SPDX-License-Identifier: GPL-3.0-or-later
// A window of another program for the session tests: white, with one dark box of a known
// size at a known place. Its title is the first argument; QT_QPA_PLATFORM picks whether it
// is a native Wayland window or an X11 one.
#include "test_picture.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class TestPicture : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(QRect(test_picture::boxAt, test_picture::boxSize), Qt::black);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestPicture window;
    if (argc > 1)
        window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    window.show();
    return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program does to show two frameless windows of the rulers' sizes and
// places, each with a line of text: the floor that linomet's start-up, memory and polling
// figures are compared with. The windows carry the rulers' titles so that the same driver
// finds them in both programs.
//
// --poll adds what the polling timer asks the window system every 50 ms (the keyboard, the
// focus owner and the pointer), without acting on the answers.

#include "platform/platform.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class FloorWindow final : public QWidget
{
public:
    FloorWindow(const QString &title, const QRect &bounds)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    {
        setWindowTitle(title);
        setGeometry(bounds);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(255, 255, 179));
        painter.setPen(QColor(140, 140, 120));
        painter.drawText(rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, u"Floor"_s);
    }
};

bool hasOption(int argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    FloorWindow horizontal(u"hRuler"_s, QRect(60, 40, 599, 39));
    FloorWindow vertical(u"vRuler"_s, QRect(20, 80, 39, 359));
    vertical.show();
    horizontal.show();

    std::unique_ptr<Platform> platform;
    QTimer poll;
    if (hasOption(argc, argv, "--poll")) {
        platform = Platform::create();
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&platform] {
            volatile bool anyKey = platform->keyboard().isDown(PhysicalKey::H);
            volatile auto owner = platform->focusOwner();
            volatile int y = QCursor::pos().y();
            (void)anyKey;
            (void)owner;
            (void)y;
        });
        poll.start();
    }
    const int status = QApplication::exec();
    platform.reset(); // before the application it talks through
    return status;
}

#include "tracking/timer_window.h"

#include "tracking/tracking_host.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

TimerWindow::TimerWindow(TrackingHost &host)
    : QWidget(nullptr, Qt::Window)
    , m_host(host)
{
    setWindowTitle(u"Timer Window"_s);
    setObjectName(u"TimerWindow"_s);
    setMinimumSize(64, 64);
    resize(198, 104);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    appTimer.setObjectName(u"appTimer"_s);
    appTimer.setInterval(activePeriodMs);
    connect(&appTimer, &QTimer::timeout, this, &TimerWindow::Action);
    appTimer.start();
}

void TimerWindow::Action()
{
    m_host.updateActivation();
}

#pragma once

#include <QTimer>
#include <QWidget>

class TrackingHost;

// The window that owns the polling timer. It is never shown: it exists so that the timer
// has an owner that lives as long as the application.
class TimerWindow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int activePeriodMs = 50;
    static constexpr int inactivePeriodMs = 100;

    explicit TimerWindow(TrackingHost &host);

    void setPeriod(int ms) { appTimer.setInterval(ms); }
    int period() const { return appTimer.interval(); }
    void stop() { appTimer.stop(); }

    // One tick of the polling timer.
    void Action();

private:
    TrackingHost &m_host;
    QTimer appTimer;
};

#pragma once

#include <QPoint>
#include <QString>
#include <QTimer>
#include <QWidget>

class TrackingHost;

// The window that owns the polling timer. It is never shown: it exists so that the timer
// has an owner that lives as long as the application. Each tick moves the rulers' tick
// marks to the pointer, follows the pointer into and out of the menu-bar band, and answers
// the global keys.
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

    bool MouseIsInMenuBar() const { return m_mouseIsInMenuBar; }
    QString LastKey() const { return m_lastKey; }

private:
    void followMenuBarBand(QPoint pointer);
    void pollKeys();
    void toggle(QWidget *ruler);

    TrackingHost &m_host;
    QTimer appTimer;
    bool m_mouseIsInMenuBar = false;
    QString m_lastKey;
};

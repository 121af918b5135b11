// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "linomet_session.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <functional>

// Small steps the desktop tests share: saved settings, the clipboard, waiting for a screen.
namespace desktop {

// A preference file of a program that ran before, with these further name and value lines.
inline QString savedSettings(const QString &more)
{
    using namespace Qt::Literals::StringLiterals;
    return u"PrefsExist\ntrue\nAppVersion\n" LINOMET_VERSION_TEXT "\nGroupRulers\nfalse\n"_s + more;
}

inline void movePointer(const XSession &x, QPoint to)
{
    using namespace Qt::Literals::StringLiterals;
    x.run({ u"xdotool"_s, u"mousemove"_s, QString::number(to.x()), QString::number(to.y()) });
}

// Ctrl+C in the front ruler, then what the clipboard holds.
inline QString copiedMeasurement(const XSession &x)
{
    using namespace Qt::Literals::StringLiterals;
    x.run({ u"xdotool"_s, u"key"_s, u"--clearmodifiers"_s, u"ctrl+c"_s });
    QString text;
    QElapsedTimer clock;
    clock.start();
    do {
        QThread::msleep(50);
        text = x.run({ u"xclip"_s, u"-o"_s, u"-selection"_s, u"clipboard"_s });
    } while (text.isEmpty() && clock.elapsed() < 3000);
    return text;
}

// Asks again and again until the answer holds or the time is up; the last answer counts.
inline bool eventually(const std::function<bool()> &holds, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!holds()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

} // namespace desktop

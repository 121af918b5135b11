// SPDX-License-Identifier: GPL-3.0-or-later
// Measure mode on a real X server: a picture of known boxes in another program's window,
// measured by pointing and clicking, by a drag, and left again with the rulers as before.

#include "desktop_session.h"
#include "screen_reading.h"

#include "resources/palette.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::Literals::StringLiterals;
using WindowManager = XSession::WindowManager;

namespace {

struct Setting
{
    WindowManager wm;
    double scale;
    bool devicePixels;
};

std::string nameOf(const testing::TestParamInfo<Setting> &info)
{
    const Setting &s = info.param;
    return testNameOf(s.wm) + "_x" + std::to_string(int(s.scale * 10))
        + (s.devicePixels ? "_DevicePixels" : "");
}

// Device pixels of the screen, where the picture's window shows them.
const QPoint pictureAt(300, 220);
const QRect wideBox(100, 80, 137, 59);
const QRect smallBox(300, 200, 40, 20);

// The share of a window's place on the screen that shows the ruler's face: none where
// another window covers it.
double faceShown(const QImage &screen, const QRect &bounds)
{
    int face = 0;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x)
            face += screen::at(screen, { x, y }) == resources::palette::face;
    }
    return double(face) / (bounds.width() * bounds.height());
}

class MeasureMode : public testing::TestWithParam<Setting>
{
protected:
    MeasureMode()
        : session(GetParam().wm)
    { }

    void SetUp() override
    {
        LINOMET_REQUIRE_X(session);
        const Setting s = GetParam();
        session.x().setEnvironmentValue(u"QT_SCALE_FACTOR"_s, QString::number(s.scale));
        session.writePrefs(desktop::savedSettings(u"vRulerVisible\ntrue\nDevicePixels\n"_s
            + (s.devicePixels ? u"true\n"_s : u"false\n"_s)));
        ASSERT_NO_FATAL_FAILURE(showPicture());
        process = session.launch();
        std::tie(h, v) = session.waitForRulers();
        ASSERT_FALSE(h.isEmpty());
        ASSERT_FALSE(v.isEmpty());
        session.xdotool({ u"windowactivate"_s, u"--sync"_s, h });
        ASSERT_TRUE(session.waitForFocus(h));
    }
    void TearDown() override { session.terminate(process); }

    // Another program's window showing the boxes on white, its inside at pictureAt.
    void showPicture()
    {
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.fillRect(wideBox, QColor(30, 60, 160));
        painter.fillRect(smallBox, QColor(200, 40, 40));
        painter.end();
        const QString path = session.x().tempDir() + u"/boxes.png"_s;
        ASSERT_TRUE(picture.save(path));
        session.x().start(u"display"_s,
            { u"-geometry"_s, u"+%1+%2"_s.arg(pictureAt.x()).arg(pictureAt.y()), path });
        const QString window = session.waitForWindow(u"ImageMagick: boxes.png"_s);
        ASSERT_FALSE(window.isEmpty());
        // A window manager may put the window elsewhere: measure from where it is.
        ASSERT_TRUE(desktop::eventually([&] { return !session.bounds(window).isEmpty(); }));
        picturePlace = session.bounds(window).topLeft();
    }

    QPoint onScreen(QPoint inPicture) const { return picturePlace + inPicture; }

    // What the pixel unit reads for that many device pixels.
    QString pixels(int device) const
    {
        const Setting s = GetParam();
        return QString::number(s.devicePixels ? device : device / s.scale);
    }

    // What the clipboard holds once the actions changed it. Each measurement copies another
    // text than the one before, so no other client needs to own the clipboard in between.
    QString clipboardAfter(const QStringList &xdotool)
    {
        session.xdotool(xdotool);
        desktop::eventually([&] {
            const QString text
                = session.x().run({ u"xclip"_s, u"-o"_s, u"-selection"_s, u"clipboard"_s });
            if (text == m_copied)
                return false;
            m_copied = text;
            return true;
        });
        return m_copied;
    }

    QString enterMode()
    {
        session.x().run({ u"xdotool"_s, u"key"_s, u"--clearmodifiers"_s, u"ctrl+m"_s });
        return session.waitForWindow(u"Measure"_s);
    }

    static QStringList at(QPoint p) { return { QString::number(p.x()), QString::number(p.y()) }; }

    LinometSession session;
    QProcess *process = nullptr;
    QString h;
    QString v;
    QPoint picturePlace;
    QString m_copied;
};

TEST_P(MeasureMode, SnapsToTheBoxUnderThePointerAndMeasuresDrags)
{
    const QRect hBefore = session.bounds(h);
    const QRect vBefore = session.bounds(v);
    ASSERT_FALSE(enterMode().isEmpty());

    const QPoint inWide = onScreen(wideBox.center());
    EXPECT_EQ(clipboardAfter(
                  QStringList { u"mousemove"_s } + at(inWide) + QStringList { u"click"_s, u"1"_s }),
        pixels(137) + u" × "_s + pixels(59) + u" pixels"_s);

    // Horizontal with the key 2, on the small box.
    session.xdotool({ u"key"_s, u"2"_s });
    const QPoint inSmall = onScreen(smallBox.center());
    EXPECT_EQ(clipboardAfter(QStringList { u"mousemove"_s } + at(inSmall)
                  + QStringList { u"click"_s, u"1"_s }),
        pixels(40) + u" pixels"_s);

    // Bounds: from the press to the release, both pixels counted.
    session.xdotool({ u"key"_s, u"4"_s });
    const QPoint from = onScreen({ 50, 40 });
    const QPoint to = onScreen({ 50 + 119, 40 + 79 });
    EXPECT_EQ(
        clipboardAfter(QStringList { u"mousemove"_s } + at(from)
            + QStringList { u"mousedown"_s, u"1"_s, u"mousemove"_s } + at(from + QPoint(60, 40))
            + QStringList { u"mousemove"_s } + at(to) + QStringList { u"mouseup"_s, u"1"_s }),
        pixels(120) + u" × "_s + pixels(80) + u" pixels"_s);

    // The rulers stay above the overlay, where they were.
    EXPECT_EQ(session.bounds(h), hBefore);
    EXPECT_EQ(session.bounds(v), vBefore);

    session.xdotool({ u"key"_s, u"Escape"_s });
    EXPECT_TRUE(session.waitUntilGone(u"Measure"_s));
    EXPECT_EQ(session.bounds(h), hBefore);
    EXPECT_EQ(session.bounds(v), vBefore);
    const QStringList titles = session.visibleWindowTitles(process->processId());
    EXPECT_TRUE(titles.contains(u"hRuler"_s));
    EXPECT_TRUE(titles.contains(u"vRuler"_s));
}

TEST_P(MeasureMode, TheRulersStayInSightAboveThePicture)
{
    ASSERT_FALSE(enterMode().isEmpty());
    for (const QString &ruler : { h, v }) {
        SCOPED_TRACE(ruler.toStdString());
        const QRect bounds = session.bounds(ruler);
        EXPECT_TRUE(desktop::eventually(
            [&] { return faceShown(screen::grab(session.x()), bounds) > 0.5; }, 3000));
    }
}

TEST_P(MeasureMode, ARightClickAndTheSameCommandLeaveAgain)
{
    for (const QStringList &leave :
        { QStringList { u"click"_s, u"3"_s }, QStringList { u"key"_s, u"ctrl+m"_s } }) {
        SCOPED_TRACE(leave.join(u' ').toStdString());
        ASSERT_FALSE(enterMode().isEmpty());
        session.xdotool(leave);
        EXPECT_TRUE(session.waitUntilGone(u"Measure"_s));
        // The keys go to the ruler that had them before.
        ASSERT_TRUE(session.waitForFocus(h));
    }
}

TEST_P(MeasureMode, TheCommandEntersAndLeavesThroughTheRunningLinomet)
{
    for (const bool on : { true, false }) {
        SCOPED_TRACE(on ? "entering" : "leaving");
        QProcess *asking = session.launch({ u"--measure"_s });
        EXPECT_TRUE(session.waitForExit(asking));
        EXPECT_EQ(asking->exitCode(), 0);
        if (on)
            EXPECT_FALSE(session.waitForWindow(u"Measure"_s).isEmpty());
        else
            EXPECT_TRUE(session.waitUntilGone(u"Measure"_s));
    }
    EXPECT_EQ(process->state(), QProcess::Running);

    // With no Linomet running, the command starts one in measure mode.
    session.terminate(process);
    process = session.launch({ u"--measure"_s });
    EXPECT_FALSE(session.waitForWindow(u"Measure"_s).isEmpty());
    EXPECT_EQ(clipboardAfter(QStringList { u"mousemove"_s } + at(onScreen(wideBox.center()))
                  + QStringList { u"click"_s, u"1"_s }),
        pixels(137) + u" × "_s + pixels(59) + u" pixels"_s);
}

INSTANTIATE_TEST_SUITE_P(Desktops, MeasureMode,
    testing::Values(Setting { WindowManager::None, 1, false },
        Setting { WindowManager::Openbox, 1, false }, Setting { WindowManager::None, 2, false },
        Setting { WindowManager::None, 2, true }),
    nameOf);

} // namespace

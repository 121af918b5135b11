// SPDX-License-Identifier: GPL-3.0-or-later
// Measure mode on the offscreen platform, with a frame the test paints and a host that
// records what the mode asks of the application.

#include "measure/measure_host.h"
#include "measure/measure_mode.h"
#include "measure/measure_overlay.h"
#include "measure/measurement_drawing.h"
#include "prefs/easy_prefs.h"
#include "units/units.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace measure;

namespace {

// Hands over a copy of one picture for each screen, later from the event loop as a portal
// would, or at once.
class PictureCapture final : public ScreenCapture
{
public:
    PictureCapture(QImage picture, bool later)
        : m_picture(std::move(picture))
        , m_later(later)
    { }

    QString name() const override { return u"picture"_s; }
    void capture(const QList<QScreen *> &screens, Delivery done) override
    {
        // Counted when asked, not when delivered, so a test can tell a capture that was never
        // requested from one whose frames came too late.
        ++captures;
        std::vector<Frame> frames;
        for (const QScreen *screen : screens)
            frames.push_back({ deviceGeometry(*screen), m_picture, {}, {} });
        // The timer's lambda holds its own copies of `done` and the frames and nothing of this
        // object, so the delivery still runs if the capture is gone by then.
        if (m_later)
            QTimer::singleShot(0, [done, frames]() { done(frames); });
        else
            done(std::move(frames));
    }

    int captures = 0;

private:
    QImage m_picture;
    bool m_later;
};

// Stands in for the application: answers come from the public fields, which a test may change
// while the mode runs, and the three window calls are logged in `calls` so their order can be
// compared.
class RecordingHost final : public MeasureHost
{
public:
    EasyPrefs &prefs() override { return m_prefs; }
    MeasureUnits measureUnits(const QScreen &) const override { return units; }
    // Offscreen events carry whole device pixels at ratio 1; there is no window system to
    // ask, unless a test says where the pointer is.
    std::optional<QPoint> pointerInDevicePixels() override { return pointer; }
    bool hideWindowsForCapture() override
    {
        calls.append(u"hide"_s);
        // True makes the mode wait before it captures, false lets it capture within start().
        return windowsVisible;
    }
    void showWindowsOverOverlays() override { calls.append(u"show"_s); }
    void measureModeEnded() override { calls.append(u"ended"_s); }

    MeasureUnits units { units::Pixels };
    std::optional<QPoint> pointer;
    bool windowsVisible = false;
    QStringList calls;

private:
    EasyPrefs m_prefs;
};

// A 137x59 box at (100, 80) on white, and a 40x20 one at (300, 200).
QImage testPicture(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(100, 80, 137, 59, QColor(30, 60, 160));
    painter.fillRect(300, 200, 40, 20, QColor(200, 40, 40));
    return picture;
}

// Holds one mode with its host. `m_mode` is declared last and so destroyed first, while the host
// it refers to and the configuration folder still exist.
class MeasureModeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        // The clipboard belongs to the whole process, so text copied by an earlier test would
        // otherwise still be there when a test expects it empty.
        QGuiApplication::clipboard()->clear();
    }

    // Starts the mode and waits for its overlays; the frames show the test picture unless
    // another is given.
    void startMode(bool later = true, QImage picture = {})
    {
        const QSize screen = QGuiApplication::primaryScreen()->size()
            * QGuiApplication::primaryScreen()->devicePixelRatio();
        if (picture.isNull())
            picture = testPicture(screen);
        auto capture = std::make_unique<PictureCapture>(std::move(picture), later);
        m_capture = capture.get();
        m_mode = std::make_unique<MeasureMode>(m_host, std::move(capture));
        // The spy must listen before start(): a capture that delivers at once can emit shown()
        // before start() returns. wait() looks only for a further emission, so it is called only
        // if none has come yet.
        QSignalSpy shown(m_mode.get(), &MeasureMode::shown);
        m_mode->start();
        if (shown.isEmpty()) {
            ASSERT_TRUE(shown.wait(2000));
        }
        ASSERT_FALSE(m_mode->overlays().isEmpty());
        // The tests go on to send events to the overlay, so wait until its window is exposed. A
        // failed ASSERT leaves startMode() only, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(overlay()));
    }

    MeasureOverlay *overlay() const { return m_mode->overlays().value(0); }

    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    QTemporaryDir m_config;
    RecordingHost m_host;
    PictureCapture *m_capture = nullptr;
    std::unique_ptr<MeasureMode> m_mode;
};

TEST_F(MeasureModeTest, OneOverlayPerMonitorShowsItsFrame)
{
    startMode();
    EXPECT_EQ(m_mode->overlays().size(), QGuiApplication::screens().size());
    for (MeasureOverlay *shown : m_mode->overlays()) {
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->geometry(), shown->measuredScreen()->geometry());
        EXPECT_EQ(shown->frame().image.pixelColor(150, 100), QColor(30, 60, 160));
    }
    // Our windows leave the frame and come back above the overlays.
    EXPECT_EQ(m_host.calls, (QStringList { u"hide"_s, u"show"_s }));
}

TEST_F(MeasureModeTest, AClickCopiesTheSpacingOfTheBoxUnderThePointer)
{
    startMode();
    QTest::mouseMove(overlay(), { 150, 100 });
    ASSERT_TRUE(overlay()->current().has_value());
    EXPECT_EQ(overlay()->current()->extent, QRect(100, 80, 137, 59));
    QTest::mouseClick(overlay(), Qt::LeftButton, {}, { 150, 100 });
    EXPECT_EQ(clipboard(), u"137 × 59 pixels"_s);
    EXPECT_TRUE(overlay()->kept().empty());

    struct ToolCase
    {
        Qt::Key key;
        const char *text;
    };
    // Key 2 measures across, 3 down and 1 both ways, each at a point in the 40x20 box. Key 1 comes
    // last so that the check in inches below gets both lengths.
    for (const ToolCase c : { ToolCase { Qt::Key_2, "40 pixels" },
             ToolCase { Qt::Key_3, "20 pixels" }, ToolCase { Qt::Key_1, "40 × 20 pixels" } }) {
        SCOPED_TRACE(c.text);
        QTest::keyClick(overlay(), c.key);
        QTest::mouseClick(overlay(), Qt::LeftButton, {}, { 310, 210 });
        EXPECT_EQ(clipboard(), QString::fromUtf8(c.text));
    }

    // The change takes effect at the next click, without restarting the mode: 137 / 72 = 1.903 and
    // 59 / 72 = 0.819.
    m_host.units = { units::Inches };
    QTest::mouseClick(overlay(), Qt::LeftButton, {}, { 150, 100 });
    EXPECT_EQ(clipboard(), u"1.903 × 0.819 inches"_s);
}

TEST_F(MeasureModeTest, BeforeThePointerMovesItMeasuresWhereThePointerStands)
{
    m_host.pointer = QPoint(150, 100);
    startMode();
    ASSERT_TRUE(overlay()->current().has_value());
    EXPECT_EQ(overlay()->current()->extent, QRect(100, 80, 137, 59));
}

TEST_F(MeasureModeTest, APointerNotKnownToBeOnTheMonitorMeasuresNothingYet)
{
    for (const std::optional<QPoint> pointer :
        { std::optional<QPoint>(), std::optional(QPoint(-5, 100)) }) {
        m_host.pointer = pointer;
        startMode();
        EXPECT_FALSE(overlay()->current().has_value());
        m_mode->stop();
    }
}

TEST_F(MeasureModeTest, AFrameInAScaledOutputsPixelsMeasuresThem)
{
    // The test picture at twice the screen's pixels, as a portal gives a scaled output's.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QImage picture(screen * 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).drawImage(QRect(QPoint(0, 0), screen * 2), testPicture(screen));
    // Set only after the drawing: a painter on an image with ratio 2 would double the coordinates
    // once more.
    picture.setDevicePixelRatio(2);
    startMode(true, picture);
    const QPoint inBox(150, 100);
    // Point (150, 100) on the overlay is pixel (300, 200) of the frame, inside the box that is now
    // 274x118 pixels large; divided by the ratio that gives 137 × 59.
    QTest::mouseClick(overlay(), Qt::LeftButton, {}, inBox);
    EXPECT_EQ(clipboard(), u"137 × 59 pixels"_s);
    m_host.units.countDevicePixels = true;
    QTest::mouseClick(overlay(), Qt::LeftButton, {}, inBox);
    EXPECT_EQ(clipboard(), u"274 × 118 pixels"_s) << "device pixels are the frame's";
}

TEST_F(MeasureModeTest, ShiftClickKeepsTheMeasurementOnScreen)
{
    startMode();
    QTest::mouseClick(overlay(), Qt::LeftButton, Qt::ShiftModifier, { 150, 100 });
    QTest::mouseClick(overlay(), Qt::LeftButton, Qt::ShiftModifier, { 310, 210 });
    // A click without Shift adds nothing, so two stay kept. Its own measurement runs along row 20
    // and column 20, clear of the pixels checked below.
    QTest::mouseClick(overlay(), Qt::LeftButton, {}, { 20, 20 });
    ASSERT_EQ(overlay()->kept().size(), 2u);
    EXPECT_EQ(overlay()->kept()[0].extent, QRect(100, 80, 137, 59));
    EXPECT_EQ(overlay()->kept()[1].extent, QRect(300, 200, 40, 20));

    // Both stay drawn over the frame: a line across the first box, one down the second.
    const QImage shown = overlay()->grab().toImage();
    // The first line runs along row 100 and the second down column 310, through the points
    // clicked; the pixels checked lie on one line each, away from the crossing.
    EXPECT_EQ(shown.pixelColor(120, 100), lineColour);
    EXPECT_EQ(shown.pixelColor(310, 205), lineColour);
}

TEST_F(MeasureModeTest, BoundsCopiesTheDraggedBoxOnRelease)
{
    startMode();
    QTest::keyClick(overlay(), Qt::Key_4);
    ASSERT_EQ(m_mode->tool(), Tool::Bounds);
    QTest::mousePress(overlay(), Qt::LeftButton, {}, { 400, 300 });
    QTest::mouseMove(overlay(), { 350, 260 });
    ASSERT_TRUE(overlay()->current().has_value());
    EXPECT_EQ(overlay()->current()->extent, QRect(350, 260, 51, 41));
    EXPECT_TRUE(clipboard().isEmpty()); // nothing before the release
    // Let go 20 pixels further left and 10 further up than the last move, so the copied size has
    // to come from the release position: 400 - 330 + 1 = 71 and 300 - 250 + 1 = 51.
    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, { 330, 250 });
    EXPECT_EQ(clipboard(), u"71 × 51 pixels"_s);
}

TEST_F(MeasureModeTest, TheWheelStepsTheToleranceAndStoresIt)
{
    startMode();
    EXPECT_EQ(m_mode->tolerance(), defaultTolerance);
    const auto wheel = [this](int delta, int times) {
        for (int i = 0; i < times; ++i) {
            // One notch of a common wheel is 120 in angle delta. sendEvent() delivers before it
            // returns, so the tolerance can be read right after.
            QWheelEvent event({ 150, 100 }, overlay()->mapToGlobal(QPointF(150, 100)), {},
                { 0, delta }, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(overlay(), &event);
        }
    };
    wheel(120, 2);
    EXPECT_EQ(m_mode->tolerance(), 40);
    // The fallback -1 is no tolerance the mode can hold, so a value that was not stored fails the
    // check.
    EXPECT_EQ(m_host.prefs().GetPrefNumber(prefkeys::EdgeTolerance.name, -1), 40);
    // Twenty notches down from 40 and then sixty up end exactly at the limits, 0 and maxTolerance,
    // instead of passing them.
    wheel(-120, 20);
    EXPECT_EQ(m_mode->tolerance(), 0);
    wheel(120, 60);
    EXPECT_EQ(m_mode->tolerance(), maxTolerance);
    const auto *label = overlay()->findChild<QWidget *>(u"measureTolerance"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->property("text").toString().contains(u"255"_s));

    // A new mode starts from the stored tolerance.
    m_host.prefs().SetPrefNumber(prefkeys::EdgeTolerance.name, 65);
    // This mode is never started, so its null picture is never asked for; the tolerance is read
    // when the mode is built. The running mode stands at the maximum, so 65 can only come from the
    // preferences.
    MeasureMode next(m_host, std::make_unique<PictureCapture>(QImage(), false));
    EXPECT_EQ(next.tolerance(), 65);
}

TEST_F(MeasureModeTest, TheToolBarButtonsChooseTheTool)
{
    startMode();
    auto *vertical = overlay()->findChild<QAbstractButton *>(u"measureVertical"_s);
    ASSERT_NE(vertical, nullptr);
    vertical->click();
    EXPECT_EQ(m_mode->tool(), Tool::Vertical);
    QTest::keyClick(overlay(), Qt::Key_1);
    EXPECT_TRUE(overlay()->findChild<QAbstractButton *>(u"measureSpacing"_s)->isChecked());
}

TEST_F(MeasureModeTest, EscapeRightClickAndTheSameCommandLeave)
{
    const std::function<void(MeasureMode &, MeasureOverlay &)> leaves[] = {
        [](MeasureMode &, MeasureOverlay &o) { QTest::keyClick(&o, Qt::Key_Escape); },
        [](MeasureMode &, MeasureOverlay &o) {
            QTest::mouseClick(&o, Qt::RightButton, {}, { 5, 5 });
        },
        [](MeasureMode &, MeasureOverlay &o) {
            QTest::keyClick(&o, Qt::Key_M, Qt::ControlModifier);
        },
        [](MeasureMode &mode, MeasureOverlay &) { mode.toggle(); },
    };
    for (const auto &leave : leaves) {
        m_host.calls.clear();
        startMode();
        // QPointer turns null when the overlay is destroyed, which makes the deletion visible.
        // Three of the ways out begin in an event sent to the overlay itself, so its deletion is
        // deferred, and without a running event loop that deferred deletion has to be sent by
        // hand.
        QPointer<MeasureOverlay> shown = overlay();
        leave(*m_mode, *shown);
        EXPECT_FALSE(m_mode->isOn());
        EXPECT_TRUE(m_mode->overlays().isEmpty());
        EXPECT_EQ(m_host.calls.last(), u"ended"_s);
        // The overlay, and with it the frame, is gone once the event that ended the mode is.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull());
    }
}

TEST_F(MeasureModeTest, ACaptureThatArrivesAfterTheModeEndedShowsNothing)
{
    // Ended while waiting for the windows under ours to repaint, and while the frames are
    // on their way.
    for (bool windowsVisible : { true, false }) {
        SCOPED_TRACE(windowsVisible ? "waiting to capture" : "frames on their way");
        m_host.calls.clear();
        m_host.windowsVisible = windowsVisible;
        auto capture = std::make_unique<PictureCapture>(testPicture({ 64, 64 }), true);
        PictureCapture *frames = capture.get();
        MeasureMode mode(m_host, std::move(capture));
        mode.start();
        EXPECT_TRUE(mode.isOn());
        mode.stop();
        // Runs the event loop well past the repaint wait, so a capture timer or a delivery still
        // pending gets its chance to fire after stop().
        QTest::qWait(MeasureMode::repaintMs * 3);
        EXPECT_TRUE(mode.overlays().isEmpty());
        EXPECT_FALSE(mode.isOn());
        // With windows to wait for, stop() comes before the capture is requested; otherwise
        // start() has already asked and the frames arrive at a mode that is off. In both rounds no
        // overlay appeared, so the host was never told to show its windows.
        EXPECT_EQ(frames->captures, windowsVisible ? 0 : 1);
        EXPECT_EQ(m_host.calls, (QStringList { u"hide"_s, u"ended"_s }));
    }
}

} // namespace

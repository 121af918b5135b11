// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer watch on a real X server: it answers once a period, with the place of a pointer
// that a program warped, which raises no motion event.

#include "platform/x11_pointer_watch.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QList>
#include <QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::uint32_t rootOf(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const std::uint32_t root = xcb_connection_has_error(connection)
        ? 0
        : xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_disconnect(connection);
    return root;
}

TEST(X11PointerWatchTest, AnswersOnceAPeriodWithTheWarpedPointer)
{
    XSession session;
    LINOMET_REQUIRE_X(session);
    const QByteArray display = session.display().toLocal8Bit();
    const std::uint32_t root = rootOf(display);
    ASSERT_NE(root, 0u);
    const auto watch = X11PointerWatch::create(display.constData(), root);
    ASSERT_TRUE(watch) << "Xvfb has the SYNC extension";
    QList<QPoint> answers;
    QElapsedTimer clock;
    QObject::connect(
        watch.get(), &X11PointerWatch::answered, [&](QPoint at) { answers.append(at); });

    constexpr int periodMs = 100;
    clock.start();
    watch->setPeriod(periodMs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 1; }, 2000));
    // The server's clock counts whole milliseconds.
    EXPECT_GE(clock.elapsed(), periodMs - 1) << "the server answers a period later";
    QTest::qWait(periodMs * 4);
    EXPECT_GE(answers.size(), 3);
    EXPECT_LE(answers.size(), 6) << "one answer a period, no more";

    const QPoint warped(321, 123);
    session.run(
        { u"xdotool"_s, u"mousemove"_s, QString::number(warped.x()), QString::number(warped.y()) });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.last() == warped; }, 2000));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer watch on a real X server: a pointer warped by a program, which raises no
// motion event, is announced; a pointer that stays is not.

#include "platform/x11_pointer_watch.h"
#include "x_session.h"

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

TEST(X11PointerWatchTest, AWarpIsAnnouncedAndAStillPointerIsNot)
{
    XSession session;
    LINOMET_REQUIRE_X(session);
    const QByteArray display = session.display().toLocal8Bit();
    const std::uint32_t root = rootOf(display);
    ASSERT_NE(root, 0u);
    const auto watch = X11PointerWatch::create(display.constData(), root);
    ASSERT_TRUE(watch) << "Xvfb has the SYNC extension";
    int moves = 0;
    QObject::connect(watch.get(), &X11PointerWatch::moved, [&] { ++moves; });

    constexpr int periodMs = 50;
    watch->setPeriod(periodMs);
    EXPECT_EQ(moves, 0) << "the server answers a period later";
    // The first answer tells where the pointer is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return moves == 1; }, 2000));
    QTest::qWait(periodMs * 6);
    EXPECT_EQ(moves, 1) << "a pointer that stays is not announced";

    session.run({ u"xdotool"_s, u"mousemove"_s, u"321"_s, u"123"_s });
    EXPECT_TRUE(QTest::qWaitFor([&] { return moves == 2; }, 2000)) << "the warp";
    QTest::qWait(periodMs * 4);
    EXPECT_EQ(moves, 2);
}

} // namespace

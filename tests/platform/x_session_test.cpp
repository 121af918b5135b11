// SPDX-License-Identifier: GPL-3.0-or-later
// The X session that the end-to-end tests share.

#include "probe_client.h"
#include "x_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Starts real X sessions and checks what other tests build on: separate displays and folders, the
// requested screen size, a running window manager, no processes left over, and a held key that a
// 50 ms poll can see. A session lives as long as its local object, and the process test uses an
// inner scope to end one and look at /proc afterwards. LINOMET_REQUIRE_X follows each session
// before anything is asked of it.
TEST(XSessionTest, ParallelSessionsHaveTheirOwnDisplayAndHome)
{
    XSession first;
    LINOMET_REQUIRE_X(first);
    XSession second;
    LINOMET_REQUIRE_X(second);
    EXPECT_NE(first.display(), second.display());
    EXPECT_NE(first.tempDir(), second.tempDir());

    const QProcessEnvironment environment = first.environment();
    EXPECT_EQ(environment.value(u"DISPLAY"_s), first.display());
    EXPECT_EQ(environment.value(u"QT_QPA_PLATFORM"_s), u"xcb"_s);
    EXPECT_FALSE(environment.contains(u"WAYLAND_DISPLAY"_s));
    EXPECT_FALSE(environment.contains(u"DBUS_SESSION_BUS_ADDRESS"_s));
    for (const QString &name : { u"HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_RUNTIME_DIR"_s }) {
        SCOPED_TRACE(name.toStdString());
        const QString dir = environment.value(name);
        // The slash keeps a sibling folder whose name merely begins like the session's from
        // passing.
        EXPECT_TRUE(dir.startsWith(first.tempDir() + u'/'));
        EXPECT_TRUE(QDir(dir).exists());
    }
    // Shows that run() hands this environment to its programs and does not only report it.
    EXPECT_EQ(
        first.run({ u"sh"_s, u"-c"_s, u"echo $HOME"_s }).trimmed(), environment.value(u"HOME"_s));
}

TEST(XSessionTest, ScreenHasTheRequestedSize)
{
    XSession session(XSession::WindowManager::None, { 1024, 600 });
    LINOMET_REQUIRE_X(session);
    EXPECT_TRUE(session.run({ u"xwininfo"_s, u"-root"_s }).contains(u"-geometry 1024x600+0+0"_s));
}

TEST(XSessionTest, OpenboxManagesTheScreen)
{
    XSession session(XSession::WindowManager::Openbox);
    LINOMET_REQUIRE_X(session);
    // The id stands behind the "#". With no such property there is no "#", the section is empty
    // and the test stops below.
    const QString check = session.run({ u"xprop"_s, u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s })
                              .section(u'#', 1)
                              .trimmed();
    ASSERT_FALSE(check.isEmpty());
    EXPECT_TRUE(
        session.run({ u"xprop"_s, u"-id"_s, check, u"_NET_WM_NAME"_s }).contains(u"\"Openbox\""_s));
}

// Names of the live child processes of this test, from /proc.
QStringList childProcessNames()
{
    QStringList names;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        QFile stat(u"/proc/"_s + pid + u"/stat"_s);
        // Also skips folders that are no processes, and processes that ended since the listing.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...; a zombie has ended.
        const QString line = QString::fromLocal8Bit(stat.readAll());
        // A process name may hold spaces and brackets, so the fields are counted from the last
        // bracket. In "42 (sleep) S 7" it is at 9, and the text from 11 on splits into state "S"
        // and parent "7".
        const qsizetype close = line.lastIndexOf(u')');
        const QStringList fields = line.mid(close + 2).split(u' ');
        if (close > 0 && fields.size() > 1 && fields[1] == self && fields[0] != u"Z"_s)
            names.append(line.mid(line.indexOf(u'(') + 1, close - line.indexOf(u'(') - 1));
    }
    // The listing order depends on process ids. Sorted by character code, "Xvfb" comes before
    // "openbox".
    names.sort();
    return names;
}

TEST(XSessionTest, EndsTheServerAndWhatItStarted)
{
    // A child left from earlier would spoil both lists below.
    ASSERT_EQ(childProcessNames(), QStringList());
    {
        XSession session(XSession::WindowManager::Openbox);
        LINOMET_REQUIRE_X(session);
        session.start(u"sleep"_s, { u"60"_s });
        EXPECT_EQ(childProcessNames(), QStringList({ u"Xvfb"_s, u"openbox"_s, u"sleep"_s }));
    }
    EXPECT_EQ(childProcessNames(), QStringList());
}

// The keyboard poll runs every 50 ms; a held key must be seen on several ticks.
TEST(XSessionTest, HeldKeyLastsSeveralTicksOfAKeyboardPoll)
{
    XSession session;
    LINOMET_REQUIRE_X(session);
    ProbeClient probe(session);
    ASSERT_TRUE(probe.isReady());
    // Sent without waiting, because the key has to be held while the probe polls. About four ticks
    // fit into 200 ms; two are enough to pass.
    probe.send(u"poll 800"_s);
    session.holdKey(u"h"_s, 200);
    const QString seen = probe.answer();
    ASSERT_TRUE(seen.startsWith(u"H:"_s)) << qPrintable(seen);
    EXPECT_GE(seen.section(u':', 1).toInt(), 2);
}

} // namespace

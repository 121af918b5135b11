// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/portal_screenshot.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using measure::PortalScreenshot;

namespace {

// A message bus of its own for one test, that starts no services.
class PrivateBus
{
public:
    PrivateBus()
    {
        // Without the daemon the address stays empty, isRunning() is false and the fixture skips
        // the test.
        if (QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty())
            return;
        // --nofork keeps the daemon the process that QProcess holds, so it can be ended later, and
        // --print-address=1 makes it write its address to standard output, where it is read below.
        // The socket lies in this object's own folder.
        m_daemon.start(u"dbus-daemon"_s,
            { u"--config-file=" LINOMET_PRIVATE_BUS_CONFIG ""_s, u"--nofork"_s, u"--nopidfile"_s,
                u"--print-address=1"_s, u"--address=unix:path=%1/bus"_s.arg(m_dir.path()) });
        const QDeadlineTimer deadline(5000);
        // Leaves the loop as soon as a line is there, the daemon has exited or five seconds are
        // over; in the last two cases readLine() can come back empty, which means not running.
        while (!m_daemon.canReadLine() && m_daemon.state() != QProcess::NotRunning
            && !deadline.hasExpired())
            m_daemon.waitForReadyRead(50);
        m_address = QString::fromLatin1(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString &name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.terminate();
        m_daemon.waitForFinished(2000);
    }

    bool isRunning() const { return !m_address.isEmpty(); }

    // A connection of its own, with a unique name of its own.
    QDBusConnection connect(const QString &name)
    {
        // Remembered for the destructor. Qt finds an open connection again by its name, so a test
        // that needs a fresh one under the same name has to disconnect the old one first.
        m_names << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

// What the fake portal does with a call.
struct Behaviour
{
    // Whether the Response signal goes out after the method's reply, before it or not at all; the
    // reply itself is sent in each case.
    enum Order { ResponseAfterReply, ResponseBeforeReply, NoResponse };
    Order order = ResponseAfterReply;
    // 0 means a picture was taken, 1 that it was refused, 2 that it failed; an empty `file` leaves
    // the uri out of the results.
    uint code = 0;
    QString file;
};

// org.freedesktop.portal.Screenshot as the desktop portal offers it.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

public:
    FakePortal(QDBusConnection bus, Behaviour behaviour)
        : m_bus(bus)
        , m_behaviour(std::move(behaviour))
    { }

    QVariantMap options;

public Q_SLOTS:
    QDBusObjectPath Screenshot(
        const QString &, const QVariantMap &callOptions, const QDBusMessage &message)
    {
        options = callOptions;
        // The request path holds the caller's unique name without its colon and with dots as
        // underscores: `:1.42` becomes `1_42`. With the token the caller chose, it can work out
        // the path and listen before the reply tells it.
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = u"/org/freedesktop/portal/desktop/request/"_s + sender + u'/'
            + callOptions.value(u"handle_token"_s).toString();
        QDBusMessage response = QDBusMessage::createTargetedSignal(
            message.service(), path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        QVariantMap results;
        if (!m_behaviour.file.isEmpty())
            results.insert(u"uri"_s, QUrl::fromLocalFile(m_behaviour.file).toString());
        response << m_behaviour.code << results;

        // Turns off the automatic reply, so the slot can send its own reply before or after the
        // signal; the empty path returned at the end is not sent.
        message.setDelayedReply(true);
        const QDBusMessage reply = message.createReply(QVariant::fromValue(QDBusObjectPath(path)));
        if (m_behaviour.order == Behaviour::ResponseBeforeReply)
            m_bus.send(response);
        m_bus.send(reply);
        if (m_behaviour.order == Behaviour::ResponseAfterReply)
            m_bus.send(response);
        return {};
    }

private:
    QDBusConnection m_bus;
    Behaviour m_behaviour;
};

class PortalScreenshotTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!bus.isRunning())
            GTEST_SKIP() << "dbus-daemon is not installed; tools/setup.sh installs it";
    }

    // Offers the portal with that behaviour on the bus.
    FakePortal &offerPortal(Behaviour behaviour)
    {
        QDBusConnection service = bus.connect(u"portal"_s);
        portal = std::make_unique<FakePortal>(service, std::move(behaviour));
        // The object goes onto the connection before the name is claimed, so whoever finds the
        // name finds the object too.
        EXPECT_TRUE(service.registerObject(
            u"/org/freedesktop/portal/desktop"_s, portal.get(), QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(service.registerService(u"org.freedesktop.portal.Desktop"_s));
        return *portal;
    }

    // A picture file in that folder.
    static QString pictureIn(const QString &folder)
    {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString file = folder + u"/out.png"_s;
        EXPECT_TRUE(picture.save(file));
        return file;
    }

    // Takes one screenshot as a client on the bus, with that timeout.
    std::optional<PortalScreenshot::Result> take(int timeoutMs = 3000)
    {
        // A second connection, so calls and signals pass through the bus as between two programs,
        // although the portal lives in this same process.
        PortalScreenshot screenshot(bus.connect(u"client"_s));
        screenshot.setTimeout(timeoutMs);
        std::optional<PortalScreenshot::Result> result;
        int answers = 0;
        QObject::connect(
            &screenshot, &PortalScreenshot::finished, [&](const PortalScreenshot::Result &r) {
                result = r;
                ++answers;
            });
        screenshot.take();
        // Two seconds longer than the screenshot's own timeout, so that its failure message can
        // arrive before this loop gives up.
        QDeadlineTimer deadline(timeoutMs + 2000);
        while (!result && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // A late reply or signal must not answer twice.
        QDeadlineTimer settle(200);
        while (!settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(answers, result ? 1 : 0);
        EXPECT_FALSE(screenshot.isBusy());
        return result;
    }

    // Declared first and so destroyed last: the portal object goes while the daemon still runs.
    PrivateBus bus;
    std::unique_ptr<FakePortal> portal;
    QTemporaryDir temporary;
};

TEST_F(PortalScreenshotTest, LoadsThePictureWhicheverComesFirstTheResponseOrTheReply)
{
    for (const auto order : { Behaviour::ResponseAfterReply, Behaviour::ResponseBeforeReply }) {
        SCOPED_TRACE(order == Behaviour::ResponseAfterReply ? "response after the reply"
                                                            : "response before the reply");
        // Written anew in each round, because taking the screenshot removes the file.
        const QString file = pictureIn(temporary.path());
        FakePortal &fake = offerPortal({ order, 0, file });
        const auto result = take();
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->failure.isEmpty()) << qPrintable(result->failure);
        EXPECT_EQ(result->image.size(), QSize(30, 20));
        EXPECT_EQ(result->image.pixel(5, 5), QColor(Qt::blue).rgb());
        EXPECT_EQ(fake.options.value(u"interactive"_s), QVariant(false));
        EXPECT_FALSE(QFile::exists(file)) << "a picture in a temporary folder stays behind";
        // Frees the object path and the bus name, so the next round can register both again.
        portal.reset();
        QDBusConnection::disconnectFromBus(u"portal"_s);
    }
}

TEST_F(PortalScreenshotTest, KeepsAPictureOutsideTheTemporaryFolders)
{
    // The build folder, or else the home folder: a checkout may itself live in /tmp.
    std::unique_ptr<QTemporaryDir> mine;
    QString file;
    for (const QString &base : { QDir::currentPath(), QDir::homePath() }) {
        mine = std::make_unique<QTemporaryDir>(base + u"/portal-XXXXXX"_s);
        if (mine->isValid()) {
            file = pictureIn(mine->path());
            if (!PortalScreenshot::isTemporary(file))
                break;
        }
        // Reached only when this folder did not do, so an empty name after the loop means that
        // none did.
        file.clear();
    }
    if (file.isEmpty())
        GTEST_SKIP() << "no writable folder outside the temporary ones";
    offerPortal({ Behaviour::ResponseAfterReply, 0, file });
    const auto result = take();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->image.isNull());
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(PortalScreenshotTest, SaysWhyThereIsNoPicture)
{
    struct Case
    {
        const char *what;
        std::optional<Behaviour> portal; // none: nobody offers the portal
        int timeoutMs;
        QString failure;
    };
    // Only the case without an answer uses it: with a readable picture there, the timeout is the
    // one reason left to fail.
    const QString file = pictureIn(temporary.path());
    const Case cases[] = {
        { "refused", Behaviour { Behaviour::ResponseAfterReply, 1, {} }, 3000,
            u"The screenshot was not allowed"_s },
        { "failed", Behaviour { Behaviour::ResponseAfterReply, 2, {} }, 3000,
            u"The desktop portal could not take a screenshot"_s },
        { "no file", Behaviour { Behaviour::ResponseAfterReply, 0, u"/nonexistent/out.png"_s },
            3000, u"The desktop portal's screenshot could not be read"_s },
        { "no portal", std::nullopt, 3000, u"This desktop has no screenshot portal"_s },
        { "no answer", Behaviour { Behaviour::NoResponse, 0, file }, 300,
            u"The desktop portal gave no screenshot in time"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.portal)
            offerPortal(*c.portal);
        const auto result = take(c.timeoutMs);
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->image.isNull());
        EXPECT_EQ(result->failure, c.failure);
        // Gives up the bus name after each case; the one without a portal depends on that to find
        // nobody offering it.
        portal.reset();
        QDBusConnection::disconnectFromBus(u"portal"_s);
    }
}

TEST_F(PortalScreenshotTest, AServiceWithoutTheScreenshotInterfaceCountsAsNoPortal)
{
    // The name has an owner here but no object is registered, so the call gets an error back from
    // a service that exists. The failure text is the same as without any portal.
    QDBusConnection service = bus.connect(u"portal"_s);
    ASSERT_TRUE(service.registerService(u"org.freedesktop.portal.Desktop"_s));
    const auto result = take();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->failure, u"This desktop has no screenshot portal"_s);
}

} // namespace

#include "portal_screenshot_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer and our windows in the X server's own pixels while Qt scales the screen: the
// platform reports what xdotool and xwininfo report, where Qt's logical positions round.

#include "probe_client.h"
#include "x_session.h"

#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using WindowManager = XSession::WindowManager;

namespace {

struct Scaled
{
    WindowManager wm;
    double factor;
};

std::string nameOf(const testing::TestParamInfo<Scaled> &info)
{
    return (info.param.wm == WindowManager::Openbox ? "Openbox_x" : "NoWindowManager_x")
        + std::to_string(int(info.param.factor * 100));
}

class DevicePixelsX11Test : public testing::TestWithParam<Scaled>
{
protected:
    void SetUp() override
    {
        m_session = std::make_unique<XSession>(GetParam().wm);
        LINOMET_REQUIRE_X(*m_session);
        m_session->setEnvironmentValue(u"QT_SCALE_FACTOR"_s, QString::number(GetParam().factor));
        m_probe = std::make_unique<ProbeClient>(*m_session);
        ASSERT_TRUE(m_probe->isReady());
        ASSERT_EQ(m_probe->ask(u"platform"_s), u"x11"_s);
    }

    // "x y width height" of the window's inside, as xwininfo sees it.
    QString serverPlace(const QString &name)
    {
        const QString info
            = m_session->run({ u"xwininfo"_s, u"-id"_s, m_probe->ask(u"id "_s + name) });
        QStringList fields;
        for (const QString &label :
            { u"Absolute upper-left X"_s, u"Absolute upper-left Y"_s, u"Width"_s, u"Height"_s })
            fields.append(QRegularExpression(label + u":\\s+(-?\\d+)"_s).match(info).captured(1));
        return fields.join(u' ');
    }

    // Whether the probe's place of the window comes to equal xwininfo's, both asked again
    // and again: a window manager places a window a moment after it maps. The last
    // answers in `probe` and `server`.
    bool placesAgree(const QString &name, QString &probe, QString &server)
    {
        for (int i = 0; i < 100; ++i) {
            server = serverPlace(name);
            probe = m_probe->ask(u"place "_s + name);
            if (probe == server && serverPlace(name) == server)
                return true;
            QThread::msleep(30);
        }
        return false;
    }

    std::unique_ptr<XSession> m_session;
    std::unique_ptr<ProbeClient> m_probe;
};

TEST_P(DevicePixelsX11Test, ThePointerIsOnTheDevicePixelTheServerHasIt)
{
    for (const auto &[x, y] : { std::pair { 319, 201 }, std::pair { 318, 200 },
             std::pair { 1, 799 }, std::pair { 1279, 3 } }) {
        m_session->run({ u"xdotool"_s, u"mousemove"_s, QString::number(x), QString::number(y) });
        EXPECT_EQ(m_probe->ask(u"pointer"_s), QString::number(x) + u' ' + QString::number(y));
    }
    // Qt's own position is a rounded logical one: 319 / 2 = 159.5 becomes 160.
    if (GetParam().factor == 2) {
        m_session->run({ u"xdotool"_s, u"mousemove"_s, u"319"_s, u"201"_s });
        EXPECT_EQ(m_probe->ask(u"qtpointer"_s), u"160 101"_s);
    }
}

TEST_P(DevicePixelsX11Test, AWindowIsWhereTheServerHasItAlsoAfterItMoved)
{
    m_probe->ask(u"show a"_s);
    QString probe;
    QString server;
    EXPECT_TRUE(placesAgree(u"a"_s, probe, server))
        << qPrintable(probe) << " against " << qPrintable(server);
    // Odd logical places land on half device pixels at 1.25 and 1.5.
    for (const auto &[x, y] : { std::pair { 61, 37 }, std::pair { 63, 39 }, std::pair { 7, 5 } }) {
        const QString before = serverPlace(u"a"_s);
        m_probe->ask(u"move a "_s + QString::number(x) + u' ' + QString::number(y));
        for (int i = 0; i < 50 && serverPlace(u"a"_s) == before; ++i)
            QThread::msleep(20);
        EXPECT_TRUE(placesAgree(u"a"_s, probe, server))
            << qPrintable(probe) << " against " << qPrintable(server) << " after the move to " << x
            << ", " << y;
        EXPECT_NE(server, before);
    }
}

INSTANTIATE_TEST_SUITE_P(, DevicePixelsX11Test,
    testing::Values(Scaled { WindowManager::None, 2 }, Scaled { WindowManager::None, 1.25 },
        Scaled { WindowManager::Openbox, 1.5 }),
    nameOf);

} // namespace

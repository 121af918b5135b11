// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/app.h"
#include "fake_platform.h"
#include "menu/menu.h"
#include "prefs/easy_prefs.h"
#include "qt_print.h"
#include "ruler/ruler.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// An application started against a preference file of the test's choosing, in a folder of
// its own, with a platform the test controls.
class AppFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        QCursor::setPos(1200, 900);
    }
    void TearDown() override
    {
        app.reset();
        QTest::qWait(1);
    }

    QString prefsPath() const { return configDir.filePath(QStringLiteral("Linomet Preferences")); }

    // Name and value lines, as the file holds them.
    void writePrefs(std::initializer_list<std::pair<const char *, const char *>> entries)
    {
        QFile file(prefsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const auto &[name, value] : entries)
            file.write(QByteArray(name) + '\n' + value + '\n');
    }
    QString storedValue(const QString &name) const
    {
        QFile file(prefsPath());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<no file>");
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            if (lines[i] == name.toUtf8())
                return QString::fromUtf8(lines[i + 1]);
        }
        return QStringLiteral("<absent>");
    }

    void start()
    {
        auto fake = std::make_unique<FakePlatform>();
        platform = fake.get();
        app = std::make_unique<App>(std::move(fake));
        app->Open();
        QTest::qWait(20);
    }

    // A later start of the version under test, the rulers not grouped, at their first places
    // with the horizontal one in front.
    void startUngrouped()
    {
        writePrefs(
            { { "PrefsExist", "true" }, { "AppVersion", "1.0.0" }, { "GroupRulers", "false" } });
        start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->hRuler()->isActiveWindow(); }));
    }

    QTemporaryDir configDir;
    FakePlatform *platform = nullptr;
    std::unique_ptr<App> app;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fresh configuration folder for each test, so that no test touches the user's files.
class PrefsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Kept apart from the value, because qgetenv gives an empty array for a variable that is
        // unset and for one that is set but empty.
        m_hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
        // The list is static and shared by all tests of the program, so messages of an earlier
        // test have to go.
        s_warnings.clear();
        // Qt takes a plain function pointer here, so the lambda cannot capture the fixture. It
        // collects messages of every type, not only warnings.
        m_savedHandler
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                         const QString &text) { s_warnings.append(text); });
    }

    void TearDown() override
    {
        qInstallMessageHandler(m_savedHandler);
        if (m_hadConfigHome)
            qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A failed assertion leaves only this function; the calling test goes on.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // The marker keeps a file that cannot be opened apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // The one warning a failed write prints names the file and gives a reason after it.
    static void expectOneWarningAbout(const QString &file)
    {
        ASSERT_EQ(s_warnings.size(), 1);
        const QString &line = s_warnings.first();
        EXPECT_FALSE(line.contains(u'\n'));
        const qsizetype at = line.indexOf(file);
        ASSERT_GE(at, 0) << line.toStdString();
        // More than three characters must follow the name, so punctuation alone does not pass as a
        // reason.
        EXPECT_GT(line.size(), at + file.size() + 3) << line.toStdString();
    }

    static inline QStringList s_warnings;

private:
    QTemporaryDir m_dir;
    bool m_hadConfigHome = false;
    QByteArray m_savedConfigHome;
    QtMessageHandler m_savedHandler = nullptr;
};

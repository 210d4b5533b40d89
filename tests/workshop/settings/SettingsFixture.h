// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>

// True when only the owner may read and write `path` (mode 0600).
inline bool isPrivateFile(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & 0777) == 0600;
}

// Each test gets its own program folder (with init/), desktop data and config folders, so
// the machine hive, the profiles and the associations of one test never meet another's.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_program = TestSupport::freshDir(QStringLiteral("program"));
        QDir().mkpath(m_program + QStringLiteral("init"));
        m_data = TestSupport::freshDir(QStringLiteral("xdgdata"));
        m_config = TestSupport::freshDir(QStringLiteral("xdgconfig"));
        qputenv("WEBORIA_PROGRAM_DIR", m_program.toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_data.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_config.toLocal8Bit());
    }

    QString initFile(const QString &name) const { return m_program + QStringLiteral("init/") + name; }

    // Copies a file of tests/data/settings/ into init/ under `name`.
    void installData(const QString &dataName, const QString &name)
    {
        const QString target = initFile(name);
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(TestSupport::dataFile(QStringLiteral("settings/") + dataName), target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }

    QString m_program;
    QString m_data;
    QString m_config;
};

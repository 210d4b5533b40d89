// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/IniFile.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/settings/SettingsFixture.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/WorkshopSettings.h"

#include <QDir>
#include <QFile>

#include <memory>

// A program folder with a profile file of the owner "boss" (also a user) and the users
// "alice" and "bob", a file-type table, and a collection list with the collection "Tools". The session is
// alice's unless a test logs in as boss.
class PrefTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        installData(QStringLiteral("../preferences/profiles.ini"), QStringLiteral("profiles.ini"));
        m_packages = m_program + QStringLiteral("packages/");
        QDir().mkpath(m_packages);
        for (const char *name : {"tools.kpk", "defpkg.ini"}) {
            QFile::copy(TestSupport::dataFile(QStringLiteral("preferences/") + QString::fromLatin1(name)),
                        m_packages + QString::fromLatin1(name));
            QFile::setPermissions(m_packages + QString::fromLatin1(name),
                                  QFile::ReadOwner | QFile::WriteOwner);
        }
        settings = std::make_unique<WorkshopSettings>();
        settings->Owner.inifile = profileFile();
        settings->Owner.ReadUser(IniFile(profileFile()), QString::fromUtf16(PasswordCheck::OwnerSection),
                                 settings->Owner.LoginKeys);
        ASSERT_TRUE(settings->Owner.FileTypes.Load(TestSupport::dataFile(QStringLiteral("preferences/ft.ini"))));
        logIn(QStringLiteral("alice"));
    }

    void logIn(const QString &alias)
    {
        settings->CurrentUser = TCurrentUser(profileFile(), alias);
        settings->CurrentUser.IsAdmin = alias == settings->Owner.Alias;
        settings->CurrentUser.ReadUserProfile(false, settings->Owner.LoginKeys);
    }

    QString profileFile() const { return initFile(QStringLiteral("profiles.ini")); }

    std::unique_ptr<WorkshopSettings> settings;
    ScriptedAsker asker;
    QString m_packages;
};

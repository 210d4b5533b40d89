// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/KeyfoldLogin.h"
#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"
#include "workshop/settings/PasswordCheck.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class KeyfoldLoginTest : public ::testing::Test
{
protected:
    QString dir = TestSupport::freshDir(u"login"_s);
    Registry machine{dir + u"machine.ini"_s};
    QString profileFile = dir + u"profiles.ini"_s;

    void writeProfile(const QString &ownerAlias, const QString &storedPassword)
    {
        IniFile profile;
        profile.writeString(u"6C1-3D4-ED8-745"_s, u"Alias"_s, ownerAlias);
        profile.writeString(ownerAlias, u"Alias"_s, ownerAlias);
        profile.writeString(ownerAlias, u"Password"_s, storedPassword);
        profile.writeString(u"guest"_s, u"Password"_s, PasswordCheck::HashPassword(u"guestpw"_s).value());
        ASSERT_TRUE(profile.saveAs(profileFile).ok());
        ASSERT_TRUE(machine.openKey(u"SOFTWARE\\Tarvo\\KLW3\\Userdata"_s, true));
        ASSERT_TRUE(machine.writeString(u"inifile"_s, profileFile).ok());
        machine.closeKey();
    }
};

TEST_F(KeyfoldLoginTest, NoProfileLocationMeansNoOwner)
{
    EXPECT_FALSE(KeyfoldLogin::FindOwnerProfile(machine));
    ASSERT_TRUE(machine.openKey(u"SOFTWARE\\Tarvo\\KLW3\\Userdata"_s, true));
    ASSERT_TRUE(machine.writeString(u"inifile"_s, QString()).ok());
    machine.closeKey();
    EXPECT_FALSE(KeyfoldLogin::FindOwnerProfile(machine));
}

TEST_F(KeyfoldLoginTest, OnlyTheOwnerWithHisPasswordGetsIn)
{
    writeProfile(u"Owner"_s, PasswordCheck::HashPassword(u"Secret 1"_s).value());
    const auto owner = KeyfoldLogin::FindOwnerProfile(machine);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->alias, u"Owner"_s);
    EXPECT_EQ(owner->profileFile, profileFile);
    EXPECT_TRUE(owner->hasPassword);

    struct Case { QString login, password; bool accepted; };
    for (const Case &c : {Case{u"Owner"_s, u"Secret 1"_s, true}, Case{u"Owner"_s, u"secret 1"_s, false},
                          Case{u"owner"_s, u"Secret 1"_s, false}, Case{u"Owner"_s, QString(), false},
                          Case{u"guest"_s, u"guestpw"_s, false}, Case{QString(), u"Secret 1"_s, false}}) {
        EXPECT_EQ(KeyfoldLogin::CheckLogin(*owner, c.login, c.password), c.accepted)
            << c.login.toStdString() << " / " << c.password.toStdString();
    }
}

TEST_F(KeyfoldLoginTest, OwnerWithoutPasswordIsNeverLetIn)
{
    writeProfile(u"Owner"_s, QString());
    const auto owner = KeyfoldLogin::FindOwnerProfile(machine);
    ASSERT_TRUE(owner);
    EXPECT_FALSE(owner->hasPassword);
    EXPECT_FALSE(KeyfoldLogin::CheckLogin(*owner, u"Owner"_s, QString()));
    EXPECT_FALSE(KeyfoldLogin::CheckLogin(*owner, u"Owner"_s, u"anything"_s));
}

TEST_F(KeyfoldLoginTest, OlderScrambledOwnerPasswordIsAcceptedAndReplacedByItsHash)
{
    writeProfile(u"Owner"_s, PasswordCheck::ScrambleLegacy(u"old one"_s, PasswordCheck::DefaultLoginKeys));
    const auto owner = KeyfoldLogin::FindOwnerProfile(machine);
    ASSERT_TRUE(owner);
    EXPECT_TRUE(KeyfoldLogin::CheckLogin(*owner, u"Owner"_s, u"old one"_s));
    EXPECT_TRUE(PasswordCheck::IsHash(IniFile(profileFile).readString(u"Owner"_s, u"Password"_s)));
    EXPECT_TRUE(KeyfoldLogin::CheckLogin(*owner, u"Owner"_s, u"old one"_s));
}

TEST(KeyfoldDataFileTest, DataFileLiesInTheProgramFolderNamedAfterTheOwner)
{
    EXPECT_EQ(KeyfoldLogin::DataFilePath(u"Owner"_s), ProgramDir() + u"Owner.dat"_s);
    EXPECT_EQ(KeyfoldLogin::DataFilePath(u"../../etc/x"_s), ProgramDir() + u".._.._etc_x.dat"_s);
    EXPECT_EQ(KeyfoldLogin::DataFilePath(u".."_s), ProgramDir() + u"__.dat"_s);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/KeyfoldLogin.h"
#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "tests/support/TestSupport.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/Users.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every test gets a folder, a machine registry file in it, and a profile file path that
// writeProfile registers.
class KeyfoldLoginTest : public ::testing::Test
{
protected:
    QString dir = TestSupport::freshDir(u"login"_s);
    Registry machine{dir + u"machine.ini"_s};
    QString profileFile = dir + u"profiles.ini"_s;

    // Builds a profile with a fixed section whose Alias names the owner, the owner's own section
    // with the given Password, and a guest with a hashed password. It then points the machine's
    // Userdata key "inifile" at it.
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

TEST_F(KeyfoldLoginTest, BeforeTheWorkshopRanTheOwnerIsTheSystemUserWithoutPassword)
{
    // The first pass has no "inifile" value, the second an empty one. Both fall back to the system
    // user and the default profile file, with no password.
    for (bool emptyValue : {false, true}) {
        if (emptyValue) {
            ASSERT_TRUE(machine.openKey(u"SOFTWARE\\Tarvo\\KLW3\\Userdata"_s, true));
            ASSERT_TRUE(machine.writeString(u"inifile"_s, QString()).ok());
            machine.closeKey();
        }
        const KeyfoldLogin::OwnerProfile owner = KeyfoldLogin::FindOwnerProfile(machine);
        EXPECT_EQ(owner.alias, SystemUserName());
        EXPECT_EQ(owner.profileFile, PasswordCheck::DefaultProfileFile());
        EXPECT_FALSE(owner.hasPassword);
    }
}

TEST_F(KeyfoldLoginTest, FirstPasswordIsTheOneTheWorkshopAsksFor)
{
    // Starts the default profile file from nothing, so the first password creates it.
    QFile::remove(PasswordCheck::DefaultProfileFile());
    KeyfoldLogin::OwnerProfile owner = KeyfoldLogin::FindOwnerProfile(machine);
    ASSERT_FALSE(owner.hasPassword);
    ASSERT_TRUE(KeyfoldLogin::SetOwnerPassword(owner, u"first one"_s).ok());
    EXPECT_TRUE(owner.hasPassword);

    // The first password lands in the default profile. Its fixed section names the owner, the
    // password is stored as a hash, and group and others get no read permission.
    const IniFile profile(PasswordCheck::DefaultProfileFile());
    EXPECT_EQ(profile.readString(u"6C1-3D4-ED8-745"_s, u"Alias"_s), owner.alias);
    EXPECT_TRUE(PasswordCheck::IsHash(profile.readString(owner.alias, u"Password"_s)));
    EXPECT_EQ(QFileInfo(owner.profileFile).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_TRUE(PasswordCheck::LoginCheck(owner.profileFile, true).Verify(owner.alias, u"first one"_s));

    const KeyfoldLogin::OwnerProfile reread = KeyfoldLogin::FindOwnerProfile(machine);
    EXPECT_TRUE(reread.hasPassword);
    EXPECT_TRUE(KeyfoldLogin::CheckLogin(reread, owner.alias, u"first one"_s));
    // Passwords are compared case-sensitively: "First one" is refused.
    EXPECT_FALSE(KeyfoldLogin::CheckLogin(reread, owner.alias, u"First one"_s));
}

TEST_F(KeyfoldLoginTest, FirstPasswordThatCannotBeStoredSaysWhereAndWhy)
{
    KeyfoldLogin::OwnerProfile owner;
    owner.alias = u"Owner"_s;
    owner.profileFile = dir + u"taken/profiles.ini"_s;
    // A folder at the file's own path makes the save fail. The error must name that path, and
    // hasPassword stays false.
    QDir().mkpath(owner.profileFile);   // a folder stands where the file should go
    const Status stored = KeyfoldLogin::SetOwnerPassword(owner, u"pw"_s);
    ASSERT_FALSE(stored.ok());
    EXPECT_TRUE(stored.error().contains(owner.profileFile)) << stored.error().toStdString();
    EXPECT_FALSE(owner.hasPassword);
}

// The owner's password may be a hash in the owner's section, a legacy-scrambled value in the fixed
// section, or both. When both are set, either one lets the owner in; an empty password never does.
TEST_F(KeyfoldLoginTest, OwnersPasswordCountsWhicheverWorkshopPageSetIt)
{
    struct Case
    {
        QString ownPassword, administratorPassword;
        QStringList accepted, refused;
    };
    const QString none;
    for (const Case &c : {Case{none, u"admin pw"_s, {u"admin pw"_s}, {u"user pw"_s, none}},
                          Case{u"user pw"_s, none, {u"user pw"_s}, {u"admin pw"_s}},
                          Case{u"user pw"_s, u"admin pw"_s, {u"user pw"_s, u"admin pw"_s}, {u"other"_s}}}) {
        // Each pass writes the profile again before setting the fixed section's Password, empty
        // when the case has none.
        writeProfile(u"Owner"_s, c.ownPassword.isEmpty() ? none : PasswordCheck::HashPassword(c.ownPassword).value());
        IniFile profile(profileFile);
        profile.writeString(u"6C1-3D4-ED8-745"_s, u"Password"_s,
                            c.administratorPassword.isEmpty()
                                ? none
                                : PasswordCheck::ScrambleLegacy(c.administratorPassword, PasswordCheck::DefaultLoginKeys));
        ASSERT_TRUE(profile.save().ok());
        const KeyfoldLogin::OwnerProfile owner = KeyfoldLogin::FindOwnerProfile(machine);
        EXPECT_TRUE(owner.hasPassword);
        for (const QString &password : c.accepted)
            EXPECT_TRUE(KeyfoldLogin::CheckLogin(owner, u"Owner"_s, password)) << password.toStdString();
        for (const QString &password : c.refused)
            EXPECT_FALSE(KeyfoldLogin::CheckLogin(owner, u"Owner"_s, password)) << password.toStdString();
    }
}

TEST_F(KeyfoldLoginTest, OnlyTheOwnerWithHisPasswordGetsIn)
{
    writeProfile(u"Owner"_s, PasswordCheck::HashPassword(u"Secret 1"_s).value());
    const KeyfoldLogin::OwnerProfile owner = KeyfoldLogin::FindOwnerProfile(machine);
    EXPECT_EQ(owner.alias, u"Owner"_s);
    EXPECT_EQ(owner.profileFile, profileFile);
    EXPECT_TRUE(owner.hasPassword);

    struct Case { QString login, password; bool accepted; };
    // Login names are compared case-sensitively, an empty password or login is refused, and the
    // guest is refused even with its right password.
    for (const Case &c : {Case{u"Owner"_s, u"Secret 1"_s, true}, Case{u"Owner"_s, u"secret 1"_s, false},
                          Case{u"owner"_s, u"Secret 1"_s, false}, Case{u"Owner"_s, QString(), false},
                          Case{u"guest"_s, u"guestpw"_s, false}, Case{QString(), u"Secret 1"_s, false}}) {
        EXPECT_EQ(KeyfoldLogin::CheckLogin(owner, c.login, c.password), c.accepted)
            << c.login.toStdString() << " / " << c.password.toStdString();
    }
}

TEST_F(KeyfoldLoginTest, OwnerWithoutPasswordIsNeverLetIn)
{
    // An empty stored password gives hasPassword false, and no password, not even an empty one, is
    // accepted.
    writeProfile(u"Owner"_s, QString());
    const KeyfoldLogin::OwnerProfile owner = KeyfoldLogin::FindOwnerProfile(machine);
    EXPECT_FALSE(owner.hasPassword);
    EXPECT_FALSE(KeyfoldLogin::CheckLogin(owner, u"Owner"_s, QString()));
    EXPECT_FALSE(KeyfoldLogin::CheckLogin(owner, u"Owner"_s, u"anything"_s));
}

TEST_F(KeyfoldLoginTest, OlderScrambledOwnerPasswordIsAcceptedAndReplacedByItsHash)
{
    writeProfile(u"Owner"_s, PasswordCheck::ScrambleLegacy(u"old one"_s, PasswordCheck::DefaultLoginKeys));
    const KeyfoldLogin::OwnerProfile owner = KeyfoldLogin::FindOwnerProfile(machine);
    EXPECT_TRUE(KeyfoldLogin::CheckLogin(owner, u"Owner"_s, u"old one"_s));
    // A successful check of a legacy-scrambled password rewrites it in the profile as a hash; the
    // second check shows the same password still works against the hash.
    EXPECT_TRUE(PasswordCheck::IsHash(IniFile(profileFile).readString(u"Owner"_s, u"Password"_s)));
    EXPECT_TRUE(KeyfoldLogin::CheckLogin(owner, u"Owner"_s, u"old one"_s));
}

TEST(KeyfoldDataFileTest, DataFileLiesInTheProgramFolderNamedAfterTheOwner)
{
    // Each '/' in the alias becomes '_', and ".." becomes "__", so "../../etc/x" gives
    // ".._.._etc_x.dat", one file name inside ProgramDir.
    EXPECT_EQ(KeyfoldLogin::DataFilePath(u"Owner"_s), ProgramDir() + u"Owner.dat"_s);
    EXPECT_EQ(KeyfoldLogin::DataFilePath(u"../../etc/x"_s), ProgramDir() + u".._.._etc_x.dat"_s);
    EXPECT_EQ(KeyfoldLogin::DataFilePath(u".."_s), ProgramDir() + u"__.dat"_s);
}

} // namespace

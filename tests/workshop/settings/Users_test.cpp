// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/Users.h"

using namespace Qt::StringLiterals;
using namespace PasswordCheck;

namespace {
// QString copies of the section-name constants, for the IniFile calls below.
const QString OwnerSec = QString::fromUtf16(OwnerSection);
const QString FirstRunSec = QString::fromUtf16(FirstRunSection);
} // namespace

// Also shows that a stored hash is not hashed again, and that a legacy value is turned into a hash
// on the way out.
TEST(Password, KeepsTheWholePasswordAndHashesItOnce)
{
    TPassword p;
    EXPECT_TRUE(p.IsEmpty());
    const QString typed = u"1234567890123456789012345"_s;
    p.SetPlain(typed);
    EXPECT_FALSE(p.IsEmpty());
    EXPECT_TRUE(p.Matches(typed));
    // The password has 25 characters, and its first 20 alone do not match, so no part is cut off.
    EXPECT_FALSE(p.Matches(typed.left(20)));
    const Result<QString> stored = p.StoredValue();
    ASSERT_TRUE(stored.ok());
    EXPECT_TRUE(IsHash(stored.value()));
    EXPECT_EQ(p.StoredValue().value(), stored.value());   // not hashed again

    TPassword read;
    // SetStored takes the login keys because a stored value may be in the legacy scrambled form,
    // as the last case shows.
    read.SetStored(stored.value(), DefaultLoginKeys);
    EXPECT_TRUE(read.Matches(typed));
    EXPECT_FALSE(read.Matches(typed.left(20)));
    EXPECT_EQ(read.StoredValue().value(), stored.value());

    TPassword legacy;
    legacy.SetStored(ScrambleLegacy(u"old"_s, DefaultLoginKeys), DefaultLoginKeys);
    EXPECT_TRUE(legacy.Matches(u"old"_s));
    EXPECT_TRUE(IsHash(legacy.StoredValue().value()));
}

// ReadUser clears fields whose keys are missing: the earlier First_Name becomes empty.
// StoreSettings changes only for a number, so "abc" keeps false while "1" sets true. Asking for
// "X" finds the section written as "[x]".
TEST(User, ReadsMissingKeysAsEmptyAndKeepsStoreSettings)
{
    TUser u;
    u.First_Name = u"before"_s;
    u.StoreSettings = false;
    u.ReadUser(IniFile::fromText(u"[x]\nLast_Name=Смирнов\nStoreSettings=abc\n"_s), u"X"_s,
               DefaultLoginKeys);
    EXPECT_EQ(u.First_Name, QString());
    EXPECT_EQ(u.Last_Name, u"Смирнов"_s);
    EXPECT_FALSE(u.StoreSettings);
    EXPECT_TRUE(u.Password.IsEmpty());
    u.ReadUser(IniFile::fromText(u"[x]\nStoreSettings=1\nEmail=a@b.example\n"_s), u"x"_s,
               DefaultLoginKeys);
    EXPECT_TRUE(u.StoreSettings);
    EXPECT_EQ(u.Email, u"a@b.example"_s);
}

class ProfileTest : public SettingsTest
{
protected:
    QString profile() const { return initFile(u"profiles.ini"_s); }
};

// The first section written here is the one FirstRunSec names, as the later check shows. Reading
// with the first-run flag takes values from it instead of the user's own fontsize 20. First_Name
// still comes from the user's own section.
TEST_F(ProfileTest, FirstRunTakesTheDefaultSectionOnceAndErasesIt)
{
    TestSupport::writeAll(profile(),
                          "[6C1-3D4-ED8-746]\r\nfontsize=13\r\nIEWidth=640\r\nDoOnStart=3\r\n"
                          "UseXHTML=1\r\nMainWindowOpt=7\x7f\r\n"
                          "[someone]\r\nFirst_Name=Some\r\nfontsize=20\r\n");
    TCurrentUser user(profile(), u"someone"_s);
    user.ReadUserProfile(true, DefaultLoginKeys);
    EXPECT_EQ(user.First_Name, u"Some"_s);
    EXPECT_EQ(user.EditorOpt.fontsize, 13);
    EXPECT_EQ(user.IEWidth, 640);
    // The first-run section has no IEHeight, so the default 400 stays.
    EXPECT_EQ(user.IEHeight, 400);
    EXPECT_EQ(user.DoOnStart, 3);
    EXPECT_TRUE(user.SyntaxOpt.UseXHTML);
    // The stored value is 7 followed by a further byte. Only the leading number is taken.
    EXPECT_EQ(user.MainWindowOpt.ProjectBarLeft, 7);
    const IniFile after(profile());
    EXPECT_FALSE(after.sectionExists(FirstRunSec));
    EXPECT_TRUE(after.sectionExists(u"someone"_s));
    // Erasing the section rewrites the profile, and the rewritten file is private.
    EXPECT_TRUE(isPrivateFile(profile()));

    // A later start reads the user's own section.
    TCurrentUser again(profile(), u"someone"_s);
    again.ReadUserProfile(false, DefaultLoginKeys);
    EXPECT_EQ(again.EditorOpt.fontsize, 20);
    // The user's own section has no IEWidth, so the default 600 replaces the first-run value of
    // 640.
    EXPECT_EQ(again.IEWidth, 600);
}

// An Alias key inside a user's section is ignored, whether it is set, empty or absent. An empty
// constructor name falls back to the system user.
TEST_F(ProfileTest, StoredAliasDoesNotRenameTheUser)
{
    TestSupport::writeAll(profile(), "[guest]\r\nAlias=boss\r\nFirst_Name=G\r\n"
                                     "[visitor]\r\nAlias=\r\n");
    for (const QString &name : {u"guest"_s, u"visitor"_s, u"nobody"_s}) {
        TCurrentUser user(profile(), name);
        user.ReadUserProfile(false, DefaultLoginKeys);
        EXPECT_EQ(user.Alias, name);
    }
    TCurrentUser unnamed(profile(), QString());
    EXPECT_EQ(unnamed.Alias, SystemUserName());
    EXPECT_FALSE(SystemUserName().isEmpty());
}

TEST_F(ProfileTest, UnknownUserStartsWithDefaults)
{
    TCurrentUser user(profile(), u"newcomer"_s);
    user.ReadUserProfile(false, DefaultLoginKeys);
    EXPECT_TRUE(user.Password.IsEmpty());
    TEditorOpt unset;   // a profile without colours leaves even plain text's colours unset
    unset.Default.Background = unset.Default.Foreground = EditorColors::NoColor;
    EXPECT_EQ(user.EditorOpt, unset);
    EXPECT_EQ(user.MainWindowOpt, TMainWindowOpt());
    EXPECT_EQ(user.DoOnStart, 1);
    // A user without a section leaves the profile unwritten; it is not even created.
    EXPECT_FALSE(QFile::exists(profile()));   // reading writes nothing
}

// Reads a profile in the earlier platform's format, then writes it back. Owner and user keep their
// values, passwords become hashes, and the registry gets the location, flags and login keys.
TEST_F(ProfileTest, WindowsProfileIsReadAndWrittenBackWithHashes)
{
    installData(u"profile-windows.ini"_s, u"profiles.ini"_s);
    Registry machine(RegistryRoot::LocalMachine);
    ASSERT_TRUE(machine.openKey(QString::fromUtf16(UserdataKey), true));
    ASSERT_TRUE(machine.writeBool(u"Secure"_s, true).ok());
    machine.closeKey();

    TAppOnwer owner;
    owner.ReadOwner(machine);
    EXPECT_FALSE(owner.FirstRun);
    EXPECT_TRUE(owner.Secure);
    EXPECT_EQ(owner.inifile, profile());
    EXPECT_EQ(owner.Alias, u"ivan"_s);
    EXPECT_EQ(owner.First_Name, u"Иван"_s);
    EXPECT_EQ(owner.Org, u"ООО «Ромашка»"_s);
    EXPECT_EQ(owner.Addr, u"Москва, ул. Ленина, 1"_s);
    EXPECT_TRUE(owner.Password.Matches(u"Пароль-Админа"_s));

    TCurrentUser user(owner.inifile, u"ivan"_s);
    user.ReadUserProfile(false, owner.LoginKeys);
    EXPECT_EQ(user.EditorOpt.fontname, u"Lucida Console"_s);
    EXPECT_EQ(user.EditorOpt.fontsize, 12);
    EXPECT_EQ(user.EditorOpt.RightEdge, 80);
    EXPECT_TRUE(user.EditorOpt.BreakLine);
    EXPECT_FALSE(user.EditorOpt.AdvHL);
    EXPECT_EQ(user.EditorOpt.Languages[TEditorOpt::HTML].Elements[0].Foreground, 32768);
    EXPECT_TRUE(user.EditorOpt.Languages[TEditorOpt::HTML].Elements[0].Italic);
    EXPECT_TRUE(user.EditorOpt.Languages[TEditorOpt::CSS].Elements[2].Bold);
    EXPECT_EQ(user.EditorOpt.Default.Background, 16777215);
    EXPECT_EQ(user.SyntaxOpt.InsCharset, u"KOI8-R"_s);
    EXPECT_EQ(user.SyntaxOpt.LangName, u"Русский"_s);
    EXPECT_EQ(user.MainWindowOpt.ProjectBarLeft, 150);
    EXPECT_EQ(user.MainWindowOpt.BrowseBarTop, 29);   // stored "x"
    EXPECT_FALSE(user.MainWindowOpt.ShowBrowseTools);
    EXPECT_EQ(user.MainWindowOpt.NavigatorWidth, 200);
    EXPECT_EQ(user.IEWidth, 800);
    EXPECT_EQ(user.DoOnStart, 4);

    // Writing back also stores the Host flag and the three login-key numbers, which were not set
    // before.
    ASSERT_TRUE(owner.WriteOwner(machine).ok());
    ASSERT_TRUE(user.WriteUserProfile().ok());
    ASSERT_TRUE(machine.openKeyReadOnly(QString::fromUtf16(UserdataKey)));
    EXPECT_EQ(machine.readString(u"inifile"_s), profile());
    EXPECT_EQ(machine.readInteger(u"Secure"_s), 1);
    EXPECT_EQ(machine.readInteger(u"Host"_s), 1);
    EXPECT_EQ(machine.readInteger(u"ScrambleStart"_s), DefaultLoginKeys.StartKey);
    EXPECT_EQ(machine.readInteger(u"ScrambleMult"_s), DefaultLoginKeys.Multiplier);
    EXPECT_EQ(machine.readInteger(u"ScrambleAdd"_s), DefaultLoginKeys.Addend);
    machine.closeKey();

    const QByteArray written = TestSupport::readAll(profile());
    EXPECT_TRUE(written.contains("First_Name=\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\r\n"));   // UTF-8 now
    const IniFile back(profile());
    for (const QString &section : {OwnerSec, u"ivan"_s})
        EXPECT_TRUE(IsHash(back.readString(section, u"Password"_s))) << section.toStdString();
    // A user nobody read keeps his value until he logs in or is written.
    EXPECT_FALSE(IsHash(back.readString(u"masha"_s, u"Password"_s)));
    EXPECT_TRUE(isPrivateFile(profile()));
    EXPECT_TRUE(isPrivateFile(Registry::hiveFile(RegistryRoot::LocalMachine)));

    const LoginCheck check(profile(), true);
    EXPECT_TRUE(check.Verify(u"ivan"_s, u"Пароль-Админа"_s));
    EXPECT_TRUE(check.Verify(u"masha"_s, u"secret Word"_s));
    // A successful check rewrites the matching user's legacy value as a hash.
    EXPECT_TRUE(IsHash(IniFile(profile()).readString(u"masha"_s, u"Password"_s)));

    // Reading the rewritten file gives the same options, so the write-back loses nothing the
    // reader keeps.
    TCurrentUser reread(profile(), u"ivan"_s);
    reread.ReadUserProfile(false, owner.LoginKeys);
    EXPECT_EQ(reread.EditorOpt, user.EditorOpt);
    EXPECT_EQ(reread.SyntaxOpt, user.SyntaxOpt);
    EXPECT_EQ(reread.MainWindowOpt, user.MainWindowOpt);
}

TEST_F(ProfileTest, OwnerLocationFollowsTheExistenceRule)
{
    Registry machine(RegistryRoot::LocalMachine);
    const QString custom = TestSupport::freshDir(u"custom"_s) + u"team.ini"_s;
    ASSERT_TRUE(machine.openKey(QString::fromUtf16(UserdataKey), true));
    // The named file does not exist yet. The first read must therefore fall back to the default
    // profile.
    ASSERT_TRUE(machine.writeString(u"inifile"_s, custom).ok());
    ASSERT_TRUE(machine.writeBool(u"AllProfiles"_s, true).ok());
    ASSERT_TRUE(machine.writeString(u"Host"_s, u"no"_s).ok());   // wrong type: default
    machine.closeKey();

    TAppOnwer missing;
    missing.ReadOwner(machine);
    EXPECT_EQ(missing.inifile, profile());
    EXPECT_TRUE(missing.AllProfiles);
    // Host was stored as a string, the wrong type, so it reads as the default true. Secure was
    // never stored and reads false.
    EXPECT_TRUE(missing.Host);
    EXPECT_FALSE(missing.Secure);

    // Once the file exists, it becomes the profile, and its section supplies the owner's Alias.
    TestSupport::writeAll(custom, "[6C1-3D4-ED8-745]\r\nAlias=chief\r\n");
    TAppOnwer present;
    present.ReadOwner(machine);
    EXPECT_EQ(present.inifile, custom);
    EXPECT_EQ(present.Alias, u"chief"_s);
}

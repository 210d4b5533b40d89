// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "workshop/settings/Associations.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/Startup.h"
#include "workshop/settings/Users.h"

using namespace Qt::StringLiterals;
using namespace PasswordCheck;

namespace {

// Answers the log-in with queued name and password and checks them as the dialog does.
class ScriptedLogin : public LoginPrompt
{
public:
    // When set, the first string is the name typed and the second the password. Both go to the
    // check unchanged.
    std::optional<std::pair<QString, QString>> answer;   // nothing: "Exit"
    // Gets one entry per LogIn call, even when the answer is refused. An empty list therefore
    // proves the prompt was never shown.
    QStringList suggested;

    // Records the suggestion, then returns the typed name, not the suggested one, but only if the
    // check accepts the pair. For example, the answer {"BOSS", "b0ss"} passes Verify and comes
    // back as "BOSS", in the case it was typed.
    std::optional<QString> LogIn(const LoginCheck &check, const QString &suggestedLogin) override
    {
        suggested << suggestedLogin;
        // Short-circuit: Verify runs only when an answer was queued, so an unset answer behaves
        // like Exit without touching the profile.
        if (!answer || !check.Verify(answer->first, answer->second))
            return std::nullopt;
        return answer->first;
    }
};

} // namespace

class StartupTest : public SettingsTest
{
protected:
    // Builds the stored state every test starts from: a one-line file-type table and a profile.
    // The profile holds an owner section naming "boss", boss with a hashed password and fontsize
    // 16, "ann" with a legacy scrambled password, and a first-run section with fontsize 11.
    void SetUp() override
    {
        SettingsTest::SetUp();
        m_machine.emplace(RegistryRoot::LocalMachine);
        // A single file-type entry, so the first-run test can expect exactly one type after
        // start-up.
        TestSupport::writeAll(initFile(u"ft.ini"_s), "HTML;htm+1+0+1+text/html\r\n");
        IniFile ini;
        ini.writeString(QString::fromUtf16(OwnerSection), u"Alias"_s, u"boss"_s);
        ini.writeString(u"boss"_s, u"Password"_s, HashPassword(u"b0ss"_s).value());
        ini.writeInteger(u"boss"_s, u"fontsize"_s, 16);
        // Stored in the legacy scrambled form, so one row can show that a user with an older
        // password still gets in.
        ini.writeString(u"ann"_s, u"Password"_s, ScrambleLegacy(u"ann-pw"_s, DefaultLoginKeys));
        // 11 differs from boss's 16 and from the default 10, so the font size a test sees tells
        // which section was read.
        ini.writeInteger(QString::fromUtf16(FirstRunSection), u"fontsize"_s, 11);
        ASSERT_TRUE(ini.saveAs(initFile(u"profiles.ini"_s)).ok());
    }

    // Writes only the Secure value under UserdataKey. Without this key the owner reads as a first
    // run, as the first test shows.
    static void makeInstalled(Registry &machine, bool secure)
    {
        ASSERT_TRUE(machine.openKey(QString::fromUtf16(UserdataKey), true));
        ASSERT_TRUE(machine.writeBool(u"Secure"_s, secure).ok());
        machine.closeKey();
    }

    std::optional<Registry> m_machine;   // made after SetUp has chosen the folders
    TAppOnwer m_owner;
    TCurrentUser m_user;
    ScriptedLogin m_login;
};

// No install key exists here, so the start is a first run. It shows no prompt, takes the system
// user as both owner and current user, and reads the first-run section.
TEST_F(StartupTest, FirstRunNeedsNoLogInAndMakesTheUserAdministrator)
{
    ASSERT_TRUE(OpenUserSession(m_owner, m_user, *m_machine, m_login));
    EXPECT_TRUE(m_owner.FirstRun);
    EXPECT_TRUE(m_login.suggested.isEmpty());
    EXPECT_EQ(m_owner.Alias, SystemUserName());
    EXPECT_EQ(m_user.Alias, SystemUserName());
    EXPECT_TRUE(m_user.IsAdmin);
    EXPECT_EQ(m_user.EditorOpt.fontsize, 11);
    // The first-run section is consumed. It is removed from the profile once its values have been
    // taken.
    EXPECT_FALSE(IniFile(initFile(u"profiles.ini"_s)).sectionExists(QString::fromUtf16(FirstRunSection)));
    EXPECT_EQ(m_owner.FileTypes.Types.size(), 1);
    // Project files are associated with the workshop from the first start on.
    EXPECT_TRUE(QFile::exists(Associations::DesktopFile()));

    // Closing with the owner's settings stored ends the first run.
    ASSERT_TRUE(CloseUserSession(m_owner, m_user, *m_machine).ok());
    // A fresh owner read from the registry shows what CloseUserSession stored, independent of the
    // objects used above.
    TAppOnwer later;
    later.ReadOwner(*m_machine);
    EXPECT_FALSE(later.FirstRun);
    EXPECT_EQ(later.Alias, SystemUserName());
}

TEST_F(StartupTest, SecuredStartDecisions)
{
    struct Case
    {
        const char *name;
        std::optional<std::pair<QString, QString>> answer;
        bool proceeds;
        QString user;
        bool admin;
    };
    // Each row gives the answer, whether the start proceeds, and the expected user and admin flag.
    // "BOSS" passes the check, but only the exact owner alias makes an administrator. A wrong
    // password, the unknown "eve" or Exit each stop the start.
    const Case cases[] = {
        {"owner logs in", std::pair{u"boss"_s, u"b0ss"_s}, true, u"boss"_s, true},
        {"owner's name in other case is no administrator", std::pair{u"BOSS"_s, u"b0ss"_s}, true,
         u"BOSS"_s, false},
        {"user with an older password", std::pair{u"ann"_s, u"ann-pw"_s}, true, u"ann"_s, false},
        {"wrong password ends", std::pair{u"boss"_s, u"B0SS"_s}, false, {}, false},
        {"unknown name ends", std::pair{u"eve"_s, u""_s}, false, {}, false},
        {"exit ends", std::nullopt, false, {}, false},
    };
    // Secure is set once for every row. Each row then uses new owner, user and prompt objects, so
    // no row sees another's result.
    makeInstalled(*m_machine, true);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TAppOnwer owner;
        TCurrentUser user;
        ScriptedLogin login;
        login.answer = c.answer;
        EXPECT_EQ(OpenUserSession(owner, user, *m_machine, login), c.proceeds);
        // The owner's alias is suggested exactly once per start, including when the answer is Exit
        // or is refused.
        EXPECT_EQ(login.suggested, QStringList{u"boss"_s});
        if (c.proceeds) {
            EXPECT_EQ(user.Alias, c.user);
            EXPECT_EQ(user.IsAdmin, c.admin);
        }
    }
}

TEST_F(StartupTest, UnsecuredStartUsesTheSystemUser)
{
    // Installed but not secured: the start is not a first run and no prompt is shown.
    makeInstalled(*m_machine, false);
    ASSERT_TRUE(OpenUserSession(m_owner, m_user, *m_machine, m_login));
    EXPECT_FALSE(m_owner.FirstRun);
    EXPECT_TRUE(m_login.suggested.isEmpty());
    EXPECT_EQ(m_user.Alias, SystemUserName());
    // Administrator rights depend only on whether the system user's name equals the owner alias
    // stored in SetUp.
    EXPECT_EQ(m_user.IsAdmin, SystemUserName() == u"boss"_s);
    EXPECT_EQ(m_user.EditorOpt.fontsize, 10);   // no section of his own yet
    // The first-run section stays, because only a first run consumes it.
    EXPECT_TRUE(IniFile(initFile(u"profiles.ini"_s)).sectionExists(QString::fromUtf16(FirstRunSection)));
}

TEST_F(StartupTest, CloseHonoursTheStoreSwitches)
{
    struct Case
    {
        bool ownerStores;
        bool allProfiles;
        bool userStores;
        bool ownerWritten;
        bool userWritten;
    };
    // Columns are owner StoreSettings, AllProfiles, user StoreSettings, then the expected owner
    // and user writes. The owner is written exactly when the owner stores. The user is written
    // only when the user stores and AllProfiles is off. For example, {true, true, true} writes the
    // owner but not the user.
    const Case cases[] = {
        {true, false, true, true, true},
        {true, true, true, true, false},    // "Indivisible setup": the user's changes are lost
        {false, false, true, false, true},
        {true, false, false, true, false},
        {false, true, false, false, false},
    };
    for (const Case &c : cases) {
        // Runs SetUp again, so each row starts from freshly written folders, profile and registry.
        SetUp();   // fresh folders and profile for every row
        SCOPED_TRACE(testing::Message() << c.ownerStores << c.allProfiles << c.userStores);
        Registry machine(RegistryRoot::LocalMachine);
        makeInstalled(machine, false);
        TAppOnwer owner;
        owner.ReadOwner(machine);
        owner.StoreSettings = c.ownerStores;
        owner.AllProfiles = c.allProfiles;
        // The profile starts without this value, so finding it after close proves the owner
        // section was written.
        owner.Org = u"Weboria Lab"_s;
        // Reads boss's section, where fontsize is 16. Setting 18 below makes a stored 18 proof
        // that the user was written.
        TCurrentUser user(owner.inifile, u"boss"_s);
        user.ReadUserProfile(false, owner.LoginKeys);
        user.StoreSettings = c.userStores;
        user.EditorOpt.fontsize = 18;
        ASSERT_TRUE(CloseUserSession(owner, user, machine).ok());

        const IniFile profile(initFile(u"profiles.ini"_s));
        EXPECT_EQ(profile.readString(QString::fromUtf16(OwnerSection), u"Org"_s) == u"Weboria Lab"_s,
                  c.ownerWritten);
        Registry check(RegistryRoot::LocalMachine);
        ASSERT_TRUE(check.openKeyReadOnly(QString::fromUtf16(UserdataKey)));
        // makeInstalled writes only Secure, so AllProfiles can appear only if the owner was
        // written to the registry.
        EXPECT_EQ(check.valueExists(u"AllProfiles"_s), c.ownerWritten);
        EXPECT_EQ(profile.readInteger(u"boss"_s, u"fontsize"_s) == 18, c.userWritten);
    }
}

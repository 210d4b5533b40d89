// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/preferences/PrefFixture.h"

#include "platform/IniFile.h"
#include "workshop/preferences/PrefApply.h"
#include "workshop/preferences/PrefRules.h"
#include "workshop/preferences/UserAccounts.h"
#include "workshop/settings/PasswordCheck.h"

using namespace Qt::StringLiterals;

namespace {

// Reads the profile file on disk and verifies a login and password, so the tests can check what
// was really stored.
bool canLogIn(const QString &profile, const QString &login, const QString &password)
{
    return PasswordCheck::LoginCheck(profile, true).Verify(login, password);
}

} // namespace

// --- Who may change what --------------------------------------------------------------------

TEST_F(PrefTest, NonAdministratorCannotWriteOwnerDataTableOrSwitches)
{
    // The fixture's user is not the administrator: she sees no owner data, and whatever owner,
    // file-type and profile-file values her pages carry are dropped by ApplyPages. Apply still
    // succeeds and takes her own syntax settings.
    const TAppOnwer before = settings->Owner;
    PrefPages pages = Preferences::FillPages(*settings);
    EXPECT_TRUE(pages.owner.alias.isEmpty()) << "the owner's data never reach a user's pages";
    EXPECT_TRUE(pages.owner.personal.First_Name.isEmpty());
    // Whatever the pages hold, as if a window had let them through.
    pages.owner.alias = u"alice"_s;
    pages.owner.personal.First_Name = u"Mallory"_s;
    pages.owner.secure = true;
    pages.owner.allProfiles = true;
    pages.owner.host = false;
    pages.owner.configFile = profileFile();
    pages.onClose.storeAdministrative = false;
    pages.fileTypes.Types.append(TFileType{u"Evil"_s, {TFileExtOpt{u"exe"_s, true, true, true, {}}}});
    pages.fileTypes.AssocChanged = true;
    pages.userProfileFile = u"/tmp/elsewhere.ini"_s;
    pages.syntax.LangName = u"French"_s;   // her own settings still go through

    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    const TAppOnwer &owner = settings->Owner;
    EXPECT_EQ(owner.Alias, before.Alias);
    EXPECT_EQ(owner.First_Name, before.First_Name);
    EXPECT_EQ(owner.Secure, before.Secure);
    EXPECT_EQ(owner.AllProfiles, before.AllProfiles);
    EXPECT_EQ(owner.Host, before.Host);
    EXPECT_EQ(owner.StoreSettings, before.StoreSettings);
    EXPECT_EQ(owner.FileTypes, before.FileTypes);
    EXPECT_EQ(settings->CurrentUser.ProfileFile, profileFile());
    EXPECT_FALSE(settings->CurrentUser.IsAdmin);
    EXPECT_EQ(settings->CurrentUser.SyntaxOpt.LangName, u"French"_s);
}

// After logging in as the administrator, the pages are filled with the owner's data. The owner
// switches and the file-type table are all written back.
TEST_F(PrefTest, AdministratorWritesOwnerDataTableAndSwitches)
{
    logIn(u"boss"_s);
    PrefPages pages = Preferences::FillPages(*settings);
    EXPECT_EQ(pages.owner.alias, u"boss"_s);
    EXPECT_EQ(pages.owner.personal.First_Name, u"Olga"_s);
    pages.owner.personal.Email = u"olga@example.org"_s;
    pages.owner.allProfiles = true;
    pages.owner.host = false;
    pages.onClose.storeAdministrative = false;
    const qsizetype types = pages.fileTypes.Types.size() + 1;
    // The second extension is default-constructed and has no name, which is why only one extension
    // is stored below.
    pages.fileTypes.Types.append(TFileType{u"Notes"_s, {TFileExtOpt{u"note"_s, true, false, false, {}},
                                                        TFileExtOpt{}}});
    pages.fileTypes.AssocChanged = true;

    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    const TAppOnwer &owner = settings->Owner;
    EXPECT_EQ(owner.Email, u"olga@example.org"_s);
    EXPECT_TRUE(owner.AllProfiles);
    EXPECT_FALSE(owner.Host);
    EXPECT_FALSE(owner.StoreSettings);
    ASSERT_EQ(owner.FileTypes.Types.size(), types);
    // The extension added and never named is dropped.
    EXPECT_EQ(owner.FileTypes.Types.last().Exts.size(), 1);
    EXPECT_TRUE(owner.FileTypes.AssocChanged);
}

// The path is given in quotes. A missing file leaves Owner.inifile on the current profile file and
// shows one message. An existing file is taken, and the stored path has no quotes.
TEST_F(PrefTest, ProfileFileIsTakenOnlyWhenItExists)
{
    logIn(u"boss"_s);
    PrefPages pages = Preferences::FillPages(*settings);
    pages.owner.configFile = u"\""_s + m_program + u"missing.ini\""_s;
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_EQ(settings->Owner.inifile, profileFile());
    ASSERT_EQ(asker.shown.size(), 1) << "the user hears why his file was not taken";

    const QString other = m_program + u"other.ini"_s;
    TestSupport::writeAll(other, "[x]\r\n");
    pages.owner.configFile = u"\""_s + other + u"\""_s;
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_EQ(settings->Owner.inifile, other);
}

// --- Rules of the pages ---------------------------------------------------------------------

TEST_F(PrefTest, XhtmlForcesLowerCaseTags)
{
    PrefPages pages = Preferences::FillPages(*settings);
    pages.syntax.UseXHTML = true;
    pages.syntax.Lowercase = false;
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_TRUE(settings->CurrentUser.SyntaxOpt.UseXHTML);
    EXPECT_TRUE(settings->CurrentUser.SyntaxOpt.Lowercase);

    pages.syntax.UseXHTML = false;
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_FALSE(settings->CurrentUser.SyntaxOpt.Lowercase) << "without XHTML the choice is free";
}

// The first four fields are what the editor page holds; the last three are what ApplyEditorPage
// must store.
struct EdgeCase
{
    bool on;
    int column;
    bool breakLine;
    bool wrap;
    int storedEdge;
    bool storedBreak;
    bool storedWrap;
};

class RightEdgeTest : public ::testing::TestWithParam<EdgeCase>
{
};

TEST_P(RightEdgeTest, EditorPageStoresEdgeAndWrapping)
{
    const EdgeCase &c = GetParam();
    TEditorOpt editor;
    // The starting values, edge 64 and both flags on, differ from every expected result, so each
    // result shows a value that was really written.
    editor.RightEdge = 64;
    editor.BreakLine = editor.WrapOnLoad = true;
    EditorPageValues values = PrefRules::EditorPageOf(editor);
    values.rightEdgeOn = c.on;
    values.rightEdge = c.column;
    values.breakLine = c.breakLine;
    values.wrapOnLoad = c.wrap;
    PrefRules::ApplyEditorPage(editor, values);
    EXPECT_EQ(editor.RightEdge, c.storedEdge);
    EXPECT_EQ(editor.BreakLine, c.storedBreak);
    EXPECT_EQ(editor.WrapOnLoad, c.storedWrap);
}

// Tracing the cases: with the edge off, the edge is stored as 0 and both flags become false
// whatever the page says. Column 500 is clamped down to 199, and column 0 is raised to 1. With the
// edge on, the two flags are stored as given.
INSTANTIATE_TEST_SUITE_P(Cases, RightEdgeTest,
                         ::testing::Values(EdgeCase{true, 120, true, true, 120, true, true},
                                           EdgeCase{true, 80, false, false, 80, false, false},
                                           EdgeCase{false, 120, true, true, 0, false, false},
                                           EdgeCase{true, 500, true, false, 199, true, false},
                                           EdgeCase{true, 0, false, false, 1, false, false}));

// A default editor has the edge off, yet the page offers DefaultRightEdge as its column. Font size
// 40 is clamped to MaxFontSize, style 3 turns on both Bold and Italic, and a colour set directly
// in a language table survives the apply.
TEST(PrefRulesTest, EditorPageRoundTripsLookAndKeepsColourTables)
{
    TEditorOpt editor;
    editor.Languages[TEditorOpt::CSS].Elements[2].Foreground = 0x0000FF;
    EditorPageValues values = PrefRules::EditorPageOf(editor);
    EXPECT_FALSE(values.rightEdgeOn);
    EXPECT_EQ(values.rightEdge, PrefRules::DefaultRightEdge) << "the spin starts at a useful column";
    values.fontName = u"DejaVu Sans Mono"_s;
    values.fontSize = 40;
    values.fontStyle = 3;
    values.charset = 238;
    values.background = 0x102030;
    PrefRules::ApplyEditorPage(editor, values);
    EXPECT_EQ(editor.fontname, u"DejaVu Sans Mono"_s);
    EXPECT_EQ(editor.fontsize, PrefRules::MaxFontSize);
    EXPECT_TRUE(editor.Default.Bold);
    EXPECT_TRUE(editor.Default.Italic);
    EXPECT_EQ(editor.fontcharset, 238);
    EXPECT_EQ(editor.Default.Background, 0x102030);
    EXPECT_EQ(editor.Languages[TEditorOpt::CSS].Elements[2].Foreground, 0x0000FF);
}

TEST(PrefRulesTest, BufferSizesByPosition)
{
    // Indexes 0 to 3 give 4096, 8192, 16384 and 32768, doubling each time. Index 7, past the
    // listed ones, gives 8192.
    const std::pair<int, int> cases[] = {{0, 4096}, {1, 8192}, {2, 16384}, {3, 32768}, {7, 8192}};
    for (const auto &[index, size] : cases)
        EXPECT_EQ(PrefRules::BufferSizeAt(index), size) << index;
    // A size read from the settings that is not listed (4500 is valid there) shows the
    // nearest smaller one.
    EXPECT_EQ(PrefRules::BufferSizeIndex(4500), 0);
    EXPECT_EQ(PrefRules::BufferSizeIndex(16384), 2);
}

TEST_F(PrefTest, SystemPagesGoIntoSysUser)
{
    PrefPages pages = Preferences::FillPages(*settings);
    // The buffer index 3 is stored as 32768, through the same table as BufferSizeAt. The six
    // application paths are stored in the order given.
    pages.system = {true, 3, false, 6};
    pages.applications = {u"/usr/bin/firefox"_s, true, u"c1"_s, u"c2"_s, u"g1"_s, u"g2"_s,
                          u"u1"_s, u"u2"_s};
    Preferences::ApplySystemPages(pages, settings->SysUser);
    const TSysUser &sys = settings->SysUser;
    EXPECT_TRUE(sys.FastWeb);
    EXPECT_EQ(sys.BufSz, 32768);
    EXPECT_FALSE(sys.Backups);
    EXPECT_EQ(sys.FtpConnections, 6);
    EXPECT_EQ(sys.NCPath, u"/usr/bin/firefox"_s);
    EXPECT_TRUE(sys.IEint);
    EXPECT_EQ(QStringList({sys.OB1Path, sys.OB2Path, sys.GE1Path, sys.GE2Path, sys.Util1Path,
                           sys.Util2Path}),
              QStringList({u"c1"_s, u"c2"_s, u"g1"_s, u"g2"_s, u"u1"_s, u"u2"_s}));
}

// The language is the user's choice for every program; a change is said once, a re-apply of
// the same choice says nothing.
TEST_F(PrefTest, LanguageChoiceIsStoredForEveryProgram)
{
    // The fixture starts with the System choice. The first apply stores Russian and shows one
    // message, and FillPages reads Russian back. Applying the same choice again adds no message.
    PrefPages pages = Preferences::FillPages(*settings);
    EXPECT_EQ(pages.language, UiLanguageChoice::System);
    pages.language = UiLanguageChoice::Russian;
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_EQ(ReadUiLanguageChoice(), UiLanguageChoice::Russian);
    EXPECT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(Preferences::FillPages(*settings).language, UiLanguageChoice::Russian);
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_EQ(asker.shown.size(), 1);
}

// --- Passwords and names --------------------------------------------------------------------

TEST_F(PrefTest, NewPasswordIsStoredAsHashAndTheNextLogInAcceptsIt)
{
    // The password is longer than 20 characters. Its first 20 characters alone must fail to log
    // in, so the whole password went into the hash. The hash must not contain the plain text, and
    // the profile file must be private.
    const QString password = u"correct horse battery staple"_s;   // longer than 20
    PrefPages pages = Preferences::FillPages(*settings);
    EXPECT_TRUE(pages.user.password.isEmpty()) << "password fields start empty";
    pages.user.password = {password, password};
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));

    const QString stored = IniFile(profileFile()).readString(u"alice"_s, u"Password"_s);
    EXPECT_TRUE(PasswordCheck::IsHash(stored)) << stored.toStdString();
    EXPECT_FALSE(stored.contains(password));
    EXPECT_TRUE(canLogIn(profileFile(), u"alice"_s, password));
    EXPECT_FALSE(canLogIn(profileFile(), u"alice"_s, password.left(20))) << "stored whole";
    EXPECT_TRUE(isPrivateFile(profileFile()));

    // Empty fields on a later Apply keep the password.
    pages = Preferences::FillPages(*settings);
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_TRUE(canLogIn(profileFile(), u"alice"_s, password));
}

// The two fields differ, so ApplyPages fails with an error text and takes nothing else either: the
// syntax language keeps the fixture's Russian, and no password is written.
TEST_F(PrefTest, PasswordTypedDifferentlyTwiceChangesNothing)
{
    PrefPages pages = Preferences::FillPages(*settings);
    pages.user.password = {u"secret1"_s, u"secret2"_s};
    pages.syntax.LangName = u"German"_s;
    const Status applied = Preferences::ApplyPages(pages, *settings, asker);
    ASSERT_FALSE(applied);
    EXPECT_FALSE(applied.error().isEmpty());
    EXPECT_EQ(settings->CurrentUser.SyntaxOpt.LangName, u"Russian"_s) << "nothing was taken";
    EXPECT_TRUE(IniFile(profileFile()).readString(u"alice"_s, u"Password"_s).isEmpty());
}

struct RenameCase
{
    const char *alias;
    bool allowed;
};

class RenameTest : public PrefTest, public ::testing::WithParamInterface<RenameCase>
{
};

// On refusal the current user keeps the fixture's name, alice.
TEST_P(RenameTest, UserCannotTakeAnotherUsersOrTheOwnersName)
{
    const QString alias = QString::fromUtf8(GetParam().alias);
    PrefPages pages = Preferences::FillPages(*settings);
    pages.user.alias = alias;
    const Status applied = Preferences::ApplyPages(pages, *settings, asker);
    EXPECT_EQ(bool(applied), GetParam().allowed) << applied.error().toStdString();
    EXPECT_EQ(settings->CurrentUser.Alias, GetParam().allowed ? alias : u"alice"_s);
}

// bob and BOB are both refused, so a clash with an existing name ignores case, and the owner's
// name boss is refused. The two dashed names, an empty name and a name with brackets are refused
// as well. Alice is allowed: it differs only in case from the user's own name.
INSTANTIATE_TEST_SUITE_P(Names, RenameTest,
                         ::testing::Values(RenameCase{"bob", false}, RenameCase{"BOB", false},
                                           RenameCase{"boss", false},
                                           RenameCase{"6C1-3D4-ED8-745", false},
                                           RenameCase{"6c1-3d4-ed8-746", false},
                                           RenameCase{"", false}, RenameCase{"al[ice]", false},
                                           RenameCase{"Alice", true}, RenameCase{"carol", true}));

// The user's section is renamed with all its keys. After that, the new password works only with
// the new name.
TEST_F(PrefTest, RenamedUserLogsInWithNewNameOnly)
{
    PrefPages pages = Preferences::FillPages(*settings);
    pages.user.alias = u"carol"_s;
    pages.user.password = {u"pw-carol"_s, u"pw-carol"_s};
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    const IniFile profile(profileFile());
    EXPECT_FALSE(profile.sectionExists(u"alice"_s));
    EXPECT_EQ(profile.readString(u"carol"_s, u"First_Name"_s), u"Alice"_s) << "keys move along";
    EXPECT_TRUE(canLogIn(profileFile(), u"carol"_s, u"pw-carol"_s));
    EXPECT_FALSE(canLogIn(profileFile(), u"alice"_s, u"pw-carol"_s));
}

// When the administrator renames himself, Owner.Alias follows, and the profile gets a section
// under the new name.
TEST_F(PrefTest, AdministratorWhoRenamesHimselfStaysAdministrator)
{
    logIn(u"boss"_s);
    PrefPages pages = Preferences::FillPages(*settings);
    pages.user.alias = u"chief"_s;
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_EQ(settings->Owner.Alias, u"chief"_s);
    EXPECT_TRUE(IniFile(profileFile()).sectionExists(u"chief"_s));
}

// Turning passwords on fails while the administrator has no password of his own, and Secure stays
// off. The same pages with a matching password pair succeed, and the new password works for
// logging in.
TEST_F(PrefTest, PasswordsCannotBeTurnedOnWithoutOwnPassword)
{
    logIn(u"boss"_s);
    PrefPages pages = Preferences::FillPages(*settings);
    pages.owner.secure = true;
    EXPECT_FALSE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_FALSE(settings->Owner.Secure);

    pages.user.password = {u"bosspw"_s, u"bosspw"_s};
    ASSERT_TRUE(Preferences::ApplyPages(pages, *settings, asker));
    EXPECT_TRUE(settings->Owner.Secure);
    EXPECT_TRUE(canLogIn(profileFile(), u"boss"_s, u"bosspw"_s));
}

TEST_F(PrefTest, OnlyTheAdministratorCreatesUsers)
{
    const PasswordPair pair{u"dave-pw"_s, u"dave-pw"_s};
    // The first argument says whether the caller is the administrator; with false nothing is
    // created.
    EXPECT_FALSE(UserAccounts::CreateUser(false, profileFile(), u"boss"_s, u"dave"_s, pair));
    EXPECT_FALSE(IniFile(profileFile()).sectionExists(u"dave"_s));

    ASSERT_TRUE(UserAccounts::CreateUser(true, profileFile(), u"boss"_s, u"dave"_s, pair));
    EXPECT_TRUE(canLogIn(profileFile(), u"dave"_s, u"dave-pw"_s));
    EXPECT_FALSE(canLogIn(profileFile(), u"dave"_s, u"wrong"_s));

    // Dave and Boss clash with existing names despite the different case. A mismatched pair or an
    // empty pair is refused, so erin is never created.
    EXPECT_FALSE(UserAccounts::CreateUser(true, profileFile(), u"boss"_s, u"Dave"_s, pair))
        << "a name that exists";
    EXPECT_FALSE(UserAccounts::CreateUser(true, profileFile(), u"boss"_s, u"Boss"_s, pair));
    EXPECT_FALSE(UserAccounts::CreateUser(true, profileFile(), u"boss"_s, u"erin"_s,
                                          PasswordPair{u"a"_s, u"b"_s}));
    EXPECT_FALSE(UserAccounts::CreateUser(true, profileFile(), u"boss"_s, u"erin"_s, PasswordPair{}))
        << "a new user needs a password";
    EXPECT_FALSE(IniFile(profileFile()).sectionExists(u"erin"_s));
}

// --- The "Config file" question -------------------------------------------------------------

struct ConfigCase
{
    // chosen is the path picked on the page and answer is the queued reply. asked says whether a
    // question is expected, field is the expected return value, and profile is the expected
    // profile path afterwards.
    const char *chosen;
    AskAnswer answer;
    bool asked;
    const char *field;
    const char *profile;
};

class ConfigFileTest : public ::testing::TestWithParam<ConfigCase>
{
};

TEST_P(ConfigFileTest, ChoiceAndQuestion)
{
    const ConfigCase &c = GetParam();
    ScriptedAsker asker;
    asker.queueAnswer(c.answer);
    // profile is passed by reference, and ConfigFileChosen may replace it.
    QString profile = u"/p/Profiles.ini"_s;
    EXPECT_EQ(PrefRules::ConfigFileChosen(QString::fromUtf8(c.chosen), profile, asker),
              QString::fromUtf8(c.field));
    EXPECT_EQ(profile, QString::fromUtf8(c.profile));
    EXPECT_EQ(asker.shown.size(), c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_EQ(asker.shown[0].text, u"Save the current settings to the chosen file?"_s);
        EXPECT_EQ(asker.shown[0].buttons, AskButtons::YesNoCancel);
    }
}

// Yes switches both the returned field and the profile to the new file. No takes the new file for
// the field but keeps the profile. Cancel keeps both on the old file. A quoted path that differs
// from the profile only in case asks nothing: its quotes are stripped for the field and the
// profile stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConfigFileTest,
    ::testing::Values(ConfigCase{"/q/new.ini", AskAnswer::Yes, true, "/q/new.ini", "/q/new.ini"},
                      ConfigCase{"/q/new.ini", AskAnswer::No, true, "/q/new.ini", "/p/Profiles.ini"},
                      ConfigCase{"/q/new.ini", AskAnswer::Cancel, true, "/p/Profiles.ini",
                                 "/p/Profiles.ini"},
                      ConfigCase{"\"/p/profiles.INI\"", AskAnswer::Yes, false, "/p/profiles.INI",
                                 "/p/Profiles.ini"}));

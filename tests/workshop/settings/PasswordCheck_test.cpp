// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/Scrambler.h"

#include <sodium.h>

using namespace Qt::StringLiterals;
using namespace PasswordCheck;

TEST(Scrambler, RoundTripsEveryByteValueIncludingLineEndsAndZero)
{
    // Every byte value, zero, CR and LF included, has to survive a scramble and unscramble.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The built-in keys plus both extremes of each key field.
    for (const ScramblerKeys keys : {DefaultLoginKeys, ScramblerKeys{0, 1, 0}, ScramblerKeys{65535, 65535, 65535}}) {
        const QByteArray scrambled = Scramble(all, keys);
        EXPECT_NE(scrambled, all);
        EXPECT_EQ(Unscramble(scrambled, keys), all);
    }
}

TEST(Scrambler, KeyAdvancesFromTheCiphertextByte)
{
    // Worked by hand: key 0x0100 gives XOR 0x01 for the first byte; then
    // key = (0x0100 + 0x40) * 2 + 3 = 0x0283, XOR 0x02 for the second.
    const ScramblerKeys keys{0x0100, 2, 3};
    // 'A' is 0x41: 0x41 XOR 0x01 = 0x40 and 0x41 XOR 0x02 = 0x43. Because the key advances from
    // the scrambled byte, Unscramble can rebuild the same chain of keys.
    EXPECT_EQ(Scramble("AA", keys), QByteArray("\x40\x43"));
    EXPECT_EQ(Unscramble("\x40\x43", keys), QByteArray("AA"));
}

TEST(StoredPassword, LegacyValuesSurviveAsHexAndMatchOnlyExactly)
{
    // Six Cyrillic letters give 12 upper-case hex digits, which is one byte per character and two
    // digits per byte.
    const QString legacy = ScrambleLegacy(u"Пароль"_s, DefaultLoginKeys);
    EXPECT_TRUE(legacy.size() == 12 && legacy == legacy.toUpper());
    EXPECT_EQ(UnscrambleLegacy(legacy, DefaultLoginKeys), u"Пароль"_s);
    // A legacy value matches only the exact text with the same keys, and reports YesLegacy so the
    // caller knows to replace it.
    EXPECT_EQ(MatchStored(legacy, u"Пароль"_s, DefaultLoginKeys), Match::YesLegacy);
    EXPECT_EQ(MatchStored(legacy, u"пароль"_s, DefaultLoginKeys), Match::No);
    EXPECT_EQ(MatchStored(legacy, u"Пароль"_s, ScramblerKeys{1, 2, 3}), Match::No);
    // An odd number of digits, non-hex letters, an empty string and a hash string are all
    // rejected.
    for (const QString &bad : {u"ABC"_s, u"ZZ"_s, u""_s, u"$argon2id$x"_s})
        EXPECT_FALSE(UnscrambleLegacy(bad, DefaultLoginKeys)) << bad.toStdString();
}

TEST(StoredPassword, HashCoversTheWholePassword)
{
    const QString longPassword = u"abcdefghijklmnopqrstuvwxyz-Длинный"_s;
    // The result is a hash string that IsHash recognises and that does not contain the password
    // text.
    const Result<QString> hash = HashPassword(longPassword);
    ASSERT_TRUE(hash.ok());
    EXPECT_TRUE(IsHash(hash.value()));
    EXPECT_FALSE(hash.value().contains(u"abcdef"_s));
    EXPECT_EQ(MatchStored(hash.value(), longPassword, DefaultLoginKeys), Match::Yes);
    // Cutting to 20 characters must not let the shorter text in.
    EXPECT_EQ(MatchStored(hash.value(), longPassword.left(20), DefaultLoginKeys), Match::No);
    EXPECT_EQ(MatchStored(hash.value(), u""_s, DefaultLoginKeys), Match::No);
    // An empty password gives an empty string rather than a hash.
    const Result<QString> empty = HashPassword(QString());
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value().isEmpty());
}

class LoginCheckTest : public SettingsTest
{
protected:
    // The owner section names the alias "boss" and stores a hash; "old" holds a legacy scrambled
    // value, and "nopass" has no Password key.
    void SetUp() override
    {
        SettingsTest::SetUp();
        m_profile = initFile(u"profiles.ini"_s);
        IniFile ini;
        ini.writeString(QString::fromUtf16(OwnerSection), u"Alias"_s, u"boss"_s);
        ini.writeString(QString::fromUtf16(OwnerSection), u"Password"_s, HashPassword(u"Boss-Pass"_s).value());
        ini.writeString(u"boss"_s, u"Password"_s, HashPassword(u"Boss-Pass"_s).value());
        ini.writeString(u"old"_s, u"Password"_s, ScrambleLegacy(u"OldPass"_s, DefaultLoginKeys));
        ini.writeString(u"nopass"_s, u"First_Name"_s, u"Nobody"_s);
        ASSERT_TRUE(ini.saveAs(m_profile).ok());
    }
    QString m_profile;
};

TEST_F(LoginCheckTest, DecidesEveryLogin)
{
    struct Case
    {
        bool secure;
        QString login;
        QString password;
        bool accepted;
    };
    const Case cases[] = {
        {true, u"boss"_s, u"Boss-Pass"_s, true},
        {true, u"boss"_s, u"boss-pass"_s, false},    // letter case counts
        {true, u"boss"_s, u""_s, false},
        {true, u"BOSS"_s, u"Boss-Pass"_s, true},     // section names ignore letter case
        {true, u"stranger"_s, u""_s, false},         // no section: refused when secured
        {true, u"stranger"_s, u"x"_s, false},
        {true, u"nopass"_s, u""_s, false},           // an empty password never passes
        {true, u""_s, u""_s, false},
        {true, u"6C1-3D4-ED8-745"_s, u"Boss-Pass"_s, false},   // the owner's section is no user
        {false, u"stranger"_s, u""_s, true},         // unsecured: unknown names enter as before
        {false, u"stranger"_s, u"x"_s, false},
        {false, u"nopass"_s, u""_s, true},
        {false, u"boss"_s, u"wrong"_s, false},
    };
    for (const Case &c : cases) {
        // A new LoginCheck is built for each case; its second argument says whether passwords are
        // required.
        const LoginCheck check(m_profile, c.secure);
        EXPECT_EQ(check.Verify(c.login, c.password), c.accepted)
            << c.secure << " " << c.login.toStdString() << " / " << c.password.toStdString();
    }
}

TEST_F(LoginCheckTest, LegacyPasswordIsAcceptedOnceAndReplacedByItsHash)
{
    const LoginCheck check(m_profile, true);
    // A wrong password leaves the legacy value in place.
    EXPECT_FALSE(check.Verify(u"old"_s, u"oldpass"_s));
    EXPECT_FALSE(IsHash(IniFile(m_profile).readString(u"old"_s, u"Password"_s)));
    EXPECT_TRUE(check.Verify(u"old"_s, u"OldPass"_s));
    const QString stored = IniFile(m_profile).readString(u"old"_s, u"Password"_s);
    // Once the right password is given, the stored value is replaced by a hash and the profile
    // file is set to owner-only mode, and later log-ins are checked against that hash.
    EXPECT_TRUE(IsHash(stored));
    EXPECT_TRUE(isPrivateFile(m_profile));
    EXPECT_TRUE(check.Verify(u"old"_s, u"OldPass"_s));
    EXPECT_FALSE(check.Verify(u"old"_s, u"Boss-Pass"_s));
}

TEST_F(LoginCheckTest, FromMachineReadsLocationSwitchAndScramblerKeys)
{
    Registry machine(RegistryRoot::LocalMachine);
    {
        // With nothing stored under the machine key, the default profile file is used and
        // passwords are not required.
        const LoginCheck none = LoginCheck::FromMachine(machine);
        EXPECT_EQ(none.ProfileFile(), DefaultProfileFile());
        EXPECT_FALSE(none.PasswordsRequired());
        EXPECT_EQ(StoredProfileFile(machine), QString());
    }
    const QString elsewhere = TestSupport::freshDir(u"profiles"_s) + u"my.ini"_s;
    QFile::copy(m_profile, elsewhere);
    ASSERT_TRUE(machine.openKey(QString::fromUtf16(UserdataKey), true));
    ASSERT_TRUE(machine.writeString(u"inifile"_s, elsewhere).ok());
    ASSERT_TRUE(machine.writeBool(u"Secure"_s, true).ok());
    ASSERT_TRUE(machine.writeInteger(u"ScrambleStart"_s, 777).ok());
    machine.closeKey();

    const LoginCheck check = LoginCheck::FromMachine(machine);
    EXPECT_EQ(check.ProfileFile(), elsewhere);
    EXPECT_TRUE(check.PasswordsRequired());
    EXPECT_EQ(check.OwnerAlias(), u"boss"_s);
    // Only the start key is stored, so the multiplier keeps its built-in value.
    EXPECT_EQ(check.Keys().StartKey, 777);
    EXPECT_EQ(check.Keys().Multiplier, DefaultLoginKeys.Multiplier);

    // A stored location whose file is gone falls back to the default profile file.
    QFile::remove(elsewhere);
    EXPECT_EQ(LoginCheck::FromMachine(machine).ProfileFile(), DefaultProfileFile());
    // StoredProfileFile still reports the stored path, even though FromMachine no longer uses it.
    EXPECT_EQ(StoredProfileFile(machine), elsewhere);
}

// A hash made with cheaper limits still lets its owner in, and is replaced by one of the
// log-in limits at that log-in.
TEST_F(LoginCheckTest, WeakerHashIsReplacedAtLogIn)
{
    // sodium_init returns 0 or 1 on success and -1 on failure.
    ASSERT_GE(sodium_init(), 0);
    char weak[crypto_pwhash_STRBYTES];
    const QByteArray password = "Weak-Pass";
    // Builds a hash with libsodium's minimum operation and memory limits, below the limits used at
    // log-in.
    ASSERT_EQ(crypto_pwhash_str(weak, password.constData(), size_t(password.size()),
                                crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
    IniFile ini(m_profile);
    ini.writeString(u"weak"_s, u"Password"_s, QString::fromLatin1(weak));
    ASSERT_TRUE(ini.save().ok());

    const LoginCheck check(m_profile, true);
    EXPECT_EQ(MatchStored(QString::fromLatin1(weak), u"Weak-Pass"_s, DefaultLoginKeys), Match::YesRehash);
    // A failed log-in leaves the stored hash untouched.
    EXPECT_FALSE(check.Verify(u"weak"_s, u"weak-pass"_s));
    EXPECT_EQ(IniFile(m_profile).readString(u"weak"_s, u"Password"_s), QString::fromLatin1(weak));
    EXPECT_TRUE(check.Verify(u"weak"_s, u"Weak-Pass"_s));
    const QString stored = IniFile(m_profile).readString(u"weak"_s, u"Password"_s);
    // A successful log-in rewrites the hash, and the new one then matches as Yes instead of
    // YesRehash.
    EXPECT_NE(stored, QString::fromLatin1(weak));
    EXPECT_EQ(MatchStored(stored, u"Weak-Pass"_s, DefaultLoginKeys), Match::Yes);
    EXPECT_TRUE(check.Verify(u"weak"_s, u"Weak-Pass"_s));
}

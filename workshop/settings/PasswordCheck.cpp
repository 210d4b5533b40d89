// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/PasswordCheck.h"

#include "platform/Charsets.h"
#include "platform/IniFile.h"
#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"
#include "workshop/settings/Users.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sodium.h>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Declared in Users.h; defined here so that the password manager, which links only this
// library of the workshop, finds the owner the workshop's first start would name.
QString SystemUserName()
{
    // Takes the effective user's name from the password database. A missing entry or an empty name
    // falls through to the USER variable, and when that is empty too, the owner section's name is
    // returned.
    if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    const QString fromEnvironment = qEnvironmentVariable("USER");
    return fromEnvironment.isEmpty() ? QString::fromUtf16(PasswordCheck::OwnerSection) : fromEnvironment;
}

namespace {
// Log-in hashes: a person waits for them, so the interactive limits.
constexpr auto LoginOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr auto LoginMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
} // namespace

namespace PasswordCheck {

QString InvalidLoginText()
{
    return QCoreApplication::translate("PasswordCheck", "Invalid password/username");
}

QString DefaultProfileFile()
{
    return ProgramDirFile(u"init/profiles.ini"_s);
}

QString ResolveProfileFile(const QString &storedPath)
{
    // An empty path, a path that no longer exists or a path naming a folder all fall back to the
    // file in the program folder.
    if (!storedPath.isEmpty() && QFileInfo(storedPath).isFile())
        return storedPath;
    return DefaultProfileFile();
}

QString StoredProfileFile(Registry &machine)
{
    // The key is closed only on the path where it was opened; a missing key gives an empty path.
    if (!machine.openKeyReadOnly(QString::fromUtf16(UserdataKey)))
        return {};
    const QString path = machine.readString(QString::fromUtf16(InifileValue), QString());
    machine.closeKey();
    return path;
}

ScramblerKeys LoginScramblerKeys(Registry &machine)
{
    ScramblerKeys keys = DefaultLoginKeys;
    if (!machine.openKeyReadOnly(QString::fromUtf16(UserdataKey)))
        return keys;
    // Stored integers are cut to 16 bits, so a stored 70000 becomes 4464. A missing value keeps
    // the default passed in.
    const auto read = [&machine](const char16_t *name, std::uint16_t def) {
        return static_cast<std::uint16_t>(machine.readInteger(QString::fromUtf16(name), def));
    };
    keys.StartKey = read(ScrambleStartValue, keys.StartKey);
    keys.Multiplier = read(ScrambleMultValue, keys.Multiplier);
    keys.Addend = read(ScrambleAddValue, keys.Addend);
    machine.closeKey();
    return keys;
}

Status SaveProfile(const IniFile &profile)
{
    return TextFile::writeBytes(profile.path(), profile.toText().toUtf8(), true);
}

Result<QString> HashPassword(const QString &password)
{
    // An empty password is stored as empty text and never reaches the hash library.
    if (password.isEmpty())
        return QString();
    // sodium_init may be called any number of times; only a negative result means it cannot start.
    if (sodium_init() < 0)
        return Result<QString>::failure(QCoreApplication::translate("PasswordCheck", "The cryptographic library cannot start."));
    const QByteArray bytes = password.toUtf8();
    // crypto_pwhash_str writes a zero-terminated text into this buffer. The text carries its salt
    // and limits, so it can be verified later without any other data.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          LoginOpsLimit, LoginMemLimit)
        != 0) {
        return Result<QString>::failure(QCoreApplication::translate("PasswordCheck", "Not enough memory to protect the password."));
    }
    return QString::fromLatin1(out);
}

bool IsHash(const QString &stored)
{
    return stored.startsWith(u"$argon2"_s);
}

std::optional<QString> UnscrambleLegacy(const QString &stored, const ScramblerKeys &keys)
{
    // An odd length cannot be hex pairs, so for example "ABC" gives nothing.
    if (stored.isEmpty() || IsHash(stored) || stored.size() % 2 != 0)
        return std::nullopt;
    for (const QChar c : stored) {
        if (!(c.isDigit() || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return std::nullopt;
    }
    // Each two hex digits make one scrambled byte. The bytes are unscrambled with `keys` and read
    // as Windows-1251.
    return Charsets::decodeCp1251(Unscramble(QByteArray::fromHex(stored.toLatin1()), keys));
}

QString ScrambleLegacy(const QString &plain, const ScramblerKeys &keys)
{
    // Does the reverse of UnscrambleLegacy: Windows-1251 bytes, scrambled, then written as two
    // upper-case hex digits per byte.
    return QString::fromLatin1(Scramble(Charsets::encodeCp1251(plain), keys).toHex().toUpper());
}

Match MatchStored(const QString &stored, const QString &typed, const ScramblerKeys &keys)
{
    // An empty stored form matches only an empty typed password, whatever the keys.
    if (stored.isEmpty())
        return typed.isEmpty() ? Match::Yes : Match::No;
    if (IsHash(stored)) {
        if (sodium_init() < 0)
            return Match::No;
        const QByteArray hash = stored.toLatin1();
        const QByteArray bytes = typed.toUtf8();
        // Verification reads the salt and limits from the stored text itself, so hashes made with
        // other limits still verify.
        if (crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                     static_cast<unsigned long long>(bytes.size()))
            != 0)
            return Match::No;
        // Any nonzero answer from needs_rehash gives YesRehash, including the answer for a hash it
        // cannot read.
        return crypto_pwhash_str_needs_rehash(hash.constData(), LoginOpsLimit, LoginMemLimit) == 0
                   ? Match::Yes
                   : Match::YesRehash;
    }
    const std::optional<QString> plain = UnscrambleLegacy(stored, keys);
    // Legacy values are compared as exact text after unscrambling. A stored value that is not
    // valid hex gives No.
    return plain && *plain == typed ? Match::YesLegacy : Match::No;
}

LoginCheck LoginCheck::FromMachine(Registry &machine)
{
    bool secure = false;
    // When the Userdata key is missing, passwords count as off.
    if (machine.openKeyReadOnly(QString::fromUtf16(UserdataKey))) {
        secure = machine.readBool(QString::fromUtf16(SecureValue), false);
        machine.closeKey();
    }
    // StoredProfileFile and LoginScramblerKeys each open and close the Userdata key on their own.
    return LoginCheck(ResolveProfileFile(StoredProfileFile(machine)), secure,
                      LoginScramblerKeys(machine));
}

LoginCheck::LoginCheck(QString profileFile, bool passwordsRequired, ScramblerKeys keys)
    : m_profileFile(std::move(profileFile)), m_passwordsRequired(passwordsRequired), m_keys(keys)
{
}

QString LoginCheck::OwnerAlias() const
{
    return IniFile(m_profileFile).readString(QString::fromUtf16(OwnerSection),
                                             QString::fromUtf16(AliasKey));
}

bool LoginCheck::Verify(const QString &login, const QString &password) const
{
    // The profile file is read again on every call, so a change written by the password manager is
    // seen at the next log-in.
    IniFile profile(m_profileFile);
    const QString passwordKey = QString::fromUtf16(PasswordKey);
    // The owner's and the first-run sections hold no user of their own.
    const bool reserved = login.compare(QString::fromUtf16(OwnerSection), Qt::CaseInsensitive) == 0
                          || login.compare(QString::fromUtf16(FirstRunSection), Qt::CaseInsensitive) == 0;
    // Unknown and reserved names get an empty stored form. With passwords off, this lets them in
    // with an empty password only.
    const bool known = !login.isEmpty() && !reserved && profile.sectionExists(login);
    const QString stored = known ? profile.readString(login, passwordKey) : QString();
    // This refusal comes before any comparison. For example, a known name whose Password value is
    // empty fails even when the typed password is empty too.
    if (m_passwordsRequired && (stored.isEmpty() || password.isEmpty()))
        return false;
    const Match match = MatchStored(stored, password, m_keys);
    if (match == Match::YesLegacy || match == Match::YesRehash) {
        // Entered with an older scrambled value or a hash of other limits: from now on
        // only a hash of the current limits is kept.
        const Result<QString> hash = HashPassword(password);
        // When hashing fails, the old stored form stays and the log-in still succeeds. The result
        // of SaveProfile is not checked either.
        if (hash) {
            profile.writeString(login, passwordKey, hash.value());
            (void)SaveProfile(profile);
        }
    }
    // Yes, YesLegacy and YesRehash all admit the user.
    return match != Match::No;
}

} // namespace PasswordCheck

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/settings/Scrambler.h"

#include <QString>

#include <optional>

class IniFile;
class Registry;

// The log-in of the workshop and of the password manager: where the owner's profile file
// lies, how a password is stored in it and how a typed one is checked. Both programs link
// this (library kl_passwordcheck) so that they accept exactly the same passwords.
namespace PasswordCheck {

// Machine-wide values of the owner, in HKEY_LOCAL_MACHINE.
inline constexpr char16_t UserdataKey[] = u"SOFTWARE\\Tarvo\\KLW3\\Userdata";
inline constexpr char16_t InifileValue[] = u"inifile";
inline constexpr char16_t SecureValue[] = u"Secure";
// The scrambler constants of older profiles, kept as settings beside the owner's values.
inline constexpr char16_t ScrambleStartValue[] = u"ScrambleStart";
inline constexpr char16_t ScrambleMultValue[] = u"ScrambleMult";
inline constexpr char16_t ScrambleAddValue[] = u"ScrambleAdd";
inline constexpr ScramblerKeys DefaultLoginKeys{23867, 40503, 13849};

// Sections of the profile file.
inline constexpr char16_t OwnerSection[] = u"6C1-3D4-ED8-745";
inline constexpr char16_t FirstRunSection[] = u"6C1-3D4-ED8-746";
inline constexpr char16_t AliasKey[] = u"Alias";
inline constexpr char16_t PasswordKey[] = u"Password";

// Shown when a log-in is refused, in the language of the run.
QString InvalidLoginText();

// ProgramDir() + "init/profiles.ini".
QString DefaultProfileFile();
// The profile file actually used for a stored `inifile` value: that path when the file
// exists, else DefaultProfileFile().
QString ResolveProfileFile(const QString &storedPath);

// The stored `inifile` value (empty when the Userdata key or the value is missing).
QString StoredProfileFile(Registry &machine);
// The scrambler constants for log-in passwords (DefaultLoginKeys for missing values).
ScramblerKeys LoginScramblerKeys(Registry &machine);

// Writes a profile document to its file atomically, readable by its owner only (0600).
Status SaveProfile(const IniFile &profile);

// --- Stored form of a password ------------------------------------------------------
// A profile's `Password` value is empty (no password), a libsodium crypto_pwhash_str hash
// of the whole password's UTF-8 bytes (text starting with "$argon2"), or, from older
// versions, the scrambled Windows-1251 bytes written as two upper-case hex digits each.

// The hash of `password` (Argon2id with libsodium's interactive limits: about 0.1 s and
// 64 MiB).
// Fails only when the system refuses the memory. Empty password: empty stored form.
Result<QString> HashPassword(const QString &password);
bool IsHash(const QString &stored);
// The plain text of an older scrambled value; nothing for a hash, empty text or bad hex.
std::optional<QString> UnscrambleLegacy(const QString &stored, const ScramblerKeys &keys);
// The older scrambled form of `plain` (used to read and test older files).
QString ScrambleLegacy(const QString &plain, const ScramblerKeys &keys);

enum class Match { No, Yes, YesLegacy, YesRehash };
// Compares a typed password with a stored form, exactly (letter case counts). YesLegacy:
// it matched an older scrambled value; YesRehash: a hash made with other limits than the
// log-in limits. The caller should replace either by a fresh hash.
Match MatchStored(const QString &stored, const QString &typed, const ScramblerKeys &keys);

// --- The log-in ---------------------------------------------------------------------
class LoginCheck
{
public:
    // Reads the owner's machine values: profile location, "Use passwords", scrambler keys.
    static LoginCheck FromMachine(Registry &machine);
    LoginCheck(QString profileFile, bool passwordsRequired,
               ScramblerKeys keys = DefaultLoginKeys);

    QString ProfileFile() const { return m_profileFile; }
    bool PasswordsRequired() const { return m_passwordsRequired; }
    const ScramblerKeys &Keys() const { return m_keys; }
    // The owner's log-in name: `Alias` of the owner's section (empty when none).
    QString OwnerAlias() const;

    // True when `login` may enter with `password`. With passwords required, a name that
    // has no section (the owner's and the first-run sections count as none) or no stored
    // password is refused, and an empty password never passes; without, a name without
    // section enters with an empty password. A matching older scrambled value is replaced
    // by a hash in the profile file at once.
    [[nodiscard]] bool Verify(const QString &login, const QString &password) const;

private:
    QString m_profileFile;
    bool m_passwordsRequired;
    ScramblerKeys m_keys;
};

} // namespace PasswordCheck

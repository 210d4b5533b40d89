// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preferences/UserAccounts.h"

#include "platform/IniFile.h"
#include "workshop/preferences/PrefRules.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/Users.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace UserAccounts {

namespace {

// The one failure that CheckName gives for a reserved section name and CheckAlias gives for a name
// someone else holds, so both cases show the same message.
Status taken(const QString &alias)
{
    return Status::failure(QCoreApplication::translate("UserAccounts", "The user name \"%1\" is already taken.").arg(alias));
}

// Letter case is ignored, so "Bob" and "BOB" count as one name everywhere below.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The order of the checks decides the message: a name of blanks only ("  ") trims to empty and
// gets "Enter a user name.", while " bob" gets the blank message.
Status CheckName(const QString &alias)
{
    if (alias.trimmed().isEmpty())
        return Status::failure(QCoreApplication::translate("UserAccounts", "Enter a user name."));
    if (alias != alias.trimmed())
        return Status::failure(QCoreApplication::translate("UserAccounts", "A user name cannot begin or end with a blank."));
    // Each character is checked: a bracket would end the section header early, and the
    // Other_Control category also covers line breaks and tabs.
    for (const QChar c : alias) {
        if (c == u'[' || c == u']' || c.category() == QChar::Other_Control)
            return Status::failure(QCoreApplication::translate("UserAccounts", "A user name cannot contain square brackets or line breaks."));
    }
    // The profile's own sections are reserved in any letter case.
    if (sameName(alias, QString::fromUtf16(PasswordCheck::OwnerSection))
        || sameName(alias, QString::fromUtf16(PasswordCheck::FirstRunSection))) {
        return taken(alias);
    }
    return {};
}

Status CheckAlias(const QString &alias, const QString &current, const QString &ownerAlias,
                  const IniFile &profile)
{
    if (Status name = CheckName(alias); !name)
        return name;
    // The user's own name passes before the search for taken names, so renaming "bob" to "Bob" is
    // allowed even though the section "bob" exists.
    if (sameName(alias, current))
        return {};
    if (sameName(alias, ownerAlias) || profile.sectionExists(alias))
        return taken(alias);
    return {};
}

Status RenameSection(const QString &profileFile, const QString &from, const QString &to)
{
    IniFile profile(profileFile);
    // The test is exact, so a change of letter case only ("bob" to "Bob") still goes through the
    // copy below, and the section is written again under the new spelling.
    if (!profile.sectionExists(from) || from == to)
        return {};
    // The lines are read before the section is erased, because erasing drops them.
    const QStringList lines = profile.sectionValues(from);
    profile.eraseSection(from);
    for (const QString &line : lines) {
        // A line is split at its first '=': "a=b=c" gives key "a" and value "b=c". A line with no
        // '=' or with '=' first has no key and is dropped.
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            profile.writeString(to, line.left(eq), line.mid(eq + 1));
    }
    // Written after the copied keys, so `Alias` holds the new name even when the old section
    // carried the old one.
    profile.writeString(to, QString::fromUtf16(PasswordCheck::AliasKey), to);
    return PasswordCheck::SaveProfile(profile);
}

Status StorePassword(const QString &profileFile, const QString &alias, const TPassword &password)
{
    // When no stored form can be made, the profile is not touched and that failure is returned.
    const Result<QString> stored = password.StoredValue();
    if (!stored)
        return stored.status();
    IniFile profile(profileFile);
    // Both values go into one profile object, and they reach the file together in one save.
    profile.writeString(alias, QString::fromUtf16(PasswordCheck::AliasKey), alias);
    profile.writeString(alias, QString::fromUtf16(PasswordCheck::PasswordKey), stored.value());
    return PasswordCheck::SaveProfile(profile);
}

Status CreateUser(bool isAdmin, const QString &profileFile, const QString &ownerAlias,
                  const QString &alias, const PasswordPair &password)
{
    // The checks run in this order, and each one stops at its first failure.
    if (!isAdmin)
        return Status::failure(QCoreApplication::translate("UserAccounts", "Only the administrator can create users."));
    // An empty `current` leaves no own name that could pass, so any name already in use fails.
    if (Status free = CheckAlias(alias, QString(), ownerAlias, IniFile(profileFile)); !free)
        return free;
    // CheckPasswordPair lets two empty fields pass, because for an existing user that keeps the
    // old password. A new user has none to keep, so the next step refuses an empty one.
    if (Status pair = PrefRules::CheckPasswordPair(password); !pair)
        return pair;
    if (password.typed.isEmpty())
        return Status::failure(QCoreApplication::translate("UserAccounts", "Give the new user a password."));
    TPassword stored;
    stored.SetPlain(password.typed);
    return StorePassword(profileFile, alias, stored);
}

} // namespace UserAccounts

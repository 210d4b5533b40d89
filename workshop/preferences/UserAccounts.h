// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/preferences/PrefPages.h"

#include <QString>

class IniFile;
class TPassword;

// Users as the profile file knows them: one section per log-in name. These changes are
// written to the profile file at once, not at close, because the log-in reads them there:
// a renamed user, a new password, a new user.
namespace UserAccounts {

// Whether `alias` may be a log-in name at all: not empty, no square brackets or line breaks
// (it names a section), not one of the profile's own sections.
Status CheckName(const QString &alias);

// Whether the user now called `current` may call himself `alias`. His own name (in any
// letter case) stays his; a name that the owner bears or that names a section of the
// profile file belongs to someone else. Section names match without regard to case, and
// so does this check.
Status CheckAlias(const QString &alias, const QString &current, const QString &ownerAlias,
                  const IniFile &profile);

// Renames the user's section of `profileFile` from `from` to `to`, keeping its keys and
// setting `Alias`. Nothing to do when the section does not exist.
Status RenameSection(const QString &profileFile, const QString &from, const QString &to);

// Writes the stored form (a hash) of `password` as `Password` of the section `alias`, and
// `Alias`, creating the section when needed.
Status StorePassword(const QString &profileFile, const QString &alias, const TPassword &password);

// "New user...": a section for `alias` with his password's hash in `profileFile`. Only the
// administrator may do it; the name must be free (CheckAlias) and the password typed twice
// alike and not empty.
Status CreateUser(bool isAdmin, const QString &profileFile, const QString &ownerAlias,
                  const QString &alias, const PasswordPair &password);

} // namespace UserAccounts

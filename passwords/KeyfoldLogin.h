// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/Records.h"
#include "workshop/settings/Scrambler.h"

#include <QString>

#include <functional>
#include <optional>

class Registry;

// The owner's log-in of the password manager: the workshop's owner profile, the check of
// the typed name and password, and opening the data file with that password.
namespace KeyfoldLogin {

struct OwnerProfile
{
    QString profileFile;     // the workshop's profile file
    QString alias;           // the owner's log-in name (empty when the profile names none)
    bool hasPassword = false;  // the owner's section holds a password
    ScramblerKeys loginKeys;
};

// Nothing when the machine-wide `inifile` value is missing or empty: there is no workshop
// owner to log in, and the program ends.
std::optional<OwnerProfile> FindOwnerProfile(Registry &machine);

// ProgramDir() + the owner's log-in name + ".dat"; characters that would lead out of the
// program's folder are replaced by "_".
QString DataFilePath(const QString &alias);

// True when `login` is the owner's name, exactly, and `password` (never empty) passes the
// workshop's password check for it.
bool CheckLogin(const OwnerProfile &owner, const QString &login, const QString &password);

// Asks for the password the data file was sealed with; `again` is true after a wrong one.
// Nothing: the user gave up.
using AskPrevious = std::function<std::optional<QString>(bool again)>;

// Opens the store with the owner's current password. When that does not open the sealed
// file (the password was changed since it was sealed), asks for the previous one until it
// fits and seals the file again under the current one. A wrong or withheld previous
// password leaves the file as it is; the outcome is then WrongPassword.
LoadOutcome OpenRecords(TRecords &store, const QString &password, const AskPrevious &askPrevious);

} // namespace KeyfoldLogin

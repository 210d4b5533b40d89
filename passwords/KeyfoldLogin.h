// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/Records.h"
#include "platform/Result.h"
#include "workshop/settings/Scrambler.h"

#include <QString>

#include <functional>
#include <optional>

class Asker;
class Registry;

// The owner's log-in of the password manager: the workshop's owner profile, the check of
// the typed name and password, and opening the data file with that password.
namespace KeyfoldLogin {

struct OwnerProfile
{
    QString profileFile;     // the workshop's profile file
    QString alias;           // the owner's log-in name (empty when the profile names none)
    // A password is stored for the owner: in his own section (the workshop's User page and
    // log-in) or in the owner's section (the workshop's Administrator page).
    bool hasPassword = false;
    ScramblerKeys loginKeys;
};

// The workshop's owner. Before the workshop has stored its machine-wide values (it has
// not run yet, or `inifile` is empty) the owner is who the workshop's first start makes
// him: the system user, with the default profile file.
OwnerProfile FindOwnerProfile(Registry &machine);

// ProgramDir() + the owner's log-in name + ".dat"; characters that would lead out of the
// program's folder are replaced by "_".
QString DataFilePath(const QString &alias);

// True when `login` is the owner's name, exactly, and `password` (never empty) is the one
// stored in his own section (the workshop's log-in check) or in the owner's section.
bool CheckLogin(const OwnerProfile &owner, const QString &login, const QString &password);

// How many wrong passwords the log-in takes before the program ends.
inline constexpr int LogInTries = 3;

// Stores the owner's first password (never empty) as its hash in his own section of the
// profile file, where the workshop's log-in looks for it, naming him in the owner's section
// when no name stands there yet. The file and its folder are made when missing. Fails,
// with the file and the reason, when the file cannot be written.
[[nodiscard]] Status SetOwnerPassword(OwnerProfile &owner, const QString &password);

// Asks for the password the data file was sealed with; `again` is true after a wrong one.
// Nothing: the user gave up.
using AskPrevious = std::function<std::optional<QString>(bool again)>;

// Opens the store with the owner's current password. When that does not open the sealed
// file (the password was changed since it was sealed), asks for the previous one until it
// fits and seals the file again under the current one. A wrong or withheld previous
// password leaves the file as it is; the outcome is then WrongPassword.
// A damaged data file with a backup beside it: `asker` offers the backup. Yes keeps the
// damaged file under a free name and opens the backup in its place; No leaves both as they
// are (the outcome is then Failed with nothing more to tell).
LoadOutcome OpenRecords(TRecords &store, const QString &password, const AskPrevious &askPrevious,
                        Asker &asker);

} // namespace KeyfoldLogin

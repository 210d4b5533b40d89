// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

#include <optional>

class Registry;
class TAppOnwer;
class TCurrentUser;
namespace PasswordCheck {
class LoginCheck;
}

// Asks who is working when the installation is secured (the "Secure access" dialog).
class LoginPrompt
{
public:
    virtual ~LoginPrompt() = default;
    // Shows the log-in with `suggestedLogin` filled in and checks it with `check`. The
    // accepted log-in name, or nothing when the user left or was refused.
    virtual std::optional<QString> LogIn(const PasswordCheck::LoginCheck &check,
                                         const QString &suggestedLogin) = 0;
};

// Who works in this session, in the order the workshop's start needs it:
//  1. the owner's values are read; their absence marks the first run (Owner.FirstRun),
//     on which project files are associated with the workshop (Associations.h);
//  2. with "Use passwords" on, the log-in is asked (the owner's name suggested);
//  3. the current user is the name logged in, else the system user's name;
//  4. he is administrator on the first run or when his name is the owner's, exactly;
//  5. his profile is read (on the first run the options come from the default section).
// False when the log-in was left or refused: the program must end.
[[nodiscard]] bool OpenUserSession(TAppOnwer &Owner, TCurrentUser &CurrentUser,
                                   Registry &machine, LoginPrompt &prompt);

// What the workshop writes at close, after the main window has put the tool bars' places
// into CurrentUser.MainWindowOpt: the owner's values when his StoreSettings is on, then
// the current user's profile when "Indivisible setup" (AllProfiles) is off and his
// StoreSettings is on. The first failure is returned; later steps still run.
Status CloseUserSession(TAppOnwer &Owner, const TCurrentUser &CurrentUser, Registry &machine);

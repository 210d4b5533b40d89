// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/KeyfoldLogin.h"

#include <QString>

#include <optional>

class Asker;

// The start of the password manager: the owner's log-in in the "Secure access" dialog, the
// data file opened with his password, then the main window.
namespace KeyfoldStart {

// Shows the "Secure access" dialog with the owner's name filled in. The password typed when
// the owner logged in (his name, exactly, with his password); nothing when the user left or
// was refused. A refusal ("Invalid password/username") lets him try again, up to
// KeyfoldLogin::LogInTries times; the last one says that the program ends.
std::optional<QString> LogIn(const KeyfoldLogin::OwnerProfile &owner, Asker &asker);

// The first start, when no password is stored for the owner: says why one is needed, takes
// it and stores it for the owner. The password; nothing when the user left.
std::optional<QString> SetFirstPassword(KeyfoldLogin::OwnerProfile &owner, Asker &asker);

// The whole program after the application object exists; returns the exit status. With
// WEBORIA_SELF_TEST=1 it builds its windows without waiting for the user and returns 0.
int Run();

} // namespace KeyfoldStart

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/settings/Startup.h"

#include "workshop/settings/Associations.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/Users.h"

bool OpenUserSession(TAppOnwer &Owner, TCurrentUser &CurrentUser, Registry &machine,
                     LoginPrompt &prompt)
{
    Owner.ReadOwner(machine);
    // An association failure is ignored, so the first start goes on.
    if (Owner.FirstRun) {
        // Project files open with the workshop from the first start on; a desktop without
        // a writable data folder simply goes without.
        (void)Associations::Apply(Owner.FileTypes, Associations::WorkshopProgram());
    }
    QString login;
    // Without Secure, no prompt is shown and login stays empty.
    if (Owner.Secure) {
        const PasswordCheck::LoginCheck check(Owner.inifile, true, Owner.LoginKeys);
        const std::optional<QString> accepted = prompt.LogIn(check, Owner.Alias);
        // Leaving or refusing the log-in returns before CurrentUser is touched.
        if (!accepted)
            return false;
        login = *accepted;
    }
    CurrentUser = TCurrentUser(Owner.inifile, login);
    // The names are compared with exact letter case. On the first run every user is administrator.
    CurrentUser.IsAdmin = Owner.FirstRun || CurrentUser.Alias == Owner.Alias;
    CurrentUser.ReadUserProfile(Owner.FirstRun, Owner.LoginKeys);
    return true;
}

Status CloseUserSession(TAppOnwer &Owner, const TCurrentUser &CurrentUser, Registry &machine)
{
    Status result;
    // The owner's values are written first. The user's profile is still written when this fails,
    // and only the first failure is kept in result.
    if (Owner.StoreSettings)
        result = Owner.WriteOwner(machine);
    if (!Owner.AllProfiles && CurrentUser.StoreSettings) {
        Status written = CurrentUser.WriteUserProfile();
        if (result && !written)
            result = written;
    }
    return result;
}

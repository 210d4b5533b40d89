// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/preferences/PrefPages.h"

class Asker;
class TSysUser;
struct WorkshopSettings;

// Moving the preferences between the settings and the dialog's pages.
namespace Preferences {

// The pages as the settings stand. Password fields start empty. The owner's data and
// security switches are filled for the administrator only.
PrefPages FillPages(const WorkshopSettings &settings);

// Steps 1 to 4 of "&Apply": the pages go into copies of the current user and the owner,
// which then replace CurrentUser and Owner. Everything is checked first; when something is
// refused (two different passwords, a user name that is taken or not valid, "Use passwords"
// without a password of one's own) nothing changes and the reason is returned.
//
// Only the administrator changes the owner: his data, the security switches, the profile
// file, "Store administrative settings" and the file-type table (with its associations);
// for anyone else those values of the pages are ignored, whatever they hold.
//
// A new user name renames the user's section of the profile file and a new password is
// written there as a hash at once, so that the next log-in knows them. When the
// administrator renames himself while the owner bears his old name and the "Advanced" page
// keeps it, the owner's name follows, so that he stays administrator. Other remarks (a
// profile file that does not exist) go to `asker`.
Status ApplyPages(const PrefPages &pages, WorkshopSettings &settings, Asker &asker);

// Step 8: the "System" and "Applications" pages into SysUser.
void ApplySystemPages(const PrefPages &pages, TSysUser &sysUser);

} // namespace Preferences

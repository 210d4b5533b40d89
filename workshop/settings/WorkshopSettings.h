// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/settings/SysUser.h"
#include "workshop/settings/Users.h"

// The settings the workshop keeps for the whole session, created once at start and handed
// to the windows and commands that need them (there are no global settings objects).
// OpenUserSession (Startup.h) fills Owner and CurrentUser; CloseUserSession writes them.
struct WorkshopSettings
{
    TSysUser SysUser;           // this machine and system account
    TAppOnwer Owner;            // the installation's owner, with the file-type table
    TCurrentUser CurrentUser;   // who works in this session, with his profile's options
};

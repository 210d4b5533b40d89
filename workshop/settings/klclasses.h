// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The workshop's settings classes in one include: the owner and the users, their option
// groups, the file types and the start and close of a user's session.
#include "workshop/settings/Associations.h"
#include "workshop/settings/EditorOptions.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/settings/PasswordCheck.h"
#include "workshop/settings/Startup.h"
#include "workshop/settings/Users.h"

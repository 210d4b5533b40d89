// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UiLanguage.h"

namespace TestSupport {

// Makes `language` the language of this run as the user's choice would: stores the choice and
// installs the translations built beside the programs.
void useLanguage(UiLanguage language);

} // namespace TestSupport

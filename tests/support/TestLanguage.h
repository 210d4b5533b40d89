// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UiLanguage.h"

namespace TestSupport {

// Puts the translations built beside the programs into the program folder of the tests, where
// a program run by a test looks for them.
void provideTranslations();

// Makes `language` the language of this run as the user's choice would: stores the choice and
// installs the translations built beside the programs.
void useLanguage(UiLanguage language);

} // namespace TestSupport

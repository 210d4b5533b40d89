// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QLocale>
#include <QString>

class QCoreApplication;

// The language of every text a program shows. One language per run: English (the texts in
// the code) or Russian (compiled from translations/*_ru.ts, plus Qt's own texts for
// standard buttons and dialogs).
enum class UiLanguage { English, Russian };

// What the user chose in the workshop's preferences; every program of the suite follows it.
enum class UiLanguageChoice { System, English, Russian };

// Russian when the choice says so, or for System when the locale's first UI language is
// Russian (QLocale::system() reads LANGUAGE, LC_ALL, LC_MESSAGES and LANG); English otherwise.
UiLanguage ResolveUiLanguage(UiLanguageChoice choice, const QLocale &system = QLocale::system());

// The stored choice: HKEY_CURRENT_USER\Software\Tarvo\KLW3, value "Language" ("system", "en",
// "ru"). A missing or unknown value reads as System.
UiLanguageChoice ReadUiLanguageChoice();
Status WriteUiLanguageChoice(UiLanguageChoice choice);

// Resolves the stored choice, installs the suite's and Qt's translators on `app` when the
// language is Russian, and makes it the language of this run. Call once, before any window
// or text is made. A missing translation file leaves the program in English, never mixed.
UiLanguage InstallUiLanguage(QCoreApplication &app);

// The language of this run: the one installed, English before that.
UiLanguage CurrentUiLanguage();

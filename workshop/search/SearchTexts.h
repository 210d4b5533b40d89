// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The messages of the searches, the doctor and the statistics, as the user sees them, in the
// language of the run.
namespace SearchTexts {

// Looks up `source` under the context "SearchTexts", falling back to `source` itself; `n` picks a
// plural form and fills %n, and -1 asks for none.
inline QString text(const char *source, int n = -1)
{
    return QCoreApplication::translate("SearchTexts", source, nullptr, n);
}

// QT_TRANSLATE_NOOP only marks the literal for the translation tools under "SearchTexts" and
// yields it unchanged, so its context must stay the one text() looks up.
inline QString NoProject() { return text(QT_TRANSLATE_NOOP("SearchTexts", "You are not working with a project at the moment!")); }
inline QString NoFindText() { return text(QT_TRANSLATE_NOOP("SearchTexts", "No text to find is given!")); }
inline QString NoRoot() { return text(QT_TRANSLATE_NOOP("SearchTexts", "No root is selected!")); }
inline QString NoType() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Choose at least one file type!")); }
inline QString ReplaceInProject() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Replace in the whole project?")); }
inline QString SaveOpenFiles() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Save the open files before replacing?")); }
inline QString MayBeOverwritten() { return text(QT_TRANSLATE_NOOP("SearchTexts", "\n(files may be overwritten!)")); }
// The count fills %1 after translation, so a translator may move %1 but must keep it.
inline QString Replaced(qsizetype count) { return text(QT_TRANSLATE_NOOP("SearchTexts", "Replacements made: %1")).arg(count); }
inline QString FoundTotal(qsizetype count) { return text(QT_TRANSLATE_NOOP("SearchTexts", "Total found: %1")).arg(count); }
// Its %1 and %2 are left for the caller to fill with the error and its position.
inline QString RegexError() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Error in the regular expression: %1 (position %2)")); }
inline QString ReplacePrompt() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Replace this occurrence of \"%1\"?")); }

inline QString ChooseCheck() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Choose one of the options first")); }
inline QString AskDate() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Change the date of the file %1?")); }
inline QString AskDelete() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Delete the file %1?")); }
inline QString NodeMissing() { return text(QT_TRANSLATE_NOOP("SearchTexts", "The file is not found in the project!")); }
inline QString ModifiedEntry() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Find modified file: %1")); }
inline QString BlankEntry() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Find blank file: %1")); }
inline QString MissingEntry() { return text(QT_TRANSLATE_NOOP("SearchTexts", "Find non-existing file: %1")); }
// Passing count as n lets a translation give each plural form; %n becomes the count, so 1 gives "1
// error(s) found" in the untranslated text.
inline QString ErrorsFound(int count) { return text(QT_TRANSLATE_N_NOOP("SearchTexts", "%n error(s) found\nContinue?"), count); }

} // namespace SearchTexts

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// Applies a language file ("Russian.loc" beside the program) to a window: an INI file with
// one section per window (the window's objectName) and keys
//   <Window>.<Control>.Caption, .Hint, .lines[n], .items[n], .Columns[n].Caption
// A memo line whose value is "fsdef" keeps its text. Missing file: nothing happens.
void ApplyLanguageFile(QWidget *window, const QString &languageFile);
// ProgramDir() + "Russian.loc".
QString DefaultLanguageFile();
// The language file of this run: DefaultLanguageFile() when the language is Russian; in
// English the window keeps the texts of the code, so that no screen mixes two languages.
void ApplyRunLanguageFile(QWidget *window);

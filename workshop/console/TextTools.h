// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Asker;
class ConsolePage;

// The "Text &tools" and "Charset con&version" commands applied to a page, by their console
// word ("tolower", "rustolat", "cpconvwink8r", ...). The menu items of the workshop and the
// console's `seltext` run the same commands.
namespace TextTools {

// True when `word` names one of the 12 text tools or the 10 charset conversions.
bool isCommand(const QString &word);

// Text tools: with nothing selected, asks noSelectionQuestion() (Yes/Cancel) and on Yes selects the whole text; then the
// selection is replaced by its transform as one undo step. Charset conversions: a selection
// is converted in place; without one, the same question, and on Yes the whole text is
// converted and the page marked modified. Returns false when nothing was done.
bool apply(ConsolePage &page, Asker &asker, const QString &word);

// "No text is selected in the window.\nApply the command to the whole document?"
QString noSelectionQuestion();

} // namespace TextTools

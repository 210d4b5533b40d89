// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class ReplacePrompt;
class SearchHost;
class SearchPage;
class TextMatcher;

// Find and replace inside editor pages (the "Local" page of the find dialog and "All open
// files"). A search starts at the caret: forward from the selection's start for a replace
// (so a hit just found is replaced) and from its end for a find; backward from the other
// end. It does not wrap around.
namespace PageSearch {

// Selects the next hit; false when there is none (nothing else happens).
bool findNext(SearchPage &page, const TextMatcher &matcher, bool backward);

// Replaces the next hit, or with `all` every hit from the caret on in the direction. With a
// prompt, each hit is selected and the prompt decides (Yes, No, All, Cancel). The changes
// are one undo step. Returns the number of replacements.
int replace(SearchPage &page, const TextMatcher &matcher, const QString &replacement,
            bool backward, bool all, ReplacePrompt *prompt);

// A replace-all from the caret in every open page, in page order; the total.
int replaceInAllPages(SearchHost &host, const TextMatcher &matcher, const QString &replacement,
                      bool backward);

// The find text a page offers: its selection when that is not empty and shorter than the
// caret's line; otherwise nothing (empty).
QString findTextFromSelection(const SearchPage &page);

// Where the replace prompt goes: just below the caret line, above it near the screen's
// lower edge (140 pixels higher), and 280 pixels to the left near its right edge.
QPoint promptPosition(QPoint caret, QSize desktop);

} // namespace PageSearch

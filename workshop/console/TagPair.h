// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ConsolePage;

// The user's syntax options that shape inserted tags (from the current user's profile;
// passed in so that the console needs no settings of its own).
struct TagStyle
{
    bool xhtml = false;       // "Use XHTML syntax"
    bool lowercase = false;   // "Tags in Lowercase"
};

// InsertTagPair: inserts `open` and `close` at the caret of `page`, around the selection
// when `takeSelection`. Kind 0: the opening text alone (a single tag); kind 1: both around
// a non-empty selection, else the opening one alone; kind 2: always both. Without a
// selection the caret ends between the two: `stepBack` characters left of the end (the
// length of `close` when 0), or at the end of the line above when `close` starts with a
// line feed.
void InsertTagPair(ConsolePage &page, const TagStyle &style, QString open, QString close,
                   bool takeSelection, int stepBack, int kind);

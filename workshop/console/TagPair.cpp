// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/TagPair.h"

#include "text/tarvoStr.h"
#include "workshop/console/ConsolePage.h"

using namespace Qt::StringLiterals;

// With XHTML syntax, kind 1 is treated as kind 2, so a pair always gets its closing text. A single
// tag loses its last character and gains " />": "<br>" becomes "<br />".
void InsertTagPair(ConsolePage &page, const TagStyle &style, QString open, QString close,
                   bool takeSelection, int stepBack, int kind)
{
    if (style.xhtml) {
        if (kind == 1)
            kind = 2;
        else if (kind == 0 && !open.isEmpty())
            open = open.left(open.size() - 1) + u" />"_s;
    }
    if (style.lowercase) {
        open = TagsToLower(open);
        close = TagsToLower(close);
    }
    const QString selection = takeSelection ? page.selectedText() : QString();
    QString inserted = open + selection;
    if (kind == 2 || (kind == 1 && !selection.isEmpty()))
        inserted += close;
    else
        close.clear();
    page.insertAtCaret(inserted);

    // The caret stays where the insertion left it when no closing text went in or when a selection
    // was wrapped.
    if (close.isEmpty() || !selection.isEmpty())
        return;
    const int caret = page.caretPosition();
    if (close.startsWith(u'\n')) {
        // The end of the line above the caret's line.
        const QString text = page.text();
        // With close "\n</ul>" after "<ul>", the search from caret - 1 finds the line feed that
        // ends the "<ul>" line, and the caret moves there. On the first line nothing is found and
        // the caret stays.
        const qsizetype lineStart = caret > 0 ? text.lastIndexOf(u'\n', caret - 1) : -1;
        if (lineStart >= 0)
            page.setCaretPosition(int(lineStart));
        return;
    }
    // For close "</b>" and stepBack 0, the caret moves 4 characters left, between "<b>" and
    // "</b>".
    page.setCaretPosition(caret - (stepBack > 0 ? stepBack : int(close.size())));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The text of one editor page as the commands that change it see it: the text tools, the
// console and the wizards. Line ends inside the text are CR LF. Every change made through
// this interface is one undo step of the page.
class PageText
{
public:
    virtual ~PageText() = default;

    virtual bool hasSelectedText() const = 0;
    virtual QString selectedText() const = 0;
    virtual void selectAll() = 0;
    // Replaces the selection, or inserts at the caret when nothing is selected.
    virtual void replaceSelectedText(const QString &text) = 0;
    virtual QString wholeText() const = 0;
    // Replaces the whole text and marks the page modified.
    virtual void replaceWholeText(const QString &text) = 0;
};

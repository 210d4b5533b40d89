// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TMyEdit;

// The editor pages of the workshop as the rest of the program uses them: the console, the
// palette, the project tree, the searches and the wizards reach the active page only
// through this interface, never through the main window.
class TPages
{
public:
    virtual ~TPages() = default;

    virtual int PageCount() const = 0;
    virtual TMyEdit *PageEditor(int index) const = 0;          // nullptr when out of range
    virtual TMyEdit *ActiveEditor() const = 0;                 // nullptr without pages
    virtual void setActivePage(int index) = 0;
    // First page whose FileName equals `fileName` (case-insensitive), or -1.
    virtual int FindPageByName(const QString &fileName) const = 0;
    virtual TMyEdit *EditorOfUnit(int unitIndex, int rootIndex) const = 0;

    // A new empty page, active; nullptr (after telling the user) at the page limit.
    virtual TMyEdit *NewPage() = 0;
    // Opens `fileName` in a new page; indexes -1 for a file outside the project.
    virtual bool LoadPage(const QString &fileName, int unitIndex, int rootIndex) = 0;
    // Writes the page to its file. With `preview` only the file is written: the page stays
    // modified and the opening copy keeps the earlier text.
    virtual bool SavePage(TMyEdit *editor, bool preview) = 0;
    virtual bool SaveActivePage() = 0;                         // "&Save"
    virtual bool SaveActivePageAs() = 0;                       // "Save &As..."
    virtual bool SaveAllPages(bool closing) = 0;               // "Sa&ve All"
    // Closes one page; false when it stays open (cancelled or not saved).
    virtual bool ClosePage(TMyEdit *editor, bool ask, bool noSave) = 0;
    virtual bool CloseAll() = 0;                               // "C&lose All"

    // Replaces the active page's selection, or inserts at its caret, as one undo step.
    virtual void InsertAtCaret(const QString &text) = 0;
    // Inserts an opening and closing tag at the caret or around the selection, honouring
    // the XHTML and lower-case options; kind 0, 1 or 2 (see InsertTagPair of the console).
    virtual void InsertTagPair(const QString &open, const QString &close, bool takeSelection,
                               int stepBack, int kind) = 0;
    virtual void SetHighlighterByType(int type) = 0;
};

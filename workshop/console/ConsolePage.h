// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// One editor page as the console, the palette and the text tools see it. The workshop
// implements it over its editor pages (TMyEdit); MemoryPage implements it for klc and
// tests.
//
// Text positions are character offsets into text(), where a line break is the one
// character '\n'.
class ConsolePage
{
public:
    virtual ~ConsolePage() = default;

    virtual QString text() const = 0;
    // Replaces the whole text as one undo step and marks the page modified.
    virtual void setText(const QString &text) = 0;

    virtual QString selectedText() const = 0;   // empty when nothing is selected
    virtual void selectAll() = 0;
    // Replaces the selection by `text`, or inserts it at the caret when nothing is
    // selected, as one undo step; the caret ends after the inserted text (InsertAtCaret).
    virtual void insertAtCaret(const QString &text) = 0;

    virtual int caretPosition() const = 0;
    // Moves the caret and drops the selection; the position is clamped to the text.
    virtual void setCaretPosition(int position) = 0;
    // The word under the caret (letters, digits, '_' and a leading '#'), empty when none.
    virtual QString wordAtCaret() const = 0;

    // FileName: full path of the page's file, empty for a page never saved.
    virtual QString fileName() const = 0;
    virtual void setFileName(const QString &fileName) = 0;
    virtual bool isModified() const = 0;

    // The page's place in the project: RootIndex and UnitIndex, -1 outside the project.
    virtual int rootIndex() const { return -1; }
    virtual int unitIndex() const { return -1; }
};

// The workshop around the pages: the operations of the main window that the console
// calls. Each call works on the pages as they are at that moment; the active page may
// change (openfile, closefile).
class ConsoleHost
{
public:
    virtual ~ConsoleHost() = default;

    // ActiveEditor: the active page, or null when no page is open.
    virtual ConsolePage *activeEditor() = 0;
    // SavePage without the preview flag: writes the page to its FileName. On failure it
    // tells the user which file could not be saved and why, and returns false.
    virtual bool savePage(ConsolePage &page) = 0;
    // "Sa&ve All" (SaveAllPages without the closing flag).
    virtual void saveAllPages() = 0;
    // ClosePage without asking: a modified page is saved first.
    virtual void closePage(ConsolePage &page) = 0;
    // "C&lose All".
    virtual void closeAll() = 0;
    // OpenFileOrProject: a project file opens as the project, any other file in a page
    // that becomes the active page.
    virtual void openFileOrProject(const QString &fileName) = 0;
    // "&Exit": closes the main window (with its own questions).
    virtual void closeMainWindow() = 0;
    // Folders of the open project's roots (empty without a project), for the check of
    // where a macro may write.
    virtual QStringList projectFolders() const = 0;
    virtual QString clipboardText() const = 0;
};

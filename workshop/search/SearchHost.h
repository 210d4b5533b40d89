// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QPoint>
#include <QString>

class ProjectSearchSession;
class TProject;
class TUnit;

// What the searches, the doctor and the statistics need from the workshop's main window.
// The main window implements these over its editor pages, project tree and messages list;
// tests implement them in memory.

// The messages list: `AddMessage`(text, column, root index, unit index, line). An entry
// gets a jump target only when column or line is not 0 or an index is not -1.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual void addMessage(const QString &text, int column = 0, int rootIndex = -1,
                            int unitIndex = -1, int line = 0) = 0;
    // Brings the "Messages" page of the bottom pages to the front.
    virtual void showMessages() {}
};

// One editor page. Offsets count UTF-16 characters of text(), whose line ends are CR LF.
class SearchPage
{
public:
    virtual ~SearchPage() = default;

    virtual QString fileName() const = 0;     // empty for a new page
    virtual int unitIndex() const = 0;        // -1 outside the project
    virtual int rootIndex() const = 0;
    virtual bool isModified() const = 0;
    virtual QString text() const = 0;
    // The selection, start <= end; both equal the caret when nothing is selected.
    virtual qsizetype selectionStart() const = 0;
    virtual qsizetype selectionEnd() const = 0;
    // Selects from `anchor` to `caret` (the caret may come first), puts the caret at
    // `caret` and scrolls it into view.
    virtual void select(qsizetype anchor, qsizetype caret) = 0;
    // Replaces [start, end) by `text`. Calls between beginReplacing and endReplacing form one
    // undo step; the page may detach its highlighter meanwhile.
    virtual void replaceRange(qsizetype start, qsizetype end, const QString &text) = 0;
    virtual void beginReplacing() = 0;
    virtual void endReplacing() = 0;
    // The caret's top-left corner in screen pixels (where the replace prompt goes).
    virtual QPoint caretScreenPos() const = 0;
    // Reads the page's text again from its file (after the file was changed on disk).
    virtual Status reloadFromFile() = 0;
    // Saves the page to its file as "Save" does; false when it could not be saved (the
    // page has told the user why).
    virtual bool save() = 0;
};

// The pages and the project.
class SearchHost : public MessageSink
{
public:
    virtual TProject *project() const = 0;    // null without a project
    virtual int pageCount() const = 0;
    virtual SearchPage *page(int index) const = 0;
    virtual SearchPage *activePage() const = 0;   // null without pages
    // The searches of the "Search results" panel, and bringing the panel to the front.
    virtual ProjectSearchSession &searchSession() = 0;
    virtual void showSearchResults() {}
    // "Sa&ve All" as when closing (SaveAllPages with the closing flag); false when a page
    // could not be saved or the user cancelled.
    virtual bool saveAllPages() = 0;

    // The page showing a file of the project, or null.
    SearchPage *pageOfUnit(int unitIndex, int rootIndex) const;
    // Does a page of the project hold unsaved changes?
    bool projectPageModified() const;
};

// The project tree as the doctor needs it: removing a file removes its node too.
class DoctorTree
{
public:
    virtual ~DoctorTree() = default;
    // Finds the file's node (FindUnitNode) and selects it; false when there is none.
    virtual bool selectUnitNode(const TUnit &unit) = 0;
    // Deletes the node found by selectUnitNode. `unit` is already out of the project.
    virtual void deleteUnitNode(const TUnit &unit) = 0;
};

// The answer to the prompt before a replacement.
enum class PromptAnswer { Yes, No, Cancel, All };

class ReplacePrompt
{
public:
    virtual ~ReplacePrompt() = default;
    // The hit is selected in `page`. Asks "Заменить это находжение "..."?".
    virtual PromptAnswer askReplace(SearchPage &page, const QString &findText) = 0;
};

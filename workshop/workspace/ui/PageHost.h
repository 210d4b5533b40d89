// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

class TMyEdit;

// What the pages need from the window that holds them: the project (when one is open) and
// the recent lists. The main window implements it; tests may use a small fake.
class TPageHost
{
public:
    virtual ~TPageHost() = default;

    // A page of the project was saved (not a preview): the unit with its file name in its
    // root gets today's Modified date when `wasModified`, the project is marked modified.
    virtual void projectPageSaved(TMyEdit &editor, bool wasModified) = 0;
    // A page of the project closed: its unit is no longer open.
    virtual void projectPageClosed(TMyEdit &editor) = 0;
    // Highlighter type of a project unit (its file type), -1 for none.
    virtual int unitHighlighter(int unitIndex, int rootIndex) = 0;
    // A file was opened in a page.
    virtual void fileOpened(const QString &fileName) = 0;

    // The project after "Sa&ve All" and "C&lose All": nothing to do without a project.
    virtual bool projectOpen() const = 0;
    virtual Status saveProject() = 0;       // failure: the message to show
    // The project's file when it has changes to save (closing lists it), else empty.
    virtual QString modifiedProjectFile() const = 0;
    // Closes the project without a question (the pages' close question asked already).
    virtual void closeProjectQuietly() = 0;
};

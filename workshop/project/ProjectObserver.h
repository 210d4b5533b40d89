// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class TProjectRoot;
class TDir;
class TUnit;

// What the project tells the windows that mirror it (the project tree, the editor pages).
// The model knows no window: the workspace implements this interface and hands it to the
// project; every method has a harmless default, so a command-line tool needs none.
class TProjectObserver
{
public:
    virtual ~TProjectObserver() = default;

    // LoadFromFile, in reading order: a root, then its folders with their sub-folders,
    // then its files. Objects stay owned by the project.
    virtual void rootLoaded(TProjectRoot &root) {}
    virtual void dirLoaded(TProjectRoot &root, TDir &dir) {}
    virtual void subDirLoaded(TProjectRoot &root, TDir &dir, const QString &subDir) {}
    virtual void unitLoaded(TProjectRoot &root, TUnit &unit) {}

    // A file that was open when the project was saved: a page that already shows
    // unit.Path takes unit.Index and unit.RootIndex, else a new page opens it. Returns
    // whether the file is open afterwards (without a window to open it in, it stays marked).
    virtual bool openUnit(TUnit &unit) { return true; }

    // Renumber gave an open file new indexes; the page that shows it follows.
    virtual void unitIndexesChanged(const TUnit &unit, int oldRootIndex, int oldIndex) {}

    // IsSaved: does a page show a file of the project (file and root index both 0 or
    // more) whose text is modified?
    virtual bool hasModifiedProjectPage() const { return false; }

    // A line for the messages list ("Project save - Ok.").
    virtual void message(const QString &text) {}
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/ByteMatcher.h"
#include "workshop/search/ProjectScan.h"
#include "workshop/search/SearchResultsModel.h"

#include <QString>

#include <optional>

class Asker;
class SearchHost;

// Find and replace over the files of the open project, as the two find dialogs run it.
struct ProjectFindRequest
{
    QString findText;
    QString replaceText;
    bool replace = false;
    FindOptions options;
    ProjectScanScope scope;
    // The extended dialog: its own checks of the roots and types.
    bool extended = false;
};

// A search ready to run: what to find, in which files, and the list's title.
struct PreparedFind
{
    ByteMatcher matcher;
    QList<SearchTarget> targets;
    QString title;
    std::optional<QString> replacement;   // a replace: the hits are offered, not replaced
};

// 1. checks (empty find text, no root, no type, a bad expression: error box, nothing
//    changed); 2. when a page of the project is modified, offers to save the pages (Cancel:
// nothing changed). The question "Изменить во всем проекте?" of the find dialog is the
// window's to ask. Nothing when the operation ends here.
std::optional<PreparedFind> prepareProjectFind(SearchHost &host, Asker &asker, const ProjectFindRequest &request);

// prepareProjectFind, then the search runs in the host's "Search results" panel, which comes
// to the front. False when it did not start.
bool startProjectFind(SearchHost &host, Asker &asker, const ProjectFindRequest &request);

// Replaces the checked hits, each file once: a file open in a page is changed in the page,
// as one undo step, and the page saved; any other file is written in its own encoding and
// line ends (FileReplace). Written files get `Modified` = now and the project is marked
// modified. A file that changed since the search, or cannot be written, ends the operation
// with its error (files before it stay written). "Произведено замен: N" goes to the
// messages list. Returns N.
qsizetype applyReplacements(SearchHost &host, Asker &asker, const ByteMatcher &matcher, const QString &replacement,
                            const QList<SearchResultsModel::CheckedFile> &files);

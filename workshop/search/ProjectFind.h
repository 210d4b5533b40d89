// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/ProjectScan.h"
#include "workshop/search/TextMatcher.h"

#include <QString>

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
    // The extended dialog: its own entry text, its checks of the roots and types, the
    // hourglass and the switch to the messages.
    bool extended = false;
};

// The outcome, for the window: nothing was done (a question was cancelled or a check
// failed), or the number of hits or replacements.
struct ProjectFindOutcome
{
    bool done = false;
    qsizetype count = 0;
};

// 1. checks (empty find text, no root, no type: error box, nothing changed);
// 2. when a page of the project is modified, offers to save the pages (Cancel: nothing
//    changed);
// 3. finds: one messages-list entry per hit; replaces: every file with hits written once in
//    its own encoding and line ends, its Modified date set, an open page of it read again,
//    the project marked modified. Files without hits are not written.
// 4. "Произведено замен: N" or "Всего найдено: N" in the messages list.
// A file that cannot be read ends the operation before anything is written; one that
// cannot be written ends it with its error (files written before stay written).
// The question "Изменить во всем проекте?" of the find dialog is the window's to ask.
ProjectFindOutcome runProjectFind(SearchHost &host, Asker &asker, const ProjectFindRequest &request);

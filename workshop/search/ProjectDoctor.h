// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/SiteFinding.h"

#include <QString>
#include <QStringList>

#include <functional>

class Asker;
class DoctorTree;
class TProject;

// What the project doctor checks and what it does on a finding.
struct DoctorRequest
{
    enum Action { AutoCure = 0, AskForCure = 1, DetectOnly = 2 };

    bool blankFiles = false;     // "Delete blank files from project"
    bool missingFiles = false;   // "Delete non-existing files from project"
    bool dates = false;          // "Conform data modifycation"
    bool links = false;          // "Check links and pictures" (only listed, never cured)
    bool externalLinks = false;  // "Check external links" (only listed)
    bool html = false;           // "Check HTML" (only listed)
    bool encodings = false;      // "Check encodings" (only listed)
    Action action = AutoCure;
    // Told what is being done, and how far (done of total); false stops the doctor.
    std::function<bool(const QString &stage, int done, int total)> progress;

    bool anyCheck() const
    {
        return blankFiles || missingFiles || dates || links || externalLinks || html || encodings;
    }
};

struct DoctorResult
{
    int found = 0;                  // findings of the three file checks, cured or not
    QList<SiteFinding> cures;       // every cure done, in order (kind Cured)
    QList<SiteFinding> uncured;     // findings of the file checks not cured
    QList<SiteFinding> findings;    // of the site checks, listed only
    bool cancelled = false;         // the progress stopped the site checks
    int total() const { return found + int(findings.size()); }
    // What the results panel lists: the cures, the file checks' findings, the site checks'.
    QList<SiteFinding> listed() const { return cures + uncured + findings; }
};

// "Removed from the project: /path" and the like: a cure as one line.
QString cureLine(const SiteFinding &cure);

// Examines every file of every root once, in project order, skipping files open in a page
// and files whose name was refused when the project was read. Per file, in this order:
//  dates    the file exists and is more than 0.0001 day newer on disk than its Modified
//           date: the date is set to the disk's;
//  blank    the file has 0 bytes (a missing file counts as 0): it is removed from the
//           project, and deleted from the disk after a question naming it (AutoCure asks
//           "Delete the blank file ... from the disk?"; AskForCure's own question counts);
//  missing  the file does not exist: it is removed from the project.
// AutoCure cures, AskForCure asks first (Yes/No), DetectOnly only lists (`uncured`). A file
// removed by one check is not examined by the next.
// Removing needs the file's tree node when `tree` is given ("Указанный файл не найден в
// проекте!" otherwise, nothing removed). The project is marked modified when anything was
// found and the action is not DetectOnly. The site checks (links, HTML, encodings) follow,
// reporting to `request.progress`; when it stops them, what they found so far is kept.
// `onFinding`, when given, hears "Find ... file: " + full name for every finding of the file
// checks in every mode, every cure (cureLine), and every site finding (SiteFindings::lineText).
DoctorResult runDoctor(TProject &project, const DoctorRequest &request, Asker &asker, DoctorTree *tree,
                       const std::function<void(const QString &)> &onFinding = {});

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/search/SiteTextFile.h"
#include "workshop/search/TextMatcher.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

class TProject;
class TUnit;

// Which files of a project a search reads, and how.
struct ProjectScanScope
{
    QList<int> roots;                         // root indexes, in the order searched
    std::array<bool, 11> types{};             // text file types 0..10 searched
    bool subfolders = true;                   // false: only files at a root's top level
    // true: hits lie within one line (the find dialog); false: the whole text is one
    // subject, so a hit may span lines (the extended search).
    bool byLines = false;

    // Every root, every text type.
    static ProjectScanScope wholeProject(const TProject &project);
};

struct ProjectHit
{
    int rootIndex = 0;
    int unitIndex = 0;
    QString path;
    int line = 1;       // from 1
    int column = 1;     // from 1
    QString lineText;   // the line holding the hit's start, without its line end
};

// A file whose text a replace changed, not yet written.
struct ChangedFile
{
    TUnit *unit = nullptr;
    SiteTextFile file;       // as read
    QString newText;
    qsizetype replacements = 0;
};

struct ProjectScanResult
{
    qsizetype hits = 0;
    QList<ChangedFile> changed;   // replacing only: the files with at least one hit
};

// Reads the project's files in project order (each root, each of its files), skipping
// files that do not exist, files of types above 10 or not chosen, files whose name was
// refused when the project was read, and, without subfolders, files in folders. Each hit
// is reported to `onHit` as it is found. With a replacement, the changed texts are
// returned; nothing is written. A file that cannot be read ends the scan with its error.
Result<ProjectScanResult> scanProject(const TProject &project, const ProjectScanScope &scope,
                                      const TextMatcher &matcher,
                                      const std::function<void(const ProjectHit &)> &onHit,
                                      const QString *replacement = nullptr);

// Writes the changed files one after the other; each gets `Modified` = now. The first
// failure ends the writing (files written stay written); `written` gets how many were.
// Files that are links leading outside the project are first taken off `changed`, left
// alone, and named in the failure.
Status writeChangedFiles(QList<ChangedFile> &changed, qsizetype *written = nullptr);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/sitedisk/SiteWalk.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class TDir;
class TFilesOpt;
class TProject;
class TUnit;

// Differences between the roots of a project and their folders on disk, and bringing the
// project in step: new folders and files are added, vanished files dropped.

// One root (or one folder of it) against the disk.
struct RootDiff
{
    int rootIndex = -1;
    QString folder;                              // the root's folder, ending in '/'
    QStringList newDirs;                         // folders the root does not list
    QList<QPair<QString, QString>> newSubDirs;   // (folder, sub-folder) not listed
    QList<SiteFile> newFiles;                    // files on disk the root does not list
    QList<TUnit *> vanished;                     // listed files no longer on disk
    QList<SiteLeftOut> leftOut;
    int excluded = 0;

    int differences() const;
};

struct SiteDiff
{
    QList<RootDiff> roots;
    QStringList problems;        // roots whose folder could not be read

    int newFolderCount() const;
    int newFileCount() const;
    int vanishedCount() const;
    int differences() const;
};

// The project's exclusion rules: the built-in kinds and its own patterns.
SiteExclusion::ExcludeRules ProjectExcludeRules(const TProject &project);

// Every root with a folder of its own against its folder. Roots whose names were refused
// when the project was read are passed over.
SiteDiff DiffWithDisk(const TProject &project);
// One root, or only its folder `dir` (and sub-folder `subDir`). Fails when the folder
// cannot be read.
Result<RootDiff> DiffRoot(const TProject &project, int rootIndex, const QString &dir = {},
                          const QString &subDir = {});

// What AddFromDisk put into the project, for the views that mirror it.
struct SiteAdded
{
    QList<TDir *> dirs;
    QList<QPair<TDir *, QString>> subDirs;
    QList<TUnit *> units;
};

// The project's limit would be passed: the message for the user, empty when it is not.
QString LimitProblem(const TProject &project, const QString &folder, int newFiles);

// Adds the new folders and files of `diff` to its root; each file takes the type of its
// extension in `types` (unknown extensions the last type, "Other binary") and the disk's
// date. Refused before anything changes when the project would pass its file limit.
Result<SiteAdded> AddFromDisk(TProject &project, const RootDiff &diff, const TFilesOpt &types);

// Removes the vanished files of `diff` from the project; `beforeRemove` sees each one while
// it is still alive (the tree drops its node). Returns how many went.
int DropVanished(TProject &project, const RootDiff &diff,
                 const std::function<void(TUnit &)> &beforeRemove = {});

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/search/FileSearch.h"

#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <functional>

class ByteMatcher;
class TProject;
class TProjectRoot;
class TUnit;

// Which files of a project a search reads.
struct ProjectScanScope
{
    QList<int> roots;                         // root indexes, in the order searched
    std::array<bool, 11> types{};             // text file types 0..10 searched
    bool subfolders = true;                   // false: only files at a root's top level

    // Every root, every text type.
    static ProjectScanScope wholeProject(const TProject &project);
    // Whether a file of one of the roots is searched: files of types above 10 or not
    // chosen, files whose name was refused when the project was read, and, without
    // subfolders, files in folders are left out.
    bool takes(const TProjectRoot &root, const TUnit &unit) const;
};

// One file to search, taken from the project before the search starts, so the search may
// run on other threads while the project changes.
struct SearchTarget
{
    int rootIndex = -1;
    int unitIndex = -1;
    QString path;
};

// The files the scope takes, in project order (each root, each of its files).
QList<SearchTarget> collectTargets(const TProject &project, const ProjectScanScope &scope);

struct ScanControl
{
    const std::atomic<bool> *cancel = nullptr;   // set: no further file is searched
    qsizetype maxHitsPerFile = -1;               // 1: only whether a file has hits
    // After each file, on the calling thread: files done so far and in all.
    std::function<void(qsizetype done, qsizetype total)> progress;
};

// Searches the files on several threads. `visit` runs on the calling thread, in the order
// of `targets`, for each file with hits (missing files have none); the file's bytes live
// until it returns, and returning false ends the scan. A file that cannot be read ends the
// scan with its error, after the files before it were visited.
Status scanTargets(const QList<SearchTarget> &targets, const ByteMatcher &matcher,
                   const std::function<bool(const SearchTarget &, const SearchedFile &)> &visit,
                   const ScanControl &control = {});

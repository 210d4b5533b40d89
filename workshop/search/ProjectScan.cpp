// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ProjectScan.h"

#include "workshop/project/klPclasses.h"
#include "workshop/search/ByteMatcher.h"
#include "workshop/search/OrderedWork.h"

#include <optional>
#include <vector>

// The scope holds every root index and has every type checked.
ProjectScanScope ProjectScanScope::wholeProject(const TProject &project)
{
    ProjectScanScope scope;
    for (int i = 0; i < project.NumRoots(); ++i)
        scope.roots.append(i);
    scope.types.fill(true);
    return scope;
}

bool ProjectScanScope::takes(const TProjectRoot &root, const TUnit &unit) const
{
    // A type index that is out of range or unchecked excludes the unit.
    const int type = unit.UnitType.TypeIndex;
    if (type < 0 || type >= int(types.size()) || !types[size_t(type)])
        return false;
    // Without subfolders, only units with an empty Dir are taken.
    if (!subfolders && !unit.Dir.isEmpty())
        return false;
    return !root.NameRefused && !unit.NameRefused && !unit.Path.isEmpty();
}

QList<SearchTarget> collectTargets(const TProject &project, const ProjectScanScope &scope)
{
    QList<SearchTarget> targets;
    for (const int rootIndex : scope.roots) {
        // A root index for which GetRoot gives null is skipped.
        if (const TProjectRoot *root = project.GetRoot(rootIndex)) {
            for (const auto &unit : root->Units()) {
                if (scope.takes(*root, *unit))
                    targets.append(SearchTarget{rootIndex, unit->Index, unit->Path});
            }
        }
    }
    return targets;
}

Status scanTargets(const QList<SearchTarget> &targets, const ByteMatcher &matcher,
                   const std::function<bool(const SearchTarget &, const SearchedFile &)> &visit,
                   const ScanControl &control)
{
    // The cancel flag is only polled, before each file's work and each consume, so a relaxed load
    // is enough.
    const auto cancelled = [&control] { return control.cancel && control.cancel->load(std::memory_order_relaxed); };
    // A file without hits is dropped by its worker at once; one with hits keeps its bytes
    // until it has been visited here.
    std::vector<std::optional<Result<SearchedFile>>> scans(size_t(targets.size()));
    const auto work = [&](qsizetype i) {
        if (cancelled())
            return;
        Result<SearchedFile> scan = searchFile(targets[i].path, matcher, control.maxHitsPerFile);
        // Only failures and files with hits are stored. An empty slot tells consume that the file
        // had no hits.
        if (!scan || !scan->hits.isEmpty())
            scans[size_t(i)].emplace(std::move(scan));
    };
    Status failed;
    const auto consume = [&](qsizetype i) {
        // The slot is moved out and reset so that the file's bytes are freed as soon as it has
        // been visited.
        std::optional<Result<SearchedFile>> scan = std::move(scans[size_t(i)]);
        scans[size_t(i)].reset();
        if (cancelled())
            return false;
        // A file that could not be searched stops the whole scan, and its status is returned.
        // Files visited before it stay visited.
        if (scan && !*scan) {
            failed = scan->status();
            return false;
        }
        // A file without hits still counts for progress. Progress reports i + 1 of the total, e.g.
        // 3 of 10 after the third target.
        const bool goOn = !scan || visit(targets[i], scan->value());
        if (control.progress)
            control.progress(i + 1, targets.size());
        return goOn;
    };
    runInOrder(targets.size(), work, consume);
    // A cancel or a false visit leaves failed as it was constructed.
    return failed;
}

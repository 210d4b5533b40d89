// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/sitedisk/SiteSync.h"

#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/FileTypes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

struct SiteSyncText
{
    Q_DECLARE_TR_FUNCTIONS(SiteSync)
};

// The relative path is "Dir/SubDir/Name" with empty parts dropped; the date is not needed, so it
// stays empty.
QString relativePathOf(const TUnit &unit)
{
    return SiteFile{unit.Dir, unit.SubDir, unit.Name, {}}.relativePath();
}

// An empty `dir` or `subDir` matches any value, so DiffRoot with no folder given checks every unit
// of the root.
bool inPlace(const TUnit &unit, const QString &dir, const QString &subDir)
{
    return (dir.isEmpty() || unit.Dir == dir) && (subDir.isEmpty() || unit.SubDir == subDir);
}

} // namespace

// This is the sum of all four lists; the left-out entries and the excluded count are not part of
// it.
int RootDiff::differences() const
{
    return int(newDirs.size() + newSubDirs.size() + newFiles.size() + vanished.size());
}

int SiteDiff::newFolderCount() const
{
    int n = 0;
    for (const RootDiff &root : roots)
        n += int(root.newDirs.size() + root.newSubDirs.size());
    return n;
}

int SiteDiff::newFileCount() const
{
    int n = 0;
    for (const RootDiff &root : roots)
        n += int(root.newFiles.size());
    return n;
}

int SiteDiff::vanishedCount() const
{
    int n = 0;
    for (const RootDiff &root : roots)
        n += int(root.vanished.size());
    return n;
}

int SiteDiff::differences() const { return newFolderCount() + newFileCount() + vanishedCount(); }

SiteExclusion::ExcludeRules ProjectExcludeRules(const TProject &project)
{
    return SiteExclusion::ExcludeRules(project.ExcludePatterns);
}

// A root with a refused name or no local path fails here, before the disk is read.
Result<RootDiff> DiffRoot(const TProject &project, int rootIndex, const QString &dir,
                          const QString &subDir)
{
    const TProjectRoot *root = project.GetRoot(rootIndex);
    if (!root || root->NameRefused || root->LocalPath.isEmpty())
        return Result<RootDiff>::failure(SiteSyncText::tr("The root has no folder on disk."));
    RootDiff diff;
    diff.rootIndex = rootIndex;
    // The trailing '/' lets `diff.folder + relative` form a full path, which is compared with the
    // project file below and stored as a unit's Path in AddFromDisk.
    diff.folder = ProjectNames::withTrailingSlash(root->LocalPath);
    Result<SiteListing> listing = WalkSite(diff.folder, ProjectExcludeRules(project), dir, subDir);
    if (!listing)
        return listing.status();
    diff.leftOut = listing->leftOut;
    diff.excluded = listing->excluded;

    // When the folder itself is unknown, every one of its sub-folders is reported new as well,
    // since `known` is null.
    for (const SiteFolder &folder : listing->folders) {
        const TDir *known = project.FindDir(rootIndex, folder.name);
        if (!known)
            diff.newDirs << folder.name;
        for (const QString &sub : folder.subDirs) {
            if (!known || !known->SubDirs.contains(sub))
                diff.newSubDirs.append({folder.name, sub});
        }
    }
    // Units are keyed by their relative path, so a file counts as listed only when its folder,
    // sub-folder and name all match.
    QSet<QString> listed;
    listed.reserve(root->NumUnits());
    for (const auto &unit : root->Units())
        listed.insert(relativePathOf(*unit));
    // The project's own file, when it lies in the site, is no page of it.
    const QString ownFile = QFileInfo(project.FileName).absoluteFilePath();
    // The paths seen on disk are kept so the vanished check below can avoid a disk query for most
    // units.
    QSet<QString> onDisk;
    onDisk.reserve(listing->files.size());
    for (const SiteFile &file : listing->files) {
        const QString relative = file.relativePath();
        onDisk.insert(relative);
        if (!listed.contains(relative) && diff.folder + relative != ownFile)
            diff.newFiles << file;
    }
    // Units with refused names and units outside the walked folder or sub-folder are never
    // reported as vanished.
    for (const auto &unit : root->Units()) {
        if (unit->NameRefused || !inPlace(*unit, dir, subDir))
            continue;
        // A file the walk passed over (an excluded kind added by hand) may still be there.
        if (!onDisk.contains(relativePathOf(*unit)) && !QFileInfo::exists(unit->Path))
            diff.vanished << unit.get();
    }
    return diff;
}

SiteDiff DiffWithDisk(const TProject &project)
{
    SiteDiff diff;
    for (int i = 0; i < project.NumRoots(); ++i) {
        const TProjectRoot *root = project.GetRoot(i);
        // The failure of one root does not stop the others: its message goes to `problems`,
        // prefixed with the root's alias.
        if (root->NameRefused)
            continue;
        Result<RootDiff> one = DiffRoot(project, i);
        if (one)
            diff.roots << one.value();
        else
            diff.problems << root->Alias + u": "_s + one.error();
    }
    return diff;
}

// With 120 listed units and 30 new files, total is 150; the message is empty when 150 is within
// MaxUnits and filled in otherwise.
QString LimitProblem(const TProject &project, const QString &folder, int newFiles)
{
    const int total = project.UnitCount() + newFiles;
    if (total <= TProject::MaxUnits)
        return {};
    return SiteSyncText::tr("\"%1\" holds %2 files to add; with the %3 files the project already lists that "
              "makes %4, more than the %5 a project can hold. Nothing was added.")
        .arg(folder).arg(newFiles).arg(project.UnitCount()).arg(total).arg(TProject::MaxUnits);
}

Result<SiteAdded> AddFromDisk(TProject &project, const RootDiff &diff, const TFilesOpt &types)
{
    TProjectRoot *root = project.GetRoot(diff.rootIndex);
    if (!root)
        return Result<SiteAdded>::failure(SiteSyncText::tr("The root is no longer in the project."));
    // The limit is checked before any folder or file is added, so a refusal for this reason leaves
    // the project untouched.
    if (const QString problem = LimitProblem(project, diff.folder, int(diff.newFiles.size()));
        !problem.isEmpty())
        return Result<SiteAdded>::failure(problem);

    SiteAdded added;
    // Folders go first, then sub-folders, then files, because the sub-folder step looks up its
    // folder with FindDir and that folder may be one added here.
    for (const QString &name : diff.newDirs) {
        auto dir = std::make_unique<TDir>(name);
        TDir *raw = dir.get();
        if (Status ok = project.AddDir(std::move(dir), root); !ok)
            return Result<SiteAdded>::failure(ok.error());
        added.dirs << raw;
    }
    for (const auto &[dirName, sub] : diff.newSubDirs) {
        TDir *dir = project.FindDir(diff.rootIndex, dirName);
        if (Status ok = project.AddSubDir(sub, dir, root); !ok)
            return Result<SiteAdded>::failure(ok.error());
        added.subDirs.append({dir, sub});
    }
    // A file whose extension has no type in `types` gets the last type index.
    const int other = TFilesOpt::MaxTypes - 1;
    for (const SiteFile &file : diff.newFiles) {
        auto unit = std::make_unique<TUnit>();
        // This takes the gap between Created and Sent on a fresh unit and keeps that same gap once
        // Created comes from the disk date.
        const TDateTime freshSentOffset = unit->Created - unit->Sent;
        unit->Name = file.name;
        unit->Dir = file.dir;
        unit->SubDir = file.subDir;
        unit->Path = diff.folder + file.relativePath();
        const int type = types.TypeOfExt(QFileInfo(file.name).suffix());
        unit->UnitType.TypeIndex = type >= 0 ? type : other;
        unit->Created = unit->Modified = DayCount::fromDateTime(file.modified);
        unit->Sent = unit->Modified - freshSentOffset;
        unit->RootIndex = root->RootID;
        // The unit is given the next position in the root, which is the unit count before it is
        // added.
        unit->Index = root->NumUnits();
        TUnit *raw = unit.get();
        if (Status ok = project.AddUnit(std::move(unit), root); !ok)
            return Result<SiteAdded>::failure(ok.error());
        added.units << raw;
    }
    return added;
}

// A root that is no longer in the project gives 0 and removes nothing; the count covers only the
// units whose removal succeeded.
int DropVanished(TProject &project, const RootDiff &diff,
                 const std::function<void(TUnit &)> &beforeRemove)
{
    TProjectRoot *root = project.GetRoot(diff.rootIndex);
    if (!root)
        return 0;
    int dropped = 0;
    for (TUnit *unit : diff.vanished) {
        // The callback runs before RemoveUnit, while the unit is still valid.
        if (beforeRemove)
            beforeRemove(*unit);
        if (project.RemoveUnit(unit, root))
            ++dropped;
    }
    return dropped;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/ProjectCommands.h"

#include "workshop/workspace/OpeningCopy.h"

#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"

#include "platform/Asker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// The defaults describe a host without pages. Nothing is open, closing always succeeds, opening
// fails so IsOpen ends false, and notifications do nothing.
bool ProjectCommandHost::isOpenInPage(const QString &) const { return false; }
bool ProjectCommandHost::closePage(const QString &) { return true; }
bool ProjectCommandHost::openPage(TUnit &) { return false; }
void ProjectCommandHost::unitAdded(TUnit &) {}
void ProjectCommandHost::unitChanged(TUnit &) {}
void ProjectCommandHost::unitRemoved(TUnit &) {}
void ProjectCommandHost::dirAdded(TProjectRoot &, TDir &) {}
void ProjectCommandHost::subDirAdded(TProjectRoot &, TDir &, const QString &) {}
void ProjectCommandHost::dirRemoved(TProjectRoot &, TDir &) {}
void ProjectCommandHost::subDirRemoved(TProjectRoot &, TDir &, const QString &) {}
void ProjectCommandHost::rootRemoved(TProjectRoot &) {}

namespace ProjectCommands {

namespace {

bool yes(Asker &asker, AskIcon icon, const QString &text)
{
    return asker.ask(icon, text, AskButtons::YesNo) == AskAnswer::Yes;
}

enum class Removed { Folder, Root };

// The question before removing a folder or root that holds `count` files.
bool confirmRemoval(Asker &asker, Removed what, const QString &name, qsizetype count)
{
    // With files inside, the question uses the warning icon and names the files. An empty folder
    // or root gets a plain question.
    if (count > 0)
        return yes(asker, AskIcon::Warning,
                   what == Removed::Folder
                       ? QCoreApplication::translate("ProjectCommands", "Remove the folder %1\n and all the files in it?").arg(name)
                       : QCoreApplication::translate("ProjectCommands", "Remove the root %1\n and all the files in it?").arg(name));
    return yes(asker, AskIcon::Question,
               what == Removed::Folder ? QCoreApplication::translate("ProjectCommands", "Remove the folder %1?").arg(name)
                                       : QCoreApplication::translate("ProjectCommands", "Remove the root %1?").arg(name));
}

// Deletes the listed files (closing their pages first, saving them) and removes their units.
// A file that cannot be deleted is reported and keeps its unit; false when any did.
bool removeFiles(TProject &project, TProjectRoot &root, const QList<TUnit *> &units,
                 ProjectCommandHost &host)
{
    bool all = true;
    // The loop goes on after a failure, so every file that can go does go. A unit whose page will
    // not close is skipped without a message here.
    for (TUnit *unit : units) {
        const QString path = unit->Path;
        // A unit without a path has no disk work and is just removed.
        if (!path.isEmpty()) {
            if (host.isOpenInPage(path) && !host.closePage(path)) {
                all = false;
                continue;
            }
            if (!DeleteWithOpeningCopy(path)) {
                host.asker().error(DeleteFailed(path));
                all = false;
                continue;
            }
        }
        // The host is told before RemoveUnit, while the unit is still alive.
        host.unitRemoved(*unit);
        project.RemoveUnit(unit, &root);
    }
    return all;
}

// Removes a directory when it is empty; anything else leaves it quietly.
void removeEmptyDir(const QString &path)
{
    // rmdir fails on a directory that still holds anything, so that directory stays. An empty path
    // is not passed on.
    if (!path.isEmpty())
        QDir().rmdir(path);
}

// The folder of `dir` on disk with its sub-folders, deepest first; empty names when the
// folder's names are not single names.
void removeFolderDirs(const TProject &project, const TProjectRoot &root, const TDir &dir)
{
    // A folder whose name was refused has no directory to touch. Sub-folders go before the base,
    // since the base can only be removed once empty.
    if (dir.NameRefused)
        return;
    const QString base = ProjectPlaces::folderOf(project, {root.RootID, dir.Name, {}});
    if (base.isEmpty())
        return;
    for (const QString &sub : dir.SubDirs) {
        // Sub-folder names that are not valid names are never turned into paths.
        if (ProjectPlaces::isValidName(sub))
            removeEmptyDir(base + sub);
    }
    removeEmptyDir(base);
}

QList<TUnit *> unitsOf(const TProjectRoot &root)
{
    // The pointers are copied out so removeFiles can take units out of the root while it walks
    // this list.
    QList<TUnit *> units;
    for (const auto &unit : root.Units())
        units.append(unit.get());
    return units;
}

} // namespace

bool DeleteWithOpeningCopy(const QString &path)
{
    QFileInfo info(path);
    // isSymLink also catches a dangling link, which exists() reports as absent. That way the link
    // itself gets removed.
    if (info.exists() || info.isSymLink()) {
        if (!QFile::remove(path))
            return false;
    }
    // The opening copy is removed even when the file was already gone.
    OpeningCopy::remove(path);
    return true;
}

bool RemoveUnit(TProject &project, TUnit &unit, ProjectCommandHost &host)
{
    Asker &asker = host.asker();
    TProjectRoot *root = project.GetRoot(unit.RootIndex);
    // A unit not found at its index in its root is not acted on. The call returns false without
    // asking anything.
    if (!root || root->unit(unit.Index) != &unit)
        return false;
    const QString path = unit.Path;
    if (!yes(asker, AskIcon::Question, QCoreApplication::translate("ProjectCommands", "Remove the file %1?").arg(path)))
        return false;
    if (!path.isEmpty() && host.isOpenInPage(path) && !host.closePage(path))
        return false;
    host.unitRemoved(unit);
    project.RemoveUnit(&unit, root);
    // After this point the unit is gone from the project whatever the disk answer is. Answering No
    // keeps the file on disk and still returns true.
    if (path.isEmpty())
        return true;
    if (yes(asker, AskIcon::Question, QCoreApplication::translate("ProjectCommands", "Delete the file %1 from the disk?").arg(path))
        && !DeleteWithOpeningCopy(path))
        asker.error(DeleteFailed(path));
    return true;
}

bool RemoveFolder(TProject &project, TProjectRoot &root, TDir &dir, const QString &subDir,
                  ProjectCommandHost &host)
{
    const bool whole = subDir.isEmpty();
    const QList<TUnit *> files = whole ? project.FilesInDir(dir.Name, root.RootID)
                                       : project.FilesInSubDir(dir.Name, root.RootID, subDir);
    if (!confirmRemoval(host.asker(), Removed::Folder, whole ? dir.Name : subDir, files.size()))
        return false;
    // Any file that stays stops here, so its folder stays in the project and on disk. Files
    // already deleted stay deleted.
    if (!removeFiles(project, root, files, host))
        return false;
    if (whole) {
        removeFolderDirs(project, root, dir);
        host.dirRemoved(root, dir);
        project.RemoveDir(&dir, &root);
    } else {
        // The sub-folder's directory is removed only when the parent's name was accepted and the
        // sub-folder name is valid.
        if (!dir.NameRefused && ProjectPlaces::isValidName(subDir))
            removeEmptyDir(ProjectPlaces::folderOf(project, {root.RootID, dir.Name, subDir}));
        host.subDirRemoved(root, dir, subDir);
        project.RemoveSubDir(subDir, &dir, &root);
    }
    return true;
}

bool RemoveRoot(TProject &project, TProjectRoot &root, ProjectCommandHost &host)
{
    // With only two roots, for example, nothing is asked and the error is shown.
    if (project.NumRoots() < 3 || root.RootType == 4) {
        host.asker().error(RootNotRemovable());
        return false;
    }
    const QList<TUnit *> files = unitsOf(root);
    if (!confirmRemoval(host.asker(), Removed::Root, root.Alias, files.size()))
        return false;
    if (!removeFiles(project, root, files, host))
        return false;
    // The root's own directory goes last, and only when empty, after the folders in it.
    for (const auto &dir : root.Dirs())
        removeFolderDirs(project, root, *dir);
    if (!root.NameRefused)
        removeEmptyDir(root.LocalPath);
    host.rootRemoved(root);
    project.RemoveRoot(&root);
    return true;
}

FolderMade CreateFolder(TProject &project, int rootIndex, const QString &dirName,
                        const QString &subDirName, ProjectCommandHost &host)
{
    Asker &asker = host.asker();
    TProjectRoot *root = project.GetRoot(rootIndex);
    if (!root)
        return FolderMade::Nothing;
    TDir *dir = project.FindDir(rootIndex, dirName);
    // An existing folder named `dirName` turns the request into a sub-folder. For example, "img"
    // with "small" makes "img/small". Otherwise the folder `dirName` is made and `subDirName` is
    // ignored.
    const QString name = dir ? subDirName : dirName;
    if (!ProjectPlaces::isValidName(name)) {
        asker.warn(ProjectPlaces::BadFolderName());
        return FolderMade::Nothing;
    }
    if (dir && dir->SubDirs.contains(name, Qt::CaseInsensitive)) {
        asker.warn(FolderExists());
        return FolderMade::Nothing;
    }
    // A parent with a refused name gives no path. The user is still asked, then told that creating
    // failed.
    const QString path = dir && dir->NameRefused
                             ? QString()
                             : ProjectPlaces::folderOf(project, {rootIndex, dirName, dir ? name : QString()});
    // folderOf's path ends in '/', which is chopped for the message.
    const QString shown = path.isEmpty() ? name : path.chopped(1);
    // A folder that is already on disk only joins the project: there is nothing to create.
    const bool onDisk = !path.isEmpty() && QFileInfo(path).isDir();
    if (!onDisk && !yes(asker, AskIcon::Question, QCoreApplication::translate("ProjectCommands", "Create the folder %1?").arg(shown)))
        return FolderMade::Nothing;
    // mkpath also succeeds for a directory that already exists. A folder on disk therefore passes
    // here without a question.
    if (path.isEmpty() || !QDir().mkpath(path)) {
        asker.error(CreateFolderFailed(shown));
        return FolderMade::Nothing;
    }
    if (dir) {
        if (Status added = project.AddSubDir(name, dir, root); !added) {
            asker.error(added.error());
            return FolderMade::Nothing;
        }
        host.subDirAdded(*root, *dir, name);
        return FolderMade::SubFolder;
    }
    auto made = std::make_unique<TDir>(name);
    // The raw pointer is taken before the move, for the host's notification.
    TDir *raw = made.get();
    if (Status added = project.AddDir(std::move(made), root); !added) {
        asker.error(added.error());
        return FolderMade::Nothing;
    }
    host.dirAdded(*root, *raw);
    return FolderMade::Folder;
}

} // namespace ProjectCommands

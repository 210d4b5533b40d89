// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/projecttree/ProjectPlace.h"

#include <QCoreApplication>
#include <QString>

class Asker;
class TDir;
class TProject;
class TProjectRoot;
class TUnit;

// What the project commands need around the model: the user, the editor pages and the
// views that mirror the project (the tree). Every hook but asker() has a harmless default.
class ProjectCommandHost
{
public:
    virtual ~ProjectCommandHost() = default;

    virtual Asker &asker() = 0;

    // Is the file shown in an editor page?
    virtual bool isOpenInPage(const QString &path) const;
    // Closes the page of the file without a question, saving a modified page first; false
    // when the page stays open (its file could not be written).
    virtual bool closePage(const QString &path);
    // Opens the unit's file in a new page with its indexes; the result becomes IsOpen.
    virtual bool openPage(TUnit &unit);

    // The model changed; removed objects are still alive during the call.
    virtual void unitAdded(TUnit &unit);
    virtual void unitChanged(TUnit &unit);     // its type (and so its image) changed
    virtual void unitRemoved(TUnit &unit);
    virtual void dirAdded(TProjectRoot &root, TDir &dir);
    virtual void subDirAdded(TProjectRoot &root, TDir &dir, const QString &subDir);
    virtual void dirRemoved(TProjectRoot &root, TDir &dir);
    virtual void subDirRemoved(TProjectRoot &root, TDir &dir, const QString &subDir);
    virtual void rootRemoved(TProjectRoot &root);
};

// Removing files, folders and roots, and creating folders, with the workshop's questions.
// Each returns true when the model changed the way the user asked.
namespace ProjectCommands {

inline QString DeleteFailed(const QString &path)
{
    return QCoreApplication::translate("ProjectCommands", "Error deleting the file %1").arg(path);
}
inline QString RootNotRemovable() { return QCoreApplication::translate("ProjectCommands", "This root cannot be removed"); }
inline QString FolderExists() { return QCoreApplication::translate("ProjectCommands", "A folder with this name already exists!"); }
inline QString CreateFolderFailed(const QString &path)
{
    return QCoreApplication::translate("ProjectCommands", "Error creating the folder %1").arg(path);
}

// "&Remove Unit...": asks, closes the page (saving it), removes the unit, then asks
// whether to delete the file from disk. A file that cannot be deleted is reported.
bool RemoveUnit(TProject &project, TUnit &unit, ProjectCommandHost &host);

// "&Remove folder..." on a folder (`subDir` empty) or a sub-folder of it: asks, deletes
// the files the project lists there, removes empty directories, removes the folder from
// the project. A file that cannot be deleted stays in the project, and so does its folder.
bool RemoveFolder(TProject &project, TProjectRoot &root, TDir &dir, const QString &subDir,
                  ProjectCommandHost &host);

// "&Remove root...": refused for the template root and while fewer than three roots
// exist; otherwise as RemoveFolder for all the root's files and folders.
bool RemoveRoot(TProject &project, TProjectRoot &root, ProjectCommandHost &host);

// What CreateFolder made.
enum class FolderMade { Nothing, Folder, SubFolder };

// "Create new folder": `dirName` names an existing folder of the root: the sub-folder
// `subDirName` is made in it; otherwise the folder `dirName`. Invalid names, an existing
// sub-folder, a refused question and a directory that cannot be made give Nothing (the
// user is told what was wrong, but not after answering No).
FolderMade CreateFolder(TProject &project, int rootIndex, const QString &dirName,
                        const QString &subDirName, ProjectCommandHost &host);

// Deletes a project file from disk and, when that worked, its opening copy. A file that is
// already gone counts as deleted.
bool DeleteWithOpeningCopy(const QString &path);

} // namespace ProjectCommands

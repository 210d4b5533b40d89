// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Asker;
class TDir;
class TProject;
class TProjectRoot;
class TUnit;
struct WorkshopSettings;

// What the project-making wizards (new file, page header, new project, root, project
// properties) need from the main window. Every hook but the three accessors has a harmless
// default, so tests and tools implement only what they look at.
class WizardHost
{
public:
    virtual ~WizardHost() = default;

    virtual WorkshopSettings &settings() = 0;
    virtual Asker &asker() = 0;
    virtual TProject *project() = 0;   // the open project, null without one

    // Is `path` shown in an editor page?
    virtual bool isOpenInPage(const QString &path) const;
    // Opens `path` in a new page; unitIndex and rootIndex -1 for a file outside the project.
    virtual void openPage(const QString &path, int unitIndex, int rootIndex);
    // A file, folder or root joined the open project: the tree shows it.
    virtual void unitAdded(TUnit &unit);
    virtual void rootAdded(TProjectRoot &root);
    // A folder (`subDir` empty) or a sub-folder of `dir` was made in `root`.
    virtual void dirAdded(TProjectRoot &root, TDir &dir, const QString &subDir);
    // A root's alias or type changed: its tree node follows.
    virtual void rootChanged(TProjectRoot &root);
    // The "Add file to project" dialog for a file chosen outside the project, preset as
    // described by the arguments; returns the added file or null. The default adds it
    // without asking: the file is copied into the root's folder (folder, sub-folder) unless
    // it lies there already, and added with the type of its extension.
    virtual TUnit *addFileToProject(TProject &project, int rootIndex, const QString &dir,
                                    const QString &subDir, const QString &sourcePath,
                                    int fileType, bool openForEdit);
    // The new-project wizard replaces the open project with the one it made.
    virtual void closeProject();
    virtual bool openProject(const QString &fileName);
};

// The default of WizardHost::addFileToProject, for callers that want it directly. The copy
// target must not exist unless it is the source itself; null when the copy or AddUnit fails.
TUnit *AddFileDirectly(TProject &project, int rootIndex, const QString &dir,
                       const QString &subDir, const QString &sourcePath, int fileType);

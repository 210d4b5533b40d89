// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/projecttree/ProjectPlace.h"

#include <QCoreApplication>
#include <QString>

class ProjectCommandHost;
class TProject;
class TUnit;

// Adding files to the project, cloning and moving them, and changing their properties.
namespace FileCommands {

inline QString CannotLoad() { return QCoreApplication::translate("FileCommands", "Cannot load!"); }
inline QString NameTaken() { return QCoreApplication::translate("FileCommands", "A file with this name already exists."); }
inline QString CopyFailed(const QString &path)
{
    return QCoreApplication::translate("FileCommands", "Error copying the file %1").arg(path);
}

// One file of "Add file to project".
struct AddFileRequest
{
    ProjectPlace place;
    QString source;        // the file to add
    QString targetName;    // its name in the project
    int type = 0;          // file type 0..17
    bool openForEdit = false;
};

// Copies the file to its place (asking before it overwrites anything) and adds it, or
// refreshes the unit the root already lists under that name. Returns the added or
// refreshed unit; null when nothing was added (the user was told why, unless he said No).
TUnit *AddFile(TProject &project, const AddFileRequest &request, ProjectCommandHost &host);

// "Clo&ne": a copy of the unit's file at `place` under `name`, added with the unit's
// properties. Null when refused or failed (told).
TUnit *CloneUnit(TProject &project, TUnit &unit, const ProjectPlace &place,
                 const QString &name, ProjectCommandHost &host);

// The properties dialog's move: the page of the file is closed (saved first), the file
// cloned to its new place, the old unit removed and its file deleted; a page that was open
// opens the new file. Null when the move failed: the old unit and its page stay.
TUnit *MoveUnit(TProject &project, TUnit &unit, const ProjectPlace &place,
                const QString &name, ProjectCommandHost &host);

// Changes of type and upload mark from the properties dialog.
struct UnitProperties
{
    int type = 0;
    bool uploadable = false;
    QString chmod;         // empty: the server's default
};
// Applies what differs from the unit (the permissions only to an uploadable file); true
// when anything changed.
bool ApplyUnitProperties(TProject &project, TUnit &unit, const UnitProperties &properties,
                         ProjectCommandHost &host);

// Copies `source` over `target` through a temporary file beside the target, so that a
// failed copy leaves the target as it was.
bool CopyOver(const QString &source, const QString &target);

} // namespace FileCommands

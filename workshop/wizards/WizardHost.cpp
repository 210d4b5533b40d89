// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/WizardHost.h"

#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// These defaults let a host ignore the page and tree hooks. No path counts as open, the hooks do
// nothing, and openProject reports success without opening anything.
bool WizardHost::isOpenInPage(const QString &) const { return false; }
void WizardHost::openPage(const QString &, int, int) {}
void WizardHost::unitAdded(TUnit &) {}
void WizardHost::rootAdded(TProjectRoot &) {}
void WizardHost::rootChanged(TProjectRoot &) {}
void WizardHost::dirAdded(TProjectRoot &, TDir &, const QString &) {}
void WizardHost::closeProject() {}
bool WizardHost::openProject(const QString &) { return true; }

TUnit *WizardHost::addFileToProject(TProject &project, int rootIndex, const QString &dir,
                                    const QString &subDir, const QString &sourcePath,
                                    int fileType, bool)
{
    // openForEdit is ignored here, and nothing is asked of the user.
    return AddFileDirectly(project, rootIndex, dir, subDir, sourcePath, fileType);
}

TUnit *AddFileDirectly(TProject &project, int rootIndex, const QString &dir,
                       const QString &subDir, const QString &sourcePath, int fileType)
{
    TProjectRoot *root = project.GetRoot(rootIndex);
    // An unknown root index, or a dir or subDir that ProjectNames::isSingleName rejects, gives
    // null before anything touches the disk.
    if (!root || !ProjectNames::isSingleName(dir) || !ProjectNames::isSingleName(subDir))
        return nullptr;
    const QString folder = ProjectNames::withTrailingSlash(root->LocalPath)
                           + ProjectNames::withTrailingSlash(dir)
                           + ProjectNames::withTrailingSlash(subDir);
    const QString name = QFileInfo(sourcePath).fileName();
    const QString target = folder + name;
    // When the target already is the source file, nothing is copied. Otherwise an existing target,
    // a failed mkpath or a failed copy all give null, so nothing is ever overwritten.
    if (QFileInfo(target) != QFileInfo(sourcePath)) {
        if (QFileInfo::exists(target) || !QDir().mkpath(folder) || !QFile::copy(sourcePath, target))
            return nullptr;
    }
    auto unit = std::make_unique<TUnit>();
    unit->Name = name;
    unit->Dir = dir;
    unit->SubDir = subDir;
    unit->RootIndex = root->RootID;
    // A negative file type falls back to type index 0.
    unit->UnitType.TypeIndex = fileType < 0 ? 0 : fileType;
    unit->Path = target;
    // The root's unit count before adding is the position the new unit takes.
    unit->Index = root->NumUnits();
    // The raw pointer is taken before the move empties the unique_ptr. If AddUnit refuses, null is
    // returned and a copied file stays on disk.
    TUnit *raw = unit.get();
    return project.AddUnit(std::move(unit), root) ? raw : nullptr;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/projecttree/FileCommands.h"

#include "platform/AtomicFile.h"
#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ProjectCommands.h"

#include "platform/Asker.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace FileCommands {

namespace {

// True when both names lead to the same file entry. AddFile and CloneUnit use it to learn whether
// there is anything to copy at all.
bool sameFile(const QString &a, const QString &b)
{
    return QFileInfo(a) == QFileInfo(b);
}

// Any answer but Yes counts as a refusal. Callers return null without an error message, because
// the user chose this.
bool mayOverwrite(Asker &asker, const QString &target)
{
    return asker.ask(AskIcon::Warning,
                     QCoreApplication::translate("FileCommands", "Overwrite the existing file %1?").arg(target),
                     AskButtons::YesNo) == AskAnswer::Yes;
}

// The target's full name for a name the user typed; empty (after telling) when the name or
// the place cannot hold a file.
QString targetOf(const TProject &project, const ProjectPlace &place, const QString &name,
                 Asker &asker)
{
    // The name is checked before the place. A bad name gets the file-name warning and never
    // reaches fullName.
    if (!ProjectPlaces::isValidName(name)) {
        asker.warn(ProjectPlaces::BadFileName());
        return {};
    }
    // fullName gives an empty string when the place cannot hold a file. The user gets the
    // folder-name warning, and the empty result makes every caller stop on isEmpty.
    const QString target = ProjectPlaces::fullName(project, place, name);
    if (target.isEmpty())
        asker.warn(ProjectPlaces::BadFolderName());
    return target;
}

// The unit's Index is set to the root's count before adding it; for example, a root listing 4
// units gives index 4. The host hears of the unit only after AddUnit succeeded. On failure the
// reason is shown and null returned.
TUnit *addUnit(TProject &project, std::unique_ptr<TUnit> unit, ProjectCommandHost &host)
{
    TProjectRoot *root = project.GetRoot(unit->RootIndex);
    unit->Index = root->NumUnits();
    // The raw pointer must be taken before the move, because `unit` is empty after std::move.
    TUnit *raw = unit.get();
    if (Status added = project.AddUnit(std::move(unit), root); !added) {
        host.asker().error(added.error());
        return nullptr;
    }
    host.unitAdded(*raw);
    return raw;
}

} // namespace

bool CopyOver(const QString &source, const QString &target)
{
    // Only success is passed on. Callers report their own CopyFailed text with the source path.
    return AtomicFile::copy(source, target).ok();
}

TUnit *AddFile(TProject &project, const AddFileRequest &request, ProjectCommandHost &host)
{
    Asker &asker = host.asker();
    const QString target = targetOf(project, request.place, request.targetName, asker);
    if (target.isEmpty())
        return nullptr;
    // The copy is false when the file already sits at its target. Then only the unit is added or
    // refreshed, and no bytes are copied.
    const bool copy = !sameFile(request.source, target);
    if (TUnit *existing = project.FindUnit(request.place.rootIndex, target)) {
        // A unit whose file is open in a page is not refreshed, so the page and the file cannot
        // drift apart. The overwrite question below is asked even when nothing will be copied.
        if (host.isOpenInPage(existing->Path)) {
            asker.error(CannotLoad());
            return nullptr;
        }
        if (!mayOverwrite(asker, target))
            return nullptr;
        if (copy && !CopyOver(request.source, target)) {
            asker.error(CopyFailed(request.source));
            return nullptr;
        }
        // Refreshing keeps the unit and its index and stamps it with the current time. It reports
        // the root changed and tells the host, which redraws the unit's image for the new type.
        existing->Modified = DayCount::now();
        existing->UnitType.TypeIndex = request.type;
        project.RootChanged(project.GetRoot(existing->RootIndex));
        host.unitChanged(*existing);
        return existing;
    }
    if (copy) {
        // Here no unit lists the target. A file on disk that is not in the project is still
        // protected by the question, and mkpath creates missing folders before the copy.
        if (QFileInfo::exists(target) && !mayOverwrite(asker, target))
            return nullptr;
        if (!QDir().mkpath(QFileInfo(target).path()) || !CopyOver(request.source, target)) {
            asker.error(CopyFailed(request.source));
            return nullptr;
        }
    }
    auto unit = std::make_unique<TUnit>();
    unit->Name = request.targetName;
    unit->Dir = request.place.dir;
    unit->SubDir = request.place.subDir;
    unit->RootIndex = request.place.rootIndex;
    unit->UnitType.TypeIndex = request.type;
    // Only types 0 to 10 are opened for editing. The page's success then replaces the flag, so a
    // page that failed to open leaves IsOpen false.
    unit->IsOpen = request.openForEdit && request.type <= 10;
    unit->Path = target;
    unit->Uploadable = project.GetRoot(request.place.rootIndex)->Uploaded;
    TUnit *added = addUnit(project, std::move(unit), host);
    if (added && added->IsOpen)
        added->IsOpen = host.openPage(*added);
    return added;
}

TUnit *CloneUnit(TProject &project, TUnit &unit, const ProjectPlace &place,
                 const QString &name, ProjectCommandHost &host)
{
    Asker &asker = host.asker();
    const QString target = targetOf(project, place, name, asker);
    if (target.isEmpty())
        return nullptr;
    // A name the root already lists is refused before any question or copy.
    if (project.FileInRoot(place.rootIndex, target)) {
        asker.error(NameTaken());
        return nullptr;
    }
    // No overwrite question when the target is the unit's own file.
    if (QFileInfo::exists(target) && !sameFile(target, unit.Path) && !mayOverwrite(asker, target))
        return nullptr;
    // A unit without a path has nothing to copy. This is reported as a copy failure with the empty
    // path.
    if (unit.Path.isEmpty() || !QDir().mkpath(QFileInfo(target).path())
        || !CopyOver(unit.Path, target)) {
        asker.error(CopyFailed(unit.Path));
        return nullptr;
    }
    auto clone = std::make_unique<TUnit>();
    // Assign copies the unit's properties; the place fields are then replaced. Uploadable can only
    // be lowered here, never raised, so a non-uploadable unit stays so even in an uploaded root.
    clone->Assign(unit);
    clone->Path = target;
    clone->Name = name;
    clone->Dir = place.dir;
    clone->SubDir = place.subDir;
    clone->RootIndex = place.rootIndex;
    if (!project.GetRoot(place.rootIndex)->Uploaded)
        clone->Uploadable = false;
    clone->Modified = DayCount::now();
    clone->IsOpen = false;
    clone->Selected = false;
    return addUnit(project, std::move(clone), host);
}

TUnit *MoveUnit(TProject &project, TUnit &unit, const ProjectPlace &place,
                const QString &name, ProjectCommandHost &host)
{
    const QString oldPath = unit.Path;
    // The old path is kept in a copy because it is still needed after the old unit has left the
    // project. An empty path has no file and so no page.
    const bool wasOpen = !oldPath.isEmpty() && host.isOpenInPage(oldPath);
    // The page is closed (and saved) before the copy, so the clone gets the saved text. If it will
    // not close, nothing has changed yet.
    if (wasOpen && !host.closePage(oldPath))
        return nullptr;
    TUnit *moved = CloneUnit(project, unit, place, name, host);
    if (!moved) {
        // The clone failed: the old unit is still in place and its page is reopened.
        if (wasOpen)
            unit.IsOpen = host.openPage(unit);
        return nullptr;
    }
    // The host is told before RemoveUnit so it still sees a live unit. A failed delete of the old
    // file is reported, but the move still counts as done.
    host.unitRemoved(unit);
    project.RemoveUnit(&unit, project.GetRoot(unit.RootIndex));
    if (!ProjectCommands::DeleteWithOpeningCopy(oldPath))
        host.asker().error(ProjectCommands::DeleteFailed(oldPath));
    if (wasOpen)
        moved->IsOpen = host.openPage(*moved);
    return moved;
}

bool ApplyUnitProperties(TProject &project, TUnit &unit, const UnitProperties &properties,
                         ProjectCommandHost &host)
{
    bool changed = false;
    // A type change stamps Modified and tells the host, whose image depends on the type. An
    // upload-mark change stamps Modified without telling.
    if (properties.type != unit.UnitType.TypeIndex) {
        unit.Modified = DayCount::now();
        unit.UnitType.TypeIndex = properties.type;
        host.unitChanged(unit);
        changed = true;
    }
    if (properties.uploadable != unit.Uploadable) {
        unit.Modified = DayCount::now();
        unit.Uploadable = properties.uploadable;
        changed = true;
    }
    // The permissions belong to uploadable files; a new choice counts even when the mark
    // stayed as it was.
    if (unit.Uploadable && properties.chmod != unit.Chmod) {
        unit.Chmod = properties.chmod;
        changed = true;
    }
    // The project is marked modified once for any number of changes.
    if (changed)
        project.Modified = true;
    return changed;
}

} // namespace FileCommands

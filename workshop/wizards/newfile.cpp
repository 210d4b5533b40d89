// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/newfile.h"

#include "platform/Asker.h"
#include "platform/AtomicFile.h"
#include "platform/IniCount.h"
#include "platform/IniFile.h"
#include "workshop/console/FileMessages.h"
#include "workshop/project/ProjectNames.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/TemplateDescription.h"
#include "workshop/wizards/WizardHost.h"
#include "workshop/wizards/WizardNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString badName()
{
    return QCoreApplication::translate("NewFile", "Enter a valid file name before going on.");
}

// Shows the message and returns it as a failure, so a caller can report and stop in one step.
Status refused(Asker &asker, const QString &text)
{
    asker.error(text);
    return Status::failure(text);
}

// True when nothing is at `target`; otherwise only a Yes to the overwrite question allows
// replacing it.
bool mayReplace(Asker &asker, const QString &target)
{
    return !QFileInfo::exists(target)
           || asker.ask(AskIcon::Warning, FileMessages::overwrite(target), AskButtons::YesNo)
                  == AskAnswer::Yes;
}

Status copyReplacing(const QString &source, const QString &target)
{
    // Copying a file onto itself counts as success and leaves the file untouched.
    if (QFileInfo(source) == QFileInfo(target))
        return {};
    if (Status copied = AtomicFile::copy(source, target); !copied)
        return Status::failure(FileMessages::copyFailed(source, target, copied.error()));
    return {};
}

} // namespace

QString NewFileName(const QString &name, const QString &ext)
{
    // "index" with "html" gives "index.html"; "index.htm" stays as it is; an empty extension
    // leaves any name unchanged.
    if (!QFileInfo(name).suffix().isEmpty() || ext.isEmpty())
        return name;
    return name + u'.' + ext;
}

Result<NewFileOutcome> FinishNewFile(const NewFileAnswers &a, WizardHost &host)
{
    Asker &asker = host.asker();
    TProject *project = a.toProject ? host.project() : nullptr;
    const QString name = NewFileName(a.name.trimmed(), a.ext.trimmed());
    // An empty name, a missing root in project mode, a missing folder otherwise, or a name the
    // project already lists at that place all give the same message.
    if (a.name.trimmed().isEmpty() || (a.toProject && (!project || !project->GetRoot(a.rootIndex)))
        || (!a.toProject && !QFileInfo(a.folder).isDir())
        || (project && project->FileExistsAt(a.rootIndex, a.dirIndex, a.subDir, name)))
        return refused(asker, badName());
    if (Status ok = WizardNames::checkTypedName(name, WizardNames::fileNameWhat()); !ok)
        return refused(asker, ok.error());

    QString folder;
    QString dirName;
    if (project) {
        const TDir *dir = project->GetDir(a.rootIndex, a.dirIndex);
        dirName = dir ? dir->Name : QString();
        // The subfolder must pass isSingleName before it is joined into the path.
        if (!ProjectNames::isSingleName(a.subDir))
            return refused(asker, badName());
        // The target folder is the root's local path, then the folder name, then the subfolder,
        // each given a trailing slash.
        folder = ProjectNames::withTrailingSlash(project->GetRoot(a.rootIndex)->LocalPath)
                 + ProjectNames::withTrailingSlash(dirName) + ProjectNames::withTrailingSlash(a.subDir);
    } else {
        folder = ProjectNames::withTrailingSlash(a.folder);
    }
    const QString target = folder + name;
    // A page already open under this path is refused only outside a project.
    if (!project && host.isOpenInPage(target))
        return refused(asker, FileMessages::alreadyOpen(target));
    // A file on disk is never replaced without asking, listed in the project or not.
    if (!mayReplace(asker, target))
        return Status::failure({});

    // A wizard template copies nothing here. The job carries the target and its place so the page
    // header wizard makes the file.
    if (a.entry.wizard) {
        NewFileOutcome outcome;
        outcome.wizardJob = FileWizJob{target, project, a.rootIndex, dirName, a.subDir, false};
        return outcome;
    }

    // Refused associated files and a damaged count are only reported as warnings. The kept files
    // are copied or added below.
    const TemplateStore::Associated assoc = TemplateStore::associatedFiles(a.entry);
    if (!assoc.refused.isEmpty())
        asker.warn(QCoreApplication::translate("NewFile", "Files outside the template's folder are not copied:\n%1")
                       .arg(assoc.refused.join(u'\n')));
    if (assoc.damaged)
        asker.warn(IniCount::damagedText(a.entry.iniPath,
                                         QString::fromUtf16(TemplateDescription::ResSection),
                                         TemplateDescription::ResCount.name()));
    if (!project) {
        // Outside a project, each kept file is copied beside the target. A declined overwrite
        // skips that file, and a failed copy is shown without stopping the loop.
        for (const QString &file : assoc.kept) {
            const QString copy = folder + QFileInfo(file).fileName();
            if (!mayReplace(asker, copy))
                continue;
            if (Status copied = copyReplacing(file, copy); !copied)
                asker.error(copied.error());
        }
    } else if (!assoc.kept.isEmpty() && asker.confirm(QCoreApplication::translate(
                   "NewFile", "Add the %n associated file(s) to the project?", nullptr, int(assoc.kept.size())))) {
        // In a project, one confirmation adds every kept file. Each file's type comes from its
        // extension.
        const TFilesOpt &types = host.settings().Owner.FileTypes;
        for (const QString &file : assoc.kept)
            host.addFileToProject(*project, a.rootIndex, dirName, a.subDir, file,
                                  types.TypeOfExt(QFileInfo(file).suffix()), true);
    }

    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return refused(asker, FileMessages::folderNotCreated(folder));
    // The new file is the template's content file copied to the target.
    if (Status ok = copyReplacing(a.entry.contentPath, target); !ok)
        return refused(asker, ok.error());
    // Outside a project, the page opens with no unit index or root (-1, -1).
    if (!project) {
        host.openPage(target, -1, -1);
        return NewFileOutcome{};
    }
    TProjectRoot *root = project->GetRoot(a.rootIndex);
    auto unit = std::make_unique<TUnit>();
    unit->Name = name;
    unit->Dir = dirName;
    unit->SubDir = a.subDir;
    unit->RootIndex = root->RootID;
    unit->UnitType.TypeIndex = a.type;
    // Only types 0..10 are marked open and opened after creation.
    unit->IsOpen = a.type >= 0 && a.type <= 10;
    unit->Path = target;
    // The unit is numbered after the units the root already has.
    unit->Index = root->NumUnits();
    unit->Uploadable = root->Uploaded;
    // The raw pointer is taken before the move so the unit can still be reported and opened after
    // AddUnit owns it.
    TUnit *raw = unit.get();
    if (Status added = project->AddUnit(std::move(unit), root); !added)
        return refused(asker, added.error());
    host.unitAdded(*raw);
    if (raw->IsOpen)
        host.openPage(target, raw->Index, raw->RootIndex);
    return NewFileOutcome{};
}

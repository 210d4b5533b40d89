// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/WizardEntry.h"

#include "workshop/wizards/WizardHost.h"
#include "workshop/wizards/ui/TFileWizForm.h"
#include "workshop/wizards/ui/TNewFileForm.h"
#include "workshop/wizards/ui/TNewProjForm.h"
#include "workshop/wizards/ui/TNewRootForm.h"
#include "workshop/wizards/ui/TProjPropForm.h"

#include <QFileInfo>

// The New file form lives in an inner scope, so it is destroyed before any wizard opens; only its
// job is kept. A cancelled form returns false. An accepted form with no job returns true without a
// wizard.
bool RunNewFileDialog(WizardHost &host, QWidget *parent, TProjectRoot *presetRoot,
                      TDir *presetDir, const QString &presetSubDir)
{
    std::optional<FileWizJob> wizardJob;
    {
        TNewFileForm form(host, parent);
        form.PresetRoot = presetRoot;
        form.PresetDir = presetDir;
        form.PresetSubDir = presetSubDir;
        if (form.exec() != QDialog::Accepted)
            return false;
        wizardJob = form.wizardJob();
    }
    if (!wizardJob)
        return true;
    // The wizard's title is the target's complete base name; for example, "docs/index.html" gives
    // "index".
    return RunFileWizard(host, *wizardJob, QFileInfo(wizardJob->target).completeBaseName(), parent);
}

bool RunFileWizard(WizardHost &host, const FileWizJob &job, const QString &title, QWidget *parent)
{
    TFileWizForm wizard(host, job, title, parent);
    return wizard.exec() == QDialog::Accepted;
}

bool RunNewProjectWizard(WizardHost &host, QWidget *parent)
{
    TNewProjForm wizard(host, parent);
    return wizard.exec() == QDialog::Accepted;
}

// Without an open project, this returns false and no dialog is created.
bool RunRootWizard(WizardHost &host, TProjectRoot *root, QWidget *parent)
{
    TProject *project = host.project();
    if (!project)
        return false;
    TNewRootForm wizard(host, *project, root, parent);
    return wizard.exec() == QDialog::Accepted;
}

// Without an open project, this returns false and no dialog is created.
bool RunProjectProperties(WizardHost &host, QWidget *parent)
{
    TProject *project = host.project();
    if (!project)
        return false;
    TProjPropForm form(host, *project, parent);
    return form.exec() == QDialog::Accepted;
}

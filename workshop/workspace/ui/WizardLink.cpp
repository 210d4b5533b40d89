// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/WizardLink.h"

#include "workshop/project/klPclasses.h"
#include "workshop/projecttree/ui/TAddFileForm.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/workspace/ui/Pages.h"
#include "workshop/workspace/ui/TMainForm.h"

#include <QFileInfo>
#include <QSet>

WorkshopSettings &WorkshopWizardHost::settings()
{
    return m_form.settings();
}

Asker &WorkshopWizardHost::asker()
{
    return m_form.asker();
}

TProject *WorkshopWizardHost::project()
{
    return m_form.CurrentProject();
}

bool WorkshopWizardHost::isOpenInPage(const QString &path) const
{
    return m_form.pages().FindPageByName(path) >= 0;
}

void WorkshopWizardHost::openPage(const QString &path, int unitIndex, int rootIndex)
{
    // The unit's IsOpen flag follows whether LoadPage succeeded; nothing is marked when no project
    // is open or the indexes name no unit.
    const bool opened = m_form.pages().LoadPage(path, unitIndex, rootIndex);
    if (TProject *open = m_form.CurrentProject()) {
        if (TUnit *unit = open->GetUnit(rootIndex, unitIndex))
            unit->IsOpen = opened;
    }
}

void WorkshopWizardHost::unitAdded(TUnit &unit)
{
    if (TProjTree *tree = m_tree())
        tree->unitAdded(unit);
}

void WorkshopWizardHost::rootAdded(TProjectRoot &root)
{
    if (TProjTree *tree = m_tree())
        tree->rootAdded(root);
}

void WorkshopWizardHost::dirAdded(TProjectRoot &root, TDir &dir, const QString &subDir)
{
    TProjTree *tree = m_tree();
    if (!tree)
        return;
    // An empty subDir means the folder itself was added; otherwise a subfolder inside it was.
    if (subDir.isEmpty())
        tree->dirAdded(root, dir);
    else
        tree->subDirAdded(root, dir, subDir);
}

void WorkshopWizardHost::rootChanged(TProjectRoot &root)
{
    if (TProjTree *tree = m_tree())
        tree->rootChanged(root);
}

TUnit *WorkshopWizardHost::addFileToProject(TProject &project, int rootIndex, const QString &dir,
                                            const QString &subDir, const QString &sourcePath,
                                            int fileType, bool openForEdit)
{
    // Without a tree the dialog cannot run, so the base WizardHost version adds the file instead.
    TProjTree *tree = m_tree();
    if (!tree) {
        TUnit *unit = WizardHost::addFileToProject(project, rootIndex, dir, subDir, sourcePath,
                                                   fileType, openForEdit);
        return unit;
    }
    // Holds the address of every unit already in any root, so the unit the dialog adds can be told
    // apart from an existing unit with the same name.
    QSet<const TUnit *> before;
    for (const auto &root : project.Roots()) {
        for (const auto &unit : root->Units())
            before.insert(unit.get());
    }
    const QFileInfo source(sourcePath);
    // The dialog starts at the wizard's place and with the source file's folder open and that file
    // selected.
    TAddFileForm form(project, *tree, settings(), ProjectPlace{rootIndex, dir, subDir}, &m_form);
    form.setFolder(source.absolutePath());
    form.selectFiles({source.fileName()});
    // A cancelled dialog, or one that added nothing, gives no unit.
    if (form.exec() != QDialog::Accepted || form.lastAdded().isEmpty())
        return nullptr;
    // The user may have chosen another place: the new unit is the one not there before.
    for (const auto &root : project.Roots()) {
        for (const auto &unit : root->Units()) {
            // Only a unit that is new and carries the dialog's last added name is returned,
            // whichever root it went to.
            if (!before.contains(unit.get()) && unit->Name == form.lastAdded())
                return unit.get();
        }
    }
    // Null when no new unit has that name.
    return nullptr;
}

void WorkshopWizardHost::closeProject()
{
    m_form.CloseProject();
}

bool WorkshopWizardHost::openProject(const QString &fileName)
{
    return m_form.OpenFileOrProject(fileName);
}

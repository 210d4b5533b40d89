// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/WizardHost.h"

#include <functional>

class TMainForm;
class TProjTree;

// The main window as the wizards see it: its settings, pages and project, and the project
// tree that shows what the wizards add.
class WorkshopWizardHost : public WizardHost
{
public:
    // `tree` gives the project tree when one is there (it is made after this host).
    WorkshopWizardHost(TMainForm &form, std::function<TProjTree *()> tree)
        : m_form(form), m_tree(std::move(tree))
    {
    }

    WorkshopSettings &settings() override;
    Asker &asker() override;
    TProject *project() override;

    bool isOpenInPage(const QString &path) const override;
    void openPage(const QString &path, int unitIndex, int rootIndex) override;
    void unitAdded(TUnit &unit) override;
    void rootAdded(TProjectRoot &root) override;
    void dirAdded(TProjectRoot &root, TDir &dir, const QString &subDir) override;
    void rootChanged(TProjectRoot &root) override;
    // The "Add file to project" dialog of the tree, preset with the place and the file.
    TUnit *addFileToProject(TProject &project, int rootIndex, const QString &dir,
                            const QString &subDir, const QString &sourcePath, int fileType,
                            bool openForEdit) override;
    void closeProject() override;
    bool openProject(const QString &fileName) override;

private:
    TMainForm &m_form;
    std::function<TProjTree *()> m_tree;
};

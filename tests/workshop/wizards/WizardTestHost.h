// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScriptedAsker.h"
#include "tests/text/PrintQString.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/WizardHost.h"

#include <QStringList>

#include <memory>

// A wizard host for tests: real settings with the shipped file types, a scripted asker, an
// optional open project, and a record of what the main window would have been told.
class WizardTestHost : public WizardHost
{
public:
    WizardTestHost();

    WorkshopSettings &settings() override { return m_settings; }
    Asker &asker() override { return scripted; }
    TProject *project() override { return openProject_.get(); }

    bool isOpenInPage(const QString &path) const override { return openPages.contains(path); }
    void openPage(const QString &path, int, int) override { openPages << path; }
    void unitAdded(TUnit &unit) override;
    void rootAdded(TProjectRoot &root) override;
    void closeProject() override { openProject_.reset(); closed = true; }
    bool openProject(const QString &fileName) override;

    // A project in `folder` with the roots "MainRoot" and "Шаблон" and their folders.
    TProject &makeProject(const QString &folder);

    ScriptedAsker scripted;
    std::unique_ptr<TProject> openProject_;
    QStringList openPages;
    QStringList treeNodes;    // names of the units and roots added
    bool closed = false;

private:
    WorkshopSettings m_settings;
};

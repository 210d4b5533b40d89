// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScriptedAsker.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/projecttree/ui/ProjectTreeHost.h"
#include "workshop/settings/WorkshopSettings.h"

#include <QSet>
#include <QStringList>

#include <memory>

// An editor page held in memory that knows its place in the project.
class ProjectPage : public MemoryPage
{
public:
    ProjectPage(const QString &text, const QString &fileName, int root, int unit)
        : MemoryPage(text, fileName), m_root(root), m_unit(unit) {}
    int rootIndex() const override { return m_root; }
    int unitIndex() const override { return m_unit; }

private:
    int m_root;
    int m_unit;
};

// The main window as the tree sees it: one active page in memory, open pages as a set of
// file names, the file types of the shipped table.
class TreeTestHost : public ProjectTreeHost
{
public:
    TreeTestHost();

    TProject *project() override { return m_project; }
    Asker &asker() override { return scripted; }
    WorkshopSettings &settings() override { return m_settings; }
    ConsolePage *activePage() override { return page.get(); }
    ConsolePage *focusedPage() override { return pageHasFocus ? page.get() : nullptr; }
    bool isOpenInPage(const QString &path) const override { return openPages.contains(path); }
    bool openPage(const QString &path, int unitIndex, int rootIndex) override;
    bool closePage(const QString &path) override;
    void newUnit(TProjectRoot *root, TDir *dir, const QString &subDir) override;

    void setProject(TProject *project) { m_project = project; }

    ScriptedAsker scripted;
    std::unique_ptr<ProjectPage> page;
    bool pageHasFocus = false;
    QSet<QString> openPages;
    QStringList events;

private:
    TProject *m_project = nullptr;
    WorkshopSettings m_settings;
};

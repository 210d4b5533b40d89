// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/WizardHost.h"

#include <QStringList>

// The workshop's main window as the New file dialog sees it: no project, the pages it
// opens recorded; with `fileTypes`, the file types of that ft.ini.
class NewFileHost : public WizardHost
{
public:
    explicit NewFileHost(Asker &asker, const QString &fileTypes = {}) : m_asker(asker)
    {
        if (!fileTypes.isEmpty())
            (void)m_settings.Owner.FileTypes.Load(fileTypes);
    }
    WorkshopSettings &settings() override { return m_settings; }
    Asker &asker() override { return m_asker; }
    TProject *project() override { return nullptr; }
    void openPage(const QString &path, int, int) override { pages << path; }
    QStringList pages;

private:
    Asker &m_asker;
    WorkshopSettings m_settings;
};

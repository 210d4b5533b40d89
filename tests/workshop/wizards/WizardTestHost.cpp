// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardTestHost.h"

#include "tests/support/TestSupport.h"

#include <QDir>

using namespace Qt::StringLiterals;

// The file types are read from the tree named by WEBORIA_SOURCE_DIR, and the load result is
// ignored; the current user's name and URL are fixed values that tests can compare against.
WizardTestHost::WizardTestHost()
{
    (void)m_settings.Owner.FileTypes.Load(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/init/ft.ini"_s);
    m_settings.CurrentUser.First_Name = u"Ivan"_s;
    m_settings.CurrentUser.Last_Name = u"Petrov"_s;
    m_settings.CurrentUser.URL = u"http://www.site.example/"_s;
}

// Both hooks append to the same list, so treeNodes keeps units and roots in the order the wizard
// reported them.
void WizardTestHost::unitAdded(TUnit &unit) { treeNodes << unit.Name; }
void WizardTestHost::rootAdded(TProjectRoot &root) { treeNodes << root.Alias; }

// Assigning openProject_ destroys any open project before the load; the new project stays open
// even when LoadFromFile fails, and its questions go to the scripted asker.
bool WizardTestHost::openProject(const QString &fileName)
{
    TProjectEnvironment env;
    env.asker = &scripted;
    openProject_ = std::make_unique<TProject>(u"Untitled"_s, true, QString(), fileName, QString(), env);
    return bool(openProject_->LoadFromFile(fileName));
}

// The folder is joined to names with no separator added, so it must already end in one.
TProject &WizardTestHost::makeProject(const QString &folder)
{
    TProjectEnvironment env;
    env.asker = &scripted;
    openProject_ = std::make_unique<TProject>(u"Site"_s, true, u"http://www.site.example/"_s,
                                              folder + u"site.klp"_s, u"Ivan Petrov"_s, env);
    openProject_->SetRootDir(folder);
    // MainRoot is uploaded and has the site URL; the type 4 root gets no URL and is not uploaded.
    for (const auto &[alias, type] : {std::pair{u"MainRoot"_s, 0}, std::pair{u"Шаблон"_s, 4}}) {
        auto root = std::make_unique<TProjectRoot>();
        root->Alias = alias;
        root->RootDir = alias;
        root->RootType = type;
        root->Uploaded = type != 4;
        root->RootURL = type == 4 ? QString() : u"http://www.site.example/"_s;
        (void)openProject_->AddRoot(std::move(root), true);
        // Each root's folder is created on disk so wizards can write files under it.
        QDir().mkpath(folder + alias);
    }
    openProject_->TemplateRootId = 1;
    return *openProject_;
}

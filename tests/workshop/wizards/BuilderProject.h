// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/TestSupport.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/project/klPclasses.h"

#include <QDir>

#include <memory>

// A page that is a file of the project.
class ProjectPage : public MemoryPage
{
public:
    ProjectPage(const TUnit &unit, QString text = {})
        : MemoryPage(std::move(text), unit.Path), m_root(unit.RootIndex), m_unit(unit.Index)
    {
    }
    int rootIndex() const override { return m_root; }
    int unitIndex() const override { return m_unit; }

private:
    int m_root;
    int m_unit;
};

// A project in a fresh folder: root 0 "Main" (folder www, folders "docs" with sub-folder
// "old" and "img"), root 1 "Pics" (folder pics) with another address.
struct BuilderProject
{
    explicit BuilderProject(const QString &name)
    {
        folder = TestSupport::freshDir(name);
        project = std::make_unique<TProject>(QStringLiteral("Site"), false,
                                             QStringLiteral("http://site.test"),
                                             folder + QStringLiteral("site.klp"), QString());
        project->SetRootDir(folder);
        addRoot(QStringLiteral("Main"), QStringLiteral("www"), QStringLiteral("http://site.test/"));
        addRoot(QStringLiteral("Pics"), QStringLiteral("pics"), QStringLiteral("http://img.test/"));
        auto docs = std::make_unique<TDir>(QStringLiteral("docs"));
        docs->SubDirs.append(QStringLiteral("old"));
        (void)project->AddDir(std::move(docs), project->GetRoot(0));
        (void)project->AddDir(std::make_unique<TDir>(QStringLiteral("img")), project->GetRoot(0));
        for (const QString &sub : {QStringLiteral("www/docs/old"), QStringLiteral("www/img"),
                                   QStringLiteral("pics")})
            QDir().mkpath(folder + sub);
    }

    void addRoot(const QString &alias, const QString &dir, const QString &url)
    {
        auto root = std::make_unique<TProjectRoot>();
        root->Alias = alias;
        root->RootDir = dir;
        root->RootURL = url;
        (void)project->AddRoot(std::move(root), true);
    }

    // Adds a file (and writes it) and returns it.
    TUnit *addFile(int rootIndex, const QString &name, const QString &dir = {},
                   const QString &subDir = {}, int type = 0)
    {
        TProjectRoot *root = project->GetRoot(rootIndex);
        auto unit = std::make_unique<TUnit>();
        unit->Name = name;
        unit->Dir = dir;
        unit->SubDir = subDir;
        unit->RootIndex = rootIndex;
        unit->Index = root->NumUnits();
        unit->UnitType.TypeIndex = type;
        QString path = root->LocalPath + QLatin1Char('/');
        for (const QString &part : {dir, subDir})
            if (!part.isEmpty())
                path += part + QLatin1Char('/');
        unit->Path = path + name;
        TestSupport::writeAll(unit->Path, "x");
        TUnit *added = unit.get();
        (void)project->AddUnit(std::move(unit), root);
        return added;
    }

    QString folder;
    std::unique_ptr<TProject> project;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a project in step with its folder: what appeared, what vanished, the project's
// own exclude patterns, and adding one folder.
#include "tests/support/TestSupport.h"
#include "tests/workshop/sitedisk/SiteFixture.h"
#include "workshop/sitedisk/SiteAdopt.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList newFiles(const RootDiff &diff)
{
    QStringList paths;
    for (const SiteFile &file : diff.newFiles)
        paths << file.relativePath();
    return paths;
}

std::unique_ptr<TProject> adoptAndReload(const QString &parent)
{
    Result<AdoptedSite> adopted = AdoptSite({.siteFolder = parent + u"site"_s}, shippedFileTypes());
    EXPECT_TRUE(adopted);
    EXPECT_TRUE(adopted->project->SaveToFile());
    auto project = std::make_unique<TProject>(QString(), false, QString(), QString(), QString());
    EXPECT_TRUE(project->LoadFromFile(parent + u"site.klp"_s));
    return project;
}

TEST(SyncWithDisk, FreshlyAdoptedProjectIsInStep)
{
    const QString parent = copySiteFixture(u"instep"_s);
    const auto project = adoptAndReload(parent);
    const SiteDiff diff = DiffWithDisk(*project);
    EXPECT_EQ(diff.differences(), 0);
    EXPECT_TRUE(diff.problems.isEmpty());
}

TEST(SyncWithDisk, ListsWhatAppearedAndVanishedAndBringsItIn)
{
    const QString parent = copySiteFixture(u"changes"_s);
    const auto project = adoptAndReload(parent);
    const QString site = parent + u"site/"_s;
    QDir().mkpath(site + u"news/2024"_s);
    TestSupport::writeAll(site + u"news/2024/march.html"_s, "<p>March</p>\n");
    TestSupport::writeAll(site + u"docs/img/photo.jpg"_s, "jpg");
    TestSupport::writeAll(site + u"news/draft.html~"_s, "backup");
    ASSERT_TRUE(QFile::remove(site + u"style.css"_s));

    SiteDiff diff = DiffWithDisk(*project);
    ASSERT_EQ(diff.roots.size(), 1);
    RootDiff &root = diff.roots.first();
    EXPECT_EQ(root.newDirs, QStringList{u"news"_s});
    EXPECT_EQ(root.newSubDirs, (QList<QPair<QString, QString>>{{u"news"_s, u"2024"_s}}));
    EXPECT_EQ(newFiles(root), (QStringList{u"docs/img/photo.jpg"_s, u"news/2024/march.html"_s}));
    ASSERT_EQ(root.vanished.size(), 1);
    EXPECT_EQ(root.vanished.first()->Name, u"style.css"_s);

    Result<SiteAdded> added = AddFromDisk(*project, root, shippedFileTypes());
    ASSERT_TRUE(added) << added.error().toStdString();
    EXPECT_EQ(added->units.size(), 2);
    EXPECT_EQ(added->units.first()->UnitType.TypeIndex, 11);
    QStringList told;
    EXPECT_EQ(DropVanished(*project, root, [&](TUnit &unit) { told << unit.Name; }), 1);
    EXPECT_EQ(told, QStringList{u"style.css"_s});
    EXPECT_EQ(DiffWithDisk(*project).differences(), 0);

    // The indexes stay the positions, so the project saves and reads back whole.
    ASSERT_TRUE(project->SaveToFile());
    TProject reread(QString(), false, QString(), QString(), QString());
    ASSERT_TRUE(reread.LoadFromFile(parent + u"site.klp"_s));
    EXPECT_EQ(DiffWithDisk(reread).differences(), 0);
    EXPECT_EQ(reread.GetRoot(0)->NumUnits(), 8);
}

TEST(SyncWithDisk, ProjectPatternsAreKeptInTheFileAndLeaveFilesOut)
{
    const QString parent = copySiteFixture(u"patterns"_s);
    auto project = adoptAndReload(parent);
    project->ExcludePatterns = {u"*.psd"_s, u"drafts"_s};
    ASSERT_TRUE(project->SaveToFile());
    const QString site = parent + u"site/"_s;
    TestSupport::writeAll(site + u"logo.psd"_s, "psd");
    QDir().mkpath(site + u"drafts"_s);
    TestSupport::writeAll(site + u"drafts/idea.html"_s, "idea");
    TestSupport::writeAll(site + u"kept.html"_s, "kept");

    TProject reread(QString(), false, QString(), QString(), QString());
    ASSERT_TRUE(reread.LoadFromFile(parent + u"site.klp"_s));
    EXPECT_EQ(reread.ExcludePatterns, (QStringList{u"*.psd"_s, u"drafts"_s}));
    const SiteDiff diff = DiffWithDisk(reread);
    ASSERT_EQ(diff.roots.size(), 1);
    EXPECT_EQ(newFiles(diff.roots.first()), QStringList{u"kept.html"_s});
    EXPECT_TRUE(diff.roots.first().newDirs.isEmpty());

    // An empty list takes the key away again, so older readers see the layout they know.
    reread.ExcludePatterns.clear();
    ASSERT_TRUE(reread.SaveToFile());
    EXPECT_FALSE(TestSupport::readAll(parent + u"site.klp"_s).contains("Exclude_Patterns"));
}

TEST(SyncWithDisk, AddingOneFolderTakesOnlyThatFolder)
{
    const QString parent = copySiteFixture(u"onefolder"_s);
    const auto project = adoptAndReload(parent);
    const QString site = parent + u"site/"_s;
    TestSupport::writeAll(site + u"docs/new.html"_s, "new");
    TestSupport::writeAll(site + u"elsewhere.html"_s, "elsewhere");

    Result<RootDiff> diff = DiffRoot(*project, 0, u"docs"_s);
    ASSERT_TRUE(diff);
    EXPECT_EQ(newFiles(diff.value()), QStringList{u"docs/new.html"_s});
    EXPECT_TRUE(diff->newDirs.isEmpty());
    EXPECT_TRUE(diff->vanished.isEmpty());
}

TEST(SyncWithDisk, ProjectFileInsideTheSiteIsNoPageOfIt)
{
    const QString parent = copySiteFixture(u"inside"_s);
    Result<AdoptedSite> adopted = AdoptSite({.siteFolder = parent + u"site"_s,
                                             .projectFile = parent + u"site/site.klp"_s},
                                            shippedFileTypes());
    ASSERT_TRUE(adopted);
    EXPECT_FALSE(adopted->project->PathVirtual);
    ASSERT_TRUE(adopted->project->SaveToFile());
    EXPECT_EQ(DiffWithDisk(*adopted->project).differences(), 0);
}

} // namespace

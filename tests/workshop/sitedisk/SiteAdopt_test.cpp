// SPDX-License-Identifier: GPL-3.0-or-later
// Adopting a site folder as it is: what comes in, what is left out and why, and that the
// site stays untouched.
#include "tests/support/TestSupport.h"
#include "tests/workshop/sitedisk/SiteFixture.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/sitedisk/SiteAdopt.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList unitPaths(const TProjectRoot &root)
{
    QStringList paths;
    for (const auto &unit : root.Units())
        paths << SiteFile{unit->Dir, unit->SubDir, unit->Name, {}}.relativePath();
    return paths;
}

int typeOf(const TProjectRoot &root, const QString &name)
{
    for (const auto &unit : root.Units()) {
        if (unit->Name == name)
            return unit->UnitType.TypeIndex;
    }
    return -100;
}

TEST(AdoptSite, TakesEveryFileButTheExcludedKindsAndWritesNothing)
{
    ASSERT_FALSE(shippedFileTypes().Types.isEmpty());
    const QString parent = copySiteFixture(u"adopt"_s);
    const QString site = parent + u"site"_s;
    const auto before = checksums(site);

    Result<AdoptedSite> adopted = AdoptSite({.siteFolder = site}, shippedFileTypes());
    ASSERT_TRUE(adopted) << adopted.error().toStdString();
    const TProject &project = *adopted->project;
    ASSERT_EQ(project.NumRoots(), 1);
    const TProjectRoot &root = *project.GetRoot(0);
    EXPECT_EQ(root.RootDir, u"site"_s);
    EXPECT_EQ(root.LocalPath, site);
    EXPECT_EQ(project.Alias, u"site"_s);
    EXPECT_EQ(project.FileName, parent + u"site.klp"_s);
    EXPECT_TRUE(project.PathVirtual);   // the project lies beside its site: it can move with it
    EXPECT_EQ(project.LastFTP, 0);      // never published: the first upload offers every file

    EXPECT_EQ(unitPaths(root), (QStringList{u"README"_s, u"index.html"_s, u"link-inside.html"_s,
                                            u"style.css"_s, u"docs/guide.html"_s,
                                            u"docs/img/logo.png"_s,
                                            u"новая папка с пробелами/страница 1.html"_s}));
    EXPECT_EQ(project.DirNames(0), (QStringList{u"docs"_s, u"новая папка с пробелами"_s}));
    EXPECT_EQ(project.FindDir(0, u"docs"_s)->SubDirs, QStringList{u"img"_s});
    EXPECT_EQ(typeOf(root, u"index.html"_s), 0);
    EXPECT_EQ(typeOf(root, u"style.css"_s), 1);
    EXPECT_EQ(typeOf(root, u"logo.png"_s), 11);
    EXPECT_EQ(typeOf(root, u"README"_s), TFilesOpt::MaxTypes - 1);
    for (int i = 0; i < root.NumUnits(); ++i) {
        EXPECT_TRUE(QFileInfo(root.unit(i)->Path).isFile()) << root.unit(i)->Path.toStdString();
        EXPECT_EQ(root.unit(i)->Index, i);
    }

    QStringList leftOut;
    for (const SiteLeftOut &left : adopted->root.found.leftOut)
        leftOut << left.path;
    EXPECT_EQ(leftOut, (QStringList{u"link-outside.txt"_s, u"docs/img/deep/"_s}));
    EXPECT_TRUE(adopted->root.found.leftOut.first().reason.contains(u"outside"_s));
    EXPECT_TRUE(adopted->root.found.leftOut.last().reason.contains(u"1 file"_s));
    // .git .hg .svn .#index.html .DS_Store .index.html.swp Backup_of_site.klp Thumbs.db
    // index.html.~tmp index.html~ old.klp.bak docs/.DS_Store
    EXPECT_EQ(adopted->root.found.excluded, 12);

    ASSERT_TRUE(adopted->project->SaveToFile());
    EXPECT_EQ(checksums(site), before);

    TProject reread(QString(), false, QString(), QString(), QString());
    ASSERT_TRUE(reread.LoadFromFile(parent + u"site.klp"_s));
    EXPECT_EQ(unitPaths(*reread.GetRoot(0)), unitPaths(root));
    EXPECT_EQ(reread.GetRoot(0)->LocalPath, site);
    EXPECT_EQ(reread.LastFTP, 0);
}

TEST(AdoptSite, ProjectElsewhereKeepsAnAbsoluteRootFolder)
{
    const QString parent = copySiteFixture(u"elsewhere"_s);
    const QString projects = TestSupport::freshDir(u"elsewhere-projects"_s);
    Result<AdoptedSite> adopted = AdoptSite({.siteFolder = parent + u"site/"_s,
                                             .projectFile = projects + u"my.klp"_s,
                                             .alias = u"My site"_s},
                                            shippedFileTypes());
    ASSERT_TRUE(adopted) << adopted.error().toStdString();
    EXPECT_FALSE(adopted->project->PathVirtual);
    EXPECT_EQ(adopted->project->GetRootDir(), parent);
    EXPECT_EQ(adopted->project->Alias, u"My site"_s);
}

TEST(AdoptRoot, SecondRootBesideTheFirstAndRefusals)
{
    const QString parent = copySiteFixture(u"second"_s);
    QDir().mkpath(parent + u"cgi-bin"_s);
    TestSupport::writeAll(parent + u"cgi-bin/form.pl"_s, "print 1;\n");
    Result<AdoptedSite> adopted = AdoptSite({.siteFolder = parent + u"site"_s}, shippedFileTypes());
    ASSERT_TRUE(adopted);
    TProject &project = *adopted->project;

    Result<AdoptedRoot> cgi = AdoptRoot(project, parent + u"cgi-bin"_s, u"CGI"_s, 2, shippedFileTypes());
    ASSERT_TRUE(cgi) << cgi.error().toStdString();
    EXPECT_EQ(project.NumRoots(), 2);
    EXPECT_EQ(project.GetRoot(1)->Alias, u"CGI"_s);
    EXPECT_EQ(project.GetRoot(1)->RootType, 2);
    ASSERT_EQ(project.GetRoot(1)->NumUnits(), 1);
    EXPECT_EQ(project.GetRoot(1)->unit(0)->UnitType.TypeIndex, 5);   // Perl
    EXPECT_EQ(project.GetRoot(1)->unit(0)->RootIndex, 1);

    // the same folder twice, a folder that is not beside the others, a missing one
    for (const QString &folder : {parent + u"cgi-bin"_s, parent + u"site/docs"_s, parent + u"nothing"_s}) {
        Result<AdoptedRoot> refused = AdoptRoot(project, folder, {}, 0, shippedFileTypes());
        EXPECT_FALSE(refused) << folder.toStdString();
        EXPECT_TRUE(refused.error().contains(QFileInfo(folder).fileName())) << refused.error().toStdString();
        EXPECT_EQ(project.NumRoots(), 2);
    }
}

TEST(AdoptRoot, TooManyFilesChangeNothing)
{
    const QString parent = copySiteFixture(u"limit"_s);
    TProject project(u"full"_s, false, QString(), parent + u"full.klp"_s, QString());
    project.SetRootDir(parent);
    auto root = std::make_unique<TProjectRoot>();
    root->RootDir = u"full"_s;
    TProjectRoot *full = root.get();
    ASSERT_TRUE(project.AddRoot(std::move(root), true));
    for (int i = 0; i < TProject::MaxUnits - 3; ++i) {
        auto unit = std::make_unique<TUnit>();
        unit->Name = u"p%1.html"_s.arg(i);
        ASSERT_TRUE(project.AddUnit(std::move(unit), full));
    }
    project.Modified = false;

    Result<AdoptedRoot> refused = AdoptRoot(project, parent + u"site"_s, {}, 0, shippedFileTypes());
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(u"7 files"_s)) << refused.error().toStdString();
    EXPECT_TRUE(refused.error().contains(u"5000"_s));
    EXPECT_EQ(project.NumRoots(), 1);
    EXPECT_EQ(project.UnitCount(), TProject::MaxUnits - 3);
    EXPECT_FALSE(project.Modified);
}

struct FtpCase
{
    const char16_t *address;
    bool ok;
    const char16_t *server;
    int port;
    const char16_t *user;
    const char16_t *dir;
};

class FtpAddress : public testing::TestWithParam<FtpCase> {};

TEST_P(FtpAddress, FillsTheAccountButNeverAPassword)
{
    const FtpCase &c = GetParam();
    Result<TFTPInfo> ftp = ParseFtpAddress(QString::fromUtf16(c.address));
    ASSERT_EQ(ftp.ok(), c.ok) << ftp.error().toStdString();
    if (!c.ok)
        return;
    EXPECT_EQ(ftp->Server, QString::fromUtf16(c.server));
    EXPECT_EQ(ftp->Port, c.port);
    EXPECT_EQ(ftp->User, QString::fromUtf16(c.user));
    EXPECT_EQ(ftp->Dir, QString::fromUtf16(c.dir));
    EXPECT_TRUE(ftp->Password.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, FtpAddress,
    testing::Values(FtpCase{u"ftp://anna@example.org/htdocs", true, u"example.org", 21, u"anna", u"/htdocs"},
                    FtpCase{u"ftp://u@127.0.0.1:2121/", true, u"127.0.0.1", 2121, u"u", u"/"},
                    FtpCase{u"ftp://u@host", true, u"host", 21, u"u", u"/"},
                    FtpCase{u"ftp://u:secret@host/x", false, u"", 0, u"", u""},
                    FtpCase{u"http://u@host/x", false, u"", 0, u"", u""},
                    FtpCase{u"ftp:///x", false, u"", 0, u"", u""}));

} // namespace

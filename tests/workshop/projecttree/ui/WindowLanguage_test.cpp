// SPDX-License-Identifier: GPL-3.0-or-later
// The project tree's dialogs speak one language: every text they show, English or Russian.
#include "../SampleProject.h"
#include "TreeTestHost.h"

#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowTexts.h"
#include "workshop/projecttree/ui/TAddFileForm.h"
#include "workshop/projecttree/ui/TFilePropForm.h"
#include "workshop/projecttree/ui/TNewDirForm.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/projecttree/ui/TSrcViewForm.h"
#include "workshop/projecttree/ui/TSyncForm.h"
#include "workshop/sitedisk/SiteSync.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The sample project loaded into a tree, with one file new on disk and one gone from it.
struct Services
{
    Services()
    {
        site = SampleProject::copySite(u"language"_s);
        TestSupport::writeAll(site + u"www/news.html"_s, "news");
        (void)QFile::remove(site + u"www/style.css"_s);
        project = SampleProject::load(site, &tree);
        host.setProject(project.get());
    }
    QTreeWidgetItem *node(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    TreeTestHost host;
    TProjTree tree{host};
    QString site;
    std::unique_ptr<TProject> project;
    SiteDiff diff;
};

struct WindowCase
{
    const char *name;
    std::function<std::unique_ptr<QWidget>(Services &)> make;
};

const WindowCase Windows[] = {
    {"SyncForm", [](Services &s) {
         s.diff = DiffWithDisk(*s.project);
         return std::make_unique<TSyncForm>(*s.project, s.diff);
     }},
    {"AddFileForm", [](Services &s) {
         return std::make_unique<TAddFileForm>(*s.project, s.tree, s.host.settings(),
                                               s.tree.nodePlace(s.node(u"docs"_s)));
     }},
    {"NewDirForm", [](Services &s) {
         return std::make_unique<TNewDirForm>(*s.project, s.tree, s.tree.nodePlace(s.node(u"Main"_s)));
     }},
    {"FilePropForm", [](Services &s) {
         return std::make_unique<TFilePropForm>(*s.project, *TProjTree::nodeUnit(s.node(u"about.html"_s)),
                                                s.tree, s.host.settings());
     }},
    {"SrcViewForm", [](Services &) { return std::make_unique<TSrcViewForm>(); }},
};

class ProjectTreeWindowLanguage : public testing::TestWithParam<std::tuple<WindowCase, UiLanguage>>
{
protected:
    void TearDown() override { TestSupport::useLanguage(UiLanguage::English); }
};

TEST_P(ProjectTreeWindowLanguage, ShowsNoTextOfTheOtherLanguage)
{
    const auto &[window, language] = GetParam();
    TestSupport::useLanguage(language);
    Services services;
    const std::unique_ptr<QWidget> form = window.make(services);
    // The sample project's root, folder and file names are the user's data; languages and
    // the Enter key keep their names.
    const QStringList foreign = TestSupport::foreignTexts(
        *form, language,
        {u"Main"_s, u"Шаблон"_s, u"docs"_s, u"img"_s, u"old"_s, u"about"_s, u"news"_s, u"style"_s,
         u"Enter"_s, u"JavaScript"_s, u"VBScript"_s, u"Perl"_s, u"Java"_s, u"Pascal"_s});
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ProjectTreeWindowLanguage,
                         testing::Combine(testing::ValuesIn(Windows),
                                          testing::Values(UiLanguage::English, UiLanguage::Russian)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == UiLanguage::Russian ? "_Russian" : "_English");
                         });

} // namespace

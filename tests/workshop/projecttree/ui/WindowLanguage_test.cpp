// SPDX-License-Identifier: GPL-3.0-or-later
// The project tree's dialogs speak one language: every text they show, English or Russian.
#include "../SampleProject.h"
#include "TreeTestHost.h"

#include "tests/support/LanguageWalk.h"
#include "tests/support/TestSupport.h"
#include "workshop/projecttree/ui/FormParts.h"
#include "workshop/projecttree/ui/TAddFileForm.h"
#include "workshop/projecttree/ui/TFilePropForm.h"
#include "workshop/projecttree/ui/TNewDirForm.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/projecttree/ui/TSrcViewForm.h"
#include "workshop/projecttree/ui/TSyncForm.h"
#include "workshop/settings/FileTypes.h"
#include "workshop/sitedisk/SiteSync.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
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
    // "Source..." shows the chosen file in the source viewer, a child of the dialog.
    {"AddFileFormShowingASource", [](Services &s) {
         auto form = std::make_unique<TAddFileForm>(*s.project, s.tree, s.host.settings(),
                                                    s.tree.nodePlace(s.node(u"docs"_s)));
         form->setFolder(TestSupport::dataFile(u"projecttree/incoming"_s));
         form->selectFiles({u"notes.txt"_s});
         form->SourceBtn->click();
         const auto *viewer = form->findChild<TSrcViewForm *>();
         EXPECT_TRUE(viewer && viewer->isVisible());
         EXPECT_TRUE(viewer && !viewer->Memo1->toPlainText().isEmpty());
         return form;
     }},
};

class ProjectTreeWindowLanguage : public TestSupport::LanguageWalk<>
{
};

const char *windowName(int index)
{
    return Windows[index].name;
}

TEST_P(ProjectTreeWindowLanguage, ShowsNoTextOfTheOtherLanguage)
{
    Services services;
    const std::unique_ptr<QWidget> form = Windows[window()].make(services);
    // The sample project's root, folder and file names are the user's data; languages and
    // the Enter key keep their names.
    EXPECT_EQ(TestSupport::foreignTexts(
                  *form, language(),
                  {u"Main"_s, u"Шаблон"_s, u"docs"_s, u"img"_s, u"old"_s, u"about"_s, u"news"_s, u"style"_s,
                   u"Enter"_s, u"JavaScript"_s, u"VBScript"_s, u"Perl"_s, u"Java"_s, u"Pascal"_s}),
              QStringList());
}

// The shipped type names follow the language; a name the user gave a type stays as written.
TEST(FileTypeNames, ShippedNamesAreTranslatedTheUsersOwnAreNot)
{
    TestSupport::useLanguage(UiLanguage::Russian);
    TFilesOpt types;
    ASSERT_TRUE(types.Load(TestSupport::dataFile(u"../../data/init/ft.ini"_s)).ok());
    types.Types[11].Name = u"Pictures"_s;
    EXPECT_EQ(FileTypeName(types, 1), u"Таблица стилей"_s);
    EXPECT_EQ(FileTypeName(types, 11), u"Pictures"_s);
    EXPECT_EQ(FileTypeName(TFilesOpt{}, 17), u"Прочий двоичный"_s);
    TestSupport::useLanguage(UiLanguage::English);
    EXPECT_EQ(FileTypeName(types, 1), u"Style Sheet"_s);
}

WEBORIA_WALK_WINDOWS(ProjectTreeWindowLanguage, std::size(Windows), windowName);

} // namespace

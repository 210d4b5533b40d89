// SPDX-License-Identifier: GPL-3.0-or-later
// The project tree over the sample project: filling, lookups, menus, inserted links and the
// commands that change the model.
#include "../SampleProject.h"
#include "TreeTestHost.h"

#include "workshop/projecttree/ui/ImagePreview.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/projecttree/ui/TSyncForm.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tree as indented lines: a node's text, and for a file its image number.
QStringList treeLines(const QTreeWidget &tree)
{
    QStringList lines;
    // The walk is held in a std::function because the lambda calls itself, and a lambda cannot
    // name its own closure type.
    std::function<void(QTreeWidgetItem *, int)> walk = [&](QTreeWidgetItem *node, int depth) {
        // Two spaces per level of depth, so history.html, below Main, docs and old, sits at depth
        // 3 and gets six spaces, as the expected listing shows.
        QString line = QString(depth * 2, u' ') + node->text(0);
        // Only file nodes get the bracketed image number; root and folder lines stay bare, so
        // "docs" and "Main" carry no suffix.
        if (TProjTree::nodeKind(node) == TProjTree::FileNode)
            line += u" ["_s + node->data(0, Qt::UserRole + 2).toString() + u']';
        lines << line;
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    // Top-level items are the roots, and each one starts the walk at depth 0, so the result is
    // pre-order: a node comes before its children.
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i), 0);
    return lines;
}

// Every file node shows a unit of the project at the place its parents name, and every
// unit of a shown folder has exactly one node.
void expectTreeMatchesModel(const TProjTree &tree, const TProject &project)
{
    int fileNodes = 0;
    // The const_cast is there because QTreeWidgetItemIterator takes a non-const QTreeWidget
    // pointer; the loop only reads.
    for (QTreeWidgetItemIterator it(const_cast<TProjTree *>(&tree)); *it; ++it) {
        const TUnit *unit = TProjTree::nodeUnit(*it);
        // Root and folder nodes carry no unit and are skipped, so only file nodes are counted.
        if (!unit)
            continue;
        ++fileNodes;
        // The check compares pointers, so the node must hold the model's own unit object that
        // GetUnit returns for its root and index.
        EXPECT_EQ(project.GetUnit(unit->RootIndex, unit->Index), unit) << unit->Name.toStdString();
        // A file node's parent decides where the file belongs. The root, dir and subdir taken from
        // that parent must match the unit's fields.
        const ProjectPlace place = tree.nodePlace((*it)->parent());
        EXPECT_EQ(place.rootIndex, unit->RootIndex);
        EXPECT_EQ(place.dir, unit->Dir);
        EXPECT_EQ(place.subDir, unit->SubDir);
        // The image number is the unit's type index plus 3. For example, logo.gif shows [14], so
        // its TypeIndex is 11.
        EXPECT_EQ((*it)->data(0, Qt::UserRole + 2).toInt(), 3 + unit->UnitType.TypeIndex);
        // The reverse lookup must land on this very node. If a unit had two nodes, one of them
        // would fail here.
        EXPECT_EQ(tree.FindUnitNode(unit->Index, unit->RootIndex), *it);
    }
    // Together with the check above, an equal count means no unit lacks a node.
    EXPECT_EQ(fileNodes, project.UnitCount());
}

// Each test loads the sample project from its own copy of the site, named after the test, so files
// deleted on disk in one test do not reach another.
class ProjTreeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        site = SampleProject::copySite(QString::fromUtf8(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The tree is passed to the loader and is already filled when load returns.
        project = SampleProject::load(site, &tree);
        // Commands reach the project only through the host, so the host must hold it before any
        // test runs a command.
        host.setProject(project.get());
    }
    QTreeWidgetItem *node(const QString &text) const
    {
        // This takes the first exact match anywhere in the tree, which relies on the sample names
        // used here being unique.
        const QList<QTreeWidgetItem *> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    QString parentOf(const QString &text) const
    {
        const QTreeWidgetItem *found = node(text);
        // It gives an empty string both for a missing node and for a root, which has no parent.
        return found && found->parent() ? found->parent()->text(0) : QString();
    }
    // This mimics a menu choice: the command member works on the popup node, so that node is set
    // first.
    void run(const QString &text, void (TProjTree::*command)())
    {
        tree.setPopupNode(node(text));
        (tree.*command)();
    }

    TreeTestHost host;
    // The tree keeps a reference to the host, so the host is declared first. Members are built in
    // declaration order and destroyed in reverse, so the tree goes before the host.
    TProjTree tree{host};
    QString site;
    std::unique_ptr<TProject> project;
};

} // namespace

TEST_F(ProjTreeTest, LoadingFillsTheTreeLikeTheModel)
{
    // Children keep their loading order, not sorted order: img comes before docs under Main, which
    // SortNode changes later.
    EXPECT_EQ(treeLines(tree), (QStringList{
        u"Main"_s, u"  img"_s, u"    small"_s, u"    logo.gif [14]"_s,
        u"  docs"_s, u"    old"_s, u"      history.html [3]"_s, u"    about.html [3]"_s,
        u"  index.html [3]"_s, u"  style.css [4]"_s,
        u"CGI"_s, u"  form.pl [8]"_s,
        u"Шаблон"_s, u"  head.html [3]"_s}));
    expectTreeMatchesModel(tree, *project);
    EXPECT_EQ(tree.objectName(), u"ProjTree"_s);
}

TEST_F(ProjTreeTest, LookupsFindNodesByIndexAndName)
{
    // The unit index comes first and the root second: history.html is unit 4 of root 0, and
    // form.pl is unit 0 of root 1.
    EXPECT_EQ(tree.FindUnitNode(4, 0), node(u"history.html"_s));
    EXPECT_EQ(tree.FindUnitNode(0, 1), node(u"form.pl"_s));
    EXPECT_EQ(tree.FindUnitNode(9, 0), nullptr);
    EXPECT_EQ(tree.FindRootNode(2), node(u"Шаблон"_s));
    // The sample has three roots, numbered 0 to 2, so 3 finds nothing.
    EXPECT_EQ(tree.FindRootNode(3), nullptr);
    // An empty folder name finds the root node itself.
    EXPECT_EQ(tree.FindFolderNode(0, {}), node(u"Main"_s));
    EXPECT_EQ(tree.FindFolderNode(0, u"docs"_s), node(u"docs"_s));
    EXPECT_EQ(tree.FindFolderNode(0, u"Docs"_s), nullptr);    // names match exactly
    EXPECT_EQ(tree.FindFolderNode(1, u"docs"_s), nullptr);    // only within that root
    EXPECT_EQ(tree.FindSubFolderNode(0, u"img"_s, u"small"_s), node(u"small"_s));
    EXPECT_EQ(tree.FindSubFolderNode(0, u"img"_s, {}), node(u"img"_s));
    // With an empty dir the subdir is not looked at, and the root is returned.
    EXPECT_EQ(tree.FindSubFolderNode(0, {}, u"small"_s), node(u"Main"_s));
    // old lies under docs, not img, so the pair does not match.
    EXPECT_EQ(tree.FindSubFolderNode(0, u"img"_s, u"old"_s), nullptr);
}

TEST_F(ProjTreeTest, PresetPlaceOfEveryKindOfNode)
{
    // A file gives the place of its folder; a folder gives its dir only; a subfolder gives dir and
    // subdir; a root gives just its index.
    const struct { QString node; int root; QString dir; QString subDir; } cases[] = {
        {u"history.html"_s, 0, u"docs"_s, u"old"_s},
        {u"docs"_s, 0, u"docs"_s, {}},
        {u"small"_s, 0, u"img"_s, u"small"_s},
        {u"CGI"_s, 1, {}, {}},
    };
    for (const auto &c : cases) {
        const ProjectPlace place = tree.nodePlace(node(c.node));
        EXPECT_EQ(place.rootIndex, c.root) << c.node.toStdString();
        EXPECT_EQ(place.dir, c.dir) << c.node.toStdString();
        EXPECT_EQ(place.subDir, c.subDir) << c.node.toStdString();
    }
}

TEST_F(ProjTreeTest, PopUpMenuShowsTheItemsOfTheNodesKind)
{
    const auto visible = [this](const QString &name) {
        // The visibility is read from the action of that object name, after prepareMenu has set it
        // for the given node.
        return tree.ProjTreePop()->findChild<QAction *>(name)->isVisible();
    };
    tree.prepareMenu(node(u"logo.gif"_s));
    EXPECT_TRUE(visible(u"Insertimage1"_s));
    EXPECT_FALSE(visible(u"Insertstyle1"_s));
    EXPECT_TRUE(visible(u"Editor11"_s));
    EXPECT_TRUE(visible(u"RemoveUnit1"_s));
    EXPECT_FALSE(visible(u"Removefolder1"_s));
    EXPECT_FALSE(visible(u"Removeroot1"_s));
    // Each prepareMenu call sets the items again, so Insertstyle1, hidden for the picture, shows
    // for the style sheet.
    tree.prepareMenu(node(u"style.css"_s));
    EXPECT_TRUE(visible(u"Insertstyle1"_s));
    EXPECT_FALSE(visible(u"Editor11"_s));
    tree.prepareMenu(node(u"small"_s));
    EXPECT_TRUE(visible(u"Removefolder1"_s));
    // A subfolder offers its address but no link.
    EXPECT_FALSE(visible(u"Createlink1"_s));
    EXPECT_TRUE(visible(u"InsertURL1"_s));
    tree.prepareMenu(node(u"CGI"_s));
    EXPECT_TRUE(visible(u"Connect1"_s));
    EXPECT_TRUE(visible(u"Removeroot1"_s));
    tree.prepareMenu(node(u"Шаблон"_s));
    // Both are roots, yet only CGI offers Connect1.
    EXPECT_FALSE(visible(u"Connect1"_s));   // the template root is not uploaded
}

TEST_F(ProjTreeTest, InsertsRelativeLinksBetweenFolders)
{
    // A page in docs/old of the main root.
    host.page = std::make_unique<ProjectPage>(QString(), site + u"www/docs/old/history.html"_s, 0, 4);
    // The page is history.html in docs/old of root 0. Links are made relative to that folder: two
    // levels up, then down to img/small/.
    run(u"small"_s, &TProjTree::InsertURL);
    EXPECT_EQ(host.page->text(), u"../../img/small/"_s);
    host.page->setText({});
    run(u"docs"_s, &TProjTree::InsertURL);
    // docs is the parent of docs/old, so one "../" is enough.
    EXPECT_EQ(host.page->text(), u"../"_s);
    host.page->setText({});
    run(u"CGI"_s, &TProjTree::InsertURL);
    // A folder of another root gives that root's absolute address instead of a relative path.
    EXPECT_EQ(host.page->text(), u"http://example.test/cgi-bin"_s);

    host.page->setText({});
    run(u"index.html"_s, &TProjTree::CreateLink);
    EXPECT_EQ(host.page->text(), u"<A HREF=\"../../index.html\">index.html</A>"_s);
    // The caret ends up four characters before the end, just ahead of the closing "</A>".
    EXPECT_EQ(host.page->caretPosition(), host.page->text().size() - 4);

    host.page->setText({});
    run(u"logo.gif"_s, &TProjTree::InsertImage);
    // WIDTH and HEIGHT are the picture's pixel size; logo.gif is 40 by 20, as the preview test
    // also shows.
    EXPECT_EQ(host.page->text(), u"<IMG SRC=\"../../img/logo.gif\" ALT=\"logo.gif\" WIDTH=\"40\" HEIGHT=\"20\">"_s);
    host.page->setText({});
    run(u"style.css"_s, &TProjTree::InsertStyle);
    EXPECT_EQ(host.page->text(), u"<LINK REL=\"Stylesheet\" HREF=\"../../style.css\" TYPE=\"text/css\">"_s);
}

TEST_F(ProjTreeTest, DraggingANodeOntoAPageInsertsItsLinkOrAddress)
{
    // From www/index.html at the top of the main root, about.html is reached as docs/about.html.
    host.page = std::make_unique<ProjectPage>(QString(), site + u"www/index.html"_s, 0, 0);
    std::unique_ptr<QMimeData> file(static_cast<QMimeData *>(nullptr));
    {
        QMimeData *data = tree.model()->mimeData({tree.indexFromItem(node(u"about.html"_s))});
        file.reset(data);
    }
    ASSERT_TRUE(file);
    // The tree's own drag data must not offer text, or the page would paste it as text instead of
    // calling dropOnPage.
    EXPECT_FALSE(file->hasText());   // the page must not take it as plain text
    EXPECT_TRUE(tree.dropOnPage(file.get()));
    EXPECT_EQ(host.page->text(), u"<A HREF=\"docs/about.html\">about.html</A>"_s);

    host.page->setText({});
    std::unique_ptr<QMimeData> folder(tree.model()->mimeData({tree.indexFromItem(node(u"img"_s))}));
    EXPECT_TRUE(tree.dropOnPage(folder.get()));
    // A folder drop inserts its relative address with a trailing slash.
    EXPECT_EQ(host.page->text(), u"img/"_s);

    QMimeData text;
    text.setText(u"plain"_s);
    // Data that did not come from a tree node is refused and left for the page to handle.
    EXPECT_FALSE(tree.dropOnPage(&text));
}

TEST_F(ProjTreeTest, RemovingKeepsTreeAndModelInStep)
{
    // Removing this unit asks two questions, both answered Yes, and the file goes from disk as
    // well as from the tree.
    host.scripted.queueAnswer(AskAnswer::Yes);
    host.scripted.queueAnswer(AskAnswer::Yes);
    run(u"style.css"_s, &TProjTree::RemoveUnitCommand);
    EXPECT_EQ(node(u"style.css"_s), nullptr);
    EXPECT_FALSE(QFileInfo::exists(site + u"www/style.css"_s));
    // The node the menu works on is never a deleted one.
    bool live = tree.PopupNode() == nullptr;
    // If the popup node is not null, it must still be one of the nodes in the tree.
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        live = live || *it == tree.PopupNode();
    EXPECT_TRUE(live);

    host.scripted.queueAnswer(AskAnswer::Yes);
    run(u"old"_s, &TProjTree::RemoveFolderCommand);
    EXPECT_EQ(node(u"old"_s), nullptr);
    // Removing a folder also takes away the nodes of the files in it.
    EXPECT_EQ(node(u"history.html"_s), nullptr);

    host.scripted.queueAnswer(AskAnswer::Yes);
    run(u"CGI"_s, &TProjTree::RemoveRootCommand);
    EXPECT_EQ(node(u"CGI"_s), nullptr);
    // Once root 1 is gone, the template root moves from index 2 to 1, and the tree lookups follow
    // the model.
    EXPECT_EQ(tree.FindRootNode(1), node(u"Шаблон"_s));   // renumbered with the model
    expectTreeMatchesModel(tree, *project);

    // No answer is queued: the refusal is reported without a question.
    run(u"Шаблон"_s, &TProjTree::RemoveRootCommand);
    EXPECT_EQ(host.scripted.texts().last(), u"This root cannot be removed"_s);
    EXPECT_NE(node(u"Шаблон"_s), nullptr);
}

TEST_F(ProjTreeTest, EmptyingTheTreeForgetsThePopUpNode)
{
    tree.setPopupNode(node(u"docs"_s));
    // clear() must drop the popup node, or later commands would work on a deleted item.
    tree.clear();   // as the main window does when the project closes
    EXPECT_EQ(tree.PopupNode(), nullptr);
    // With no popup node the command returns without asking anything.
    tree.RemoveFolderCommand();   // nothing to work on, nothing asked
    EXPECT_TRUE(host.scripted.shown.isEmpty());
}

TEST_F(ProjTreeTest, DoubleClickOpensTextFilesInPagesWithTheirIndexes)
{
    tree.OpenNode(node(u"about.html"_s));
    // The event reads path, unit index, root index: about.html is unit 3 of root 0.
    EXPECT_EQ(host.events, QStringList{u"open "_s + site + u"www/docs/about.html 3 0"_s});
    EXPECT_TRUE(project->GetUnit(0, 3)->IsOpen);

    // Enter on a file node does the same; the page that shows it is only activated.
    tree.setCurrentItem(node(u"index.html"_s));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter on the current file node opens it like a double-click.
    QApplication::sendEvent(&tree, &enter);
    EXPECT_EQ(host.events.last(), u"open "_s + site + u"www/index.html 0 0"_s);
    // The host now lists index.html among its open pages, so a second Enter adds no open event.
    QApplication::sendEvent(&tree, &enter);
    EXPECT_EQ(host.events.size(), 2);
}

TEST_F(ProjTreeTest, ChoosingAPictureShowsItInThePreview)
{
    QLabel *picture = nullptr;
    // createPanel hands back the label that shows the picture through its second argument.
    std::unique_ptr<QWidget> panel(ImagePreview::createPanel(nullptr, &picture));
    panel->resize(150, 90);
    ImagePreview preview(panel.get(), picture);
    tree.setPreview(&preview);
    tree.setCurrentItem(node(u"index.html"_s));
    // A page is not a picture, so the preview stays empty.
    EXPECT_TRUE(picture->pixmap().isNull());
    tree.setCurrentItem(node(u"logo.gif"_s));
    // 40 by 20 fits inside 150 by 90, so the picture is not scaled.
    EXPECT_EQ(picture->pixmap().size(), QSize(40, 20));   // smaller than the panel: as it is
    // Choosing a node also makes it the popup node.
    EXPECT_EQ(tree.PopupNode(), node(u"logo.gif"_s));

    host.settings().CurrentUser.MainWindowOpt.ShowImagePreview = false;
    // Once the setting is off, selecting the picture again leaves the cleared preview empty.
    preview.clear();
    tree.setCurrentItem(node(u"index.html"_s));
    tree.setCurrentItem(node(u"logo.gif"_s));
    EXPECT_TRUE(picture->pixmap().isNull());
    // The preview is a local that dies before the fixture's tree, so the tree lets go of it here.
    tree.setPreview(nullptr);
}

TEST_F(ProjTreeTest, SortOrdersChildrenIgnoringLetterCase)
{
    QTreeWidgetItem *main = node(u"Main"_s);
    main->setExpanded(true);
    node(u"docs"_s)->setExpanded(true);
    tree.setPopupNode(main);
    tree.SortNode();
    QStringList order;
    for (int i = 0; i < main->childCount(); ++i)
        order << main->child(i)->text(0);
    // Before sorting, img came before docs; afterwards the order is alphabetical.
    EXPECT_EQ(order, (QStringList{u"docs"_s, u"img"_s, u"index.html"_s, u"style.css"_s}));
    // Moving the nodes keeps their expanded state.
    EXPECT_TRUE(node(u"docs"_s)->isExpanded());
    expectTreeMatchesModel(tree, *project);
}

TEST_F(ProjTreeTest, ProjectMenuChecksWhereTheFocusIs)
{
    // The focus in a page outside the project.
    host.page = std::make_unique<ProjectPage>(QString(), u"/tmp/other.html"_s, -1, -1);
    // A page outside the project has root and unit -1, which the command rejects with a message.
    host.pageHasFocus = true;
    tree.ProjectMenuCommand(TProjTree::ProjectCommand::NewFile);
    EXPECT_EQ(host.scripted.texts().last(), u"The file is not in the project!"_s);

    // A page of the project: its node is chosen and the command works on it.
    host.page = std::make_unique<ProjectPage>(QString(), site + u"www/docs/about.html"_s, 0, 3);
    // The command first makes the page's node the popup node. NewFile then asks the host for a
    // unit in root Main, dir docs, empty subdir.
    tree.ProjectMenuCommand(TProjTree::ProjectCommand::NewFile);
    EXPECT_EQ(tree.PopupNode(), node(u"about.html"_s));
    EXPECT_EQ(host.events.last(), u"new unit Main docs "_s);

    // Unit 42 does not exist in root 0, which gives a different message than a page outside the
    // project.
    host.page = std::make_unique<ProjectPage>(QString(), u"x"_s, 0, 42);
    tree.ProjectMenuCommand(TProjTree::ProjectCommand::NewFile);
    EXPECT_EQ(host.scripted.texts().last(), u"The file is not found in the project!"_s);

    // Neither a page nor the tree.
    host.pageHasFocus = false;
    // Neither the page nor the tree has the focus.
    tree.ProjectMenuCommand(TProjTree::ProjectCommand::NewFolder);
    EXPECT_EQ(host.scripted.texts().last(), u"Choose one of the options first"_s);

    // Without a project.
    host.setProject(nullptr);
    // With no project, RemoveFile shows nothing at all, while AddFile says why it stops.
    const qsizetype said = host.scripted.shown.size();
    tree.ProjectMenuCommand(TProjTree::ProjectCommand::RemoveFile);
    EXPECT_EQ(host.scripted.shown.size(), said);
    tree.ProjectMenuCommand(TProjTree::ProjectCommand::AddFile);
    EXPECT_EQ(host.scripted.texts().last(), u"You are not working with a project at the moment!"_s);
}

TEST_F(ProjTreeTest, SaveProjectAsWritesTheNewFileAndReportsFailure)
{
    const QString copy = site + u"copy"_s;
    // The name is given without an extension, and the saved file gets ".klp".
    host.scripted.queueFile(copy);
    tree.SaveProjectAs();
    EXPECT_TRUE(QFileInfo::exists(copy + u".klp"_s));
    EXPECT_EQ(project->FileName, copy + u".klp"_s);

    host.scripted.queueFile(site + u"no/such/folder/x.klp"_s);
    tree.SaveProjectAs();
    EXPECT_EQ(host.scripted.texts().last(), u"Error saving the file "_s + site + u"no/such/folder/x.klp"_s);
    // A failed save keeps the project's previous file name.
    EXPECT_EQ(project->FileName, copy + u".klp"_s);
}

// --- bringing in what is on disk: "Add folder..." and "Synchronise with disk" ---

TEST_F(ProjTreeTest, AddFolderTakesEverythingBelowItTwoLevelsDeep)
{
    const QString gallery = site + u"www/gallery/"_s;
    QDir().mkpath(gallery + u"2024/deep"_s);
    TestSupport::writeAll(gallery + u"b.png"_s, "png");
    // This file is not taken into the project.
    TestSupport::writeAll(gallery + u".DS_Store"_s, "litter");
    TestSupport::writeAll(gallery + u"2024/a.jpg"_s, "jpg");
    TestSupport::writeAll(gallery + u"2024/deep/c.html"_s, "deep");
    const int before = project->UnitCount();

    host.scripted.queueFile(site + u"www/gallery"_s);
    tree.setPopupNode(node(u"Main"_s));
    tree.AddFolderFromDisk();

    ASSERT_NE(project->FindDir(0, u"gallery"_s), nullptr);
    EXPECT_EQ(project->FindDir(0, u"gallery"_s)->SubDirs, QStringList{u"2024"_s});
    // b.png and a.jpg come in. c.html, one level deeper than 2024, is left out and named in the
    // closing message.
    EXPECT_EQ(project->UnitCount(), before + 2);
    EXPECT_EQ(parentOf(u"a.jpg"_s), u"2024"_s);
    EXPECT_EQ(parentOf(u"2024"_s), u"gallery"_s);
    EXPECT_EQ(parentOf(u"b.png"_s), u"gallery"_s);
    EXPECT_EQ(node(u".DS_Store"_s), nullptr);
    EXPECT_TRUE(host.scripted.texts().last().contains(u"gallery/2024/deep/"_s)) << host.scripted.texts().last().toStdString();
    EXPECT_TRUE(project->Modified);

    // A folder of another root, and one too deep for a project, are refused with the reason.
    for (const QString &folder : {site + u"cgi"_s, gallery + u"2024/deep"_s}) {
        // A folder of the cgi root and one three levels down are each refused, with the folder
        // named in the message, and the unit count does not change.
        host.scripted.queueFile(folder);
        tree.setPopupNode(node(u"Main"_s));
        tree.AddFolderFromDisk();
        EXPECT_TRUE(host.scripted.texts().last().contains(folder)) << host.scripted.texts().last().toStdString();
        EXPECT_EQ(project->UnitCount(), before + 2);
    }
}

TEST_F(ProjTreeTest, SynchroniseListsThenAddsAndDropsOnConfirmation)
{
    TestSupport::writeAll(site + u"www/news.html"_s, "news");
    // The backup file ending in "~" is not listed as new.
    TestSupport::writeAll(site + u"www/news.html~"_s, "backup");
    ASSERT_TRUE(QFile::remove(site + u"www/style.css"_s));
    const int before = project->UnitCount();

    QStringList listed;
    // SynchroniseWithDisk shows a modal dialog. A zero-time timer runs once that dialog's event
    // loop is going; it reads the list, ticks Drop and presses OK.
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TSyncForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        for (int i = 0; i < form->DiffList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *group = form->DiffList->topLevelItem(i);
            for (int j = 0; j < group->childCount(); ++j)
                listed << group->child(j)->text(0);
        }
        form->grab().save(TestSupport::scratchDir() + u"syncform.png"_s);
        // By default additions are checked and drops are not, so the test ticks Drop to remove the
        // missing file.
        EXPECT_TRUE(form->AddChk->isChecked());
        EXPECT_FALSE(form->DropChk->isChecked());
        form->DropChk->setChecked(true);
        form->OkBtn->click();
    });
    tree.SynchroniseWithDisk();

    EXPECT_EQ(listed, (QStringList{u"Main: news.html"_s, u"Main: style.css"_s}));
    // news.html is added and style.css is dropped, so the count does not change.
    EXPECT_EQ(project->UnitCount(), before);   // one in, one out
    EXPECT_EQ(parentOf(u"news.html"_s), u"Main"_s);
    EXPECT_EQ(node(u"style.css"_s), nullptr);
    EXPECT_EQ(project->FindUnit(0, site + u"www/style.css"_s), nullptr);

    // In step now: said so, and no dialog.
    tree.SynchroniseWithDisk();
    // The second run is not given a timer to answer a dialog; with nothing different on disk, only
    // the message is shown.
    EXPECT_EQ(host.scripted.texts().last(), u"The project is in step with its folders on disk."_s);
}

TEST(ImagePreviewTest, LargePicturesShrinkToThePanelKeepingTheirShape)
{
    // 300 by 100 into 150 by 90: width limits, scale 0.5, giving 150 by 50.
    EXPECT_EQ(ImagePreview::fittedSize({300, 100}, {150, 90}), QSize(150, 50));
    // 100 by 300: height limits, scale 0.3, giving 30 by 90.
    EXPECT_EQ(ImagePreview::fittedSize({100, 300}, {150, 90}), QSize(30, 90));
    // An invalid size means no shrinking is needed, and the picture is shown as it is.
    EXPECT_FALSE(ImagePreview::fittedSize({40, 20}, {150, 90}).isValid());
    EXPECT_FALSE(ImagePreview::fittedSize({0, 0}, {150, 90}).isValid());
}

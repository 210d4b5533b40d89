// SPDX-License-Identifier: GPL-3.0-or-later
// The add-file, new-folder, file-properties and source-view windows on the sample project:
// what they change on disk, in the model, in the tree and in the saved project file.
#include "../SampleProject.h"
#include "TreeTestHost.h"

#include "tests/support/TestSupport.h"
#include "workshop/projecttree/ui/FormParts.h"
#include "workshop/projecttree/ui/TAddFileForm.h"
#include "workshop/projecttree/ui/TFilePropForm.h"
#include "workshop/projecttree/ui/TNewDirForm.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/projecttree/ui/TSrcViewForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets its own site copy. The tree is passed as the observer when loading, so its nodes
// are built from the project, and the host is given the project afterwards.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        site = SampleProject::copySite(QString::fromUtf8(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        project = SampleProject::load(site, &tree);
        host.setProject(project.get());
    }
    QTreeWidgetItem *node(const QString &text) const
    {
        // Searches the whole tree for an exact node text and takes the first match; the tests look
        // up only names that appear once.
        const QList<QTreeWidgetItem *> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    static void choose(QComboBox *box, const QString &text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
        // emitted here to run the form's handler.
        emit box->activated(index);
    }

    // host must be declared before tree, which is built with a reference to it. project comes
    // after tree, so the project is destroyed before the tree it reports to.
    TreeTestHost host;
    TProjTree tree{host};
    QString site;
    std::unique_ptr<TProject> project;
};

} // namespace

// Add a file, make a folder, move a file; the disk, the tree and the saved project agree.
TEST_F(DialogTest, AddMakeFolderMoveAndSave)
{
    {
        // The form opens at the docs node's place, so docs is preselected as the target folder.
        TAddFileForm form(*project, tree, host.settings(), tree.nodePlace(node(u"docs"_s)));
        EXPECT_EQ(form.DirBox->currentText(), u"docs"_s);
        form.setFolder(TestSupport::dataFile(u"projecttree/incoming"_s));
        EXPECT_EQ(form.FileListBox->count(), 3);   // "All (*.*)" at first
        // Selecting one file fills the name and extension fields from it. The name is then
        // changed, so the file is added as welcome.html.
        form.selectFiles({u"extra.html"_s});
        EXPECT_EQ(form.FNEd->text(), u"extra"_s);
        EXPECT_EQ(form.FEBox->currentText(), u"html"_s);
        EXPECT_EQ(form.TypeGrp->checkedType(), 0);
        EXPECT_TRUE(form.SizeLbl->text().startsWith(u"Size "_s));
        form.FNEd->setText(u"welcome"_s);
        // With the open box checked, the new page is opened through the host, which adds it to
        // openPages.
        form.OpenChk->setChecked(true);
        form.OkBtnClick();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.lastAdded(), u"welcome.html"_s);
    }
    const QString welcome = site + u"www/docs/welcome.html"_s;
    EXPECT_TRUE(QFileInfo::exists(welcome));
    ASSERT_NE(node(u"welcome.html"_s), nullptr);
    EXPECT_EQ(node(u"welcome.html"_s)->parent(), node(u"docs"_s));
    EXPECT_TRUE(host.openPages.contains(welcome));

    {
        // Opened at the root node. The typed name is a new folder, so creating it asks the
        // question answered Yes below.
        TNewDirForm form(*project, tree, tree.nodePlace(node(u"Main"_s)));
        form.DirBox->setEditText(u"gallery"_s);
        host.scripted.queueAnswer(AskAnswer::Yes);
        form.OkBtnClick();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(host.scripted.texts().last(), u"Create the folder "_s + site + u"www/gallery?"_s);
    }
    EXPECT_TRUE(QFileInfo(site + u"www/gallery"_s).isDir());
    ASSERT_NE(node(u"gallery"_s), nullptr);
    EXPECT_EQ(node(u"gallery"_s)->parent(), node(u"Main"_s));

    TUnit *about = TProjTree::nodeUnit(node(u"about.html"_s));
    ASSERT_NE(about, nullptr);
    {
        TFilePropForm form(*project, *about, tree, host.settings());
        EXPECT_EQ(form.FNEd->text(), u"about"_s);
        EXPECT_EQ(form.DirBox->currentText(), u"docs"_s);
        EXPECT_TRUE(form.Time28Lbl->text().startsWith(u"Time of loading (28k): "_s));
        // Choosing another folder and a new name moves and renames the file on disk and replaces
        // its node in the tree.
        choose(form.DirBox, u"gallery"_s);
        form.FNEd->setText(u"about-us"_s);
        form.OkBtnClick();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(QFileInfo::exists(site + u"www/docs/about.html"_s));
    EXPECT_TRUE(QFileInfo::exists(site + u"www/gallery/about-us.html"_s));
    EXPECT_EQ(node(u"about.html"_s), nullptr);
    ASSERT_NE(node(u"about-us.html"_s), nullptr);
    EXPECT_EQ(node(u"about-us.html"_s)->parent(), node(u"gallery"_s));

    ASSERT_TRUE(project->SaveToFile().ok());
    const QByteArray saved = TestSupport::readAll(site + u"sample.klp"_s);
    // The saved file keeps values on lines ending in CRLF. Each check looks for a name and the
    // value on its next line.
    EXPECT_TRUE(saved.contains("gallery\r\n0\r\n"));
    EXPECT_TRUE(saved.contains("welcome.html\r\ndocs\r\n"));
    EXPECT_TRUE(saved.contains("about-us.html\r\ngallery\r\n"));
    EXPECT_FALSE(saved.contains("about.html\r\n"));
    // Reloading shows the moved file listed after welcome.html, and gallery appended after the
    // existing folders.
    auto reloaded = SampleProject::load(site);
    EXPECT_EQ(unitList(*reloaded), (QStringList{
        u"Main:index.html"_s, u"Main:style.css"_s, u"Main:img/logo.gif"_s,
        u"Main:docs/old/history.html"_s, u"Main:docs/welcome.html"_s, u"Main:gallery/about-us.html"_s,
        u"CGI:form.pl"_s, u"Шаблон:head.html"_s}));
    EXPECT_EQ(reloaded->DirNames(0), (QStringList{u"img"_s, u"docs"_s, u"gallery"_s}));
}

TEST_F(DialogTest, AddSeveralFilesKeepsTheirNamesAndTypes)
{
    // With two files selected, both are added under img with their own names, and each gets its
    // own type index.
    TAddFileForm form(*project, tree, host.settings(), tree.nodePlace(node(u"img"_s)));
    form.setFolder(TestSupport::dataFile(u"projecttree/incoming"_s));
    form.selectFiles({u"notes.txt"_s, u"photo.gif"_s});
    ASSERT_EQ(form.FileListBox->selectedItems().size(), 2);
    form.OkBtnClick();
    const TUnit *notes = TProjTree::nodeUnit(node(u"notes.txt"_s));
    const TUnit *photo = TProjTree::nodeUnit(node(u"photo.gif"_s));
    ASSERT_TRUE(notes && photo);
    EXPECT_EQ(notes->UnitType.TypeIndex, 10);
    EXPECT_EQ(photo->UnitType.TypeIndex, 11);
    EXPECT_EQ(photo->Path, site + u"www/img/photo.gif"_s);
    EXPECT_EQ(node(u"photo.gif"_s)->parent(), node(u"img"_s));
}

TEST_F(DialogTest, AFilterListsOnlyItsTypesFiles)
{
    TAddFileForm form(*project, tree, host.settings(), {});
    form.setFolder(TestSupport::dataFile(u"projecttree/incoming"_s));
    // The index is set and activated is emitted by hand so the list is filtered again and the
    // extension follows the filter.
    form.FilterBox->setCurrentIndex(11);   // "Image"
    emit form.FilterBox->activated(11);
    ASSERT_EQ(form.FileListBox->count(), 1);
    EXPECT_EQ(form.FileListBox->item(0)->text(), u"photo.gif"_s);
    EXPECT_EQ(form.FEBox->currentText(), host.settings().Owner.FileTypes.DefaultExt(11));
}

TEST_F(DialogTest, NewFolderRefusesBadNamesAndStaysOpen)
{
    TNewDirForm form(*project, tree, tree.nodePlace(node(u"img"_s)));
    EXPECT_EQ(form.DirBox->currentText(), u"img"_s);
    // A sub-folder name that climbs out of img is refused with a message. The dialog is not
    // accepted, so the user can correct the name.
    form.SubDirBox->setEditText(u"../../etc"_s);
    form.OkBtnClick();
    EXPECT_EQ(host.scripted.texts(), QStringList{u"The folder name is wrong"_s});
    EXPECT_NE(form.result(), QDialog::Accepted);

    form.SubDirBox->setEditText(u"big"_s);
    host.scripted.queueAnswer(AskAnswer::Yes);
    form.OkBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    ASSERT_NE(node(u"big"_s), nullptr);
    EXPECT_EQ(node(u"big"_s)->parent(), node(u"img"_s));
    EXPECT_EQ(form.createdPlace().subDir, u"big"_s);
}

TEST_F(DialogTest, NewFolderNameIsNotCompletedIntoAnExistingOne)
{
    TNewDirForm form(*project, tree, tree.nodePlace(node(u"Main"_s)));
    ASSERT_GE(form.DirBox->findText(u"docs"_s), 0);
    form.show();
    form.DirBox->setEditText(QString());
    // Typing do and then c must leave exactly what was typed. The box lists docs, yet doc is not
    // completed to it, so a new folder can take a prefix of an existing name.
    QTest::keyClicks(form.DirBox->lineEdit(), u"do"_s);
    EXPECT_EQ(form.DirBox->currentText(), u"do"_s);
    QTest::keyClicks(form.DirBox->lineEdit(), u"c"_s);
    EXPECT_EQ(form.DirBox->currentText(), u"doc"_s);
}

TEST_F(DialogTest, CloneFromThePropertiesDialog)
{
    TUnit *index = TProjTree::nodeUnit(node(u"index.html"_s));
    TFilePropForm form(*project, *index, tree, host.settings());
    // For the sample index.html, the upload box is enabled and the recalculate button is visible.
    EXPECT_TRUE(form.ToFTPChk->isEnabled());
    EXPECT_FALSE(form.RecalcBtn->isHidden());
    // Cloning to the same folder and name would land on the listed file and is refused. After
    // renaming, the clone is made and the original is kept.
    form.CloneBtnClick();   // same place and name: listed already
    EXPECT_EQ(host.scripted.texts().last(), u"A file with this name already exists."_s);
    form.FNEd->setText(u"start"_s);
    form.CloneBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(site + u"www/index.html"_s));
    EXPECT_TRUE(QFileInfo::exists(site + u"www/start.html"_s));
    EXPECT_NE(node(u"start.html"_s), nullptr);
}

TEST(SrcViewFormTest, ShowsAFileReadOnly)
{
    TSrcViewForm form;
    ASSERT_TRUE(form.showFile(TestSupport::dataFile(u"projecttree/incoming/notes.txt"_s), u"Source: notes"_s).ok());
    EXPECT_EQ(form.Memo1->toPlainText(), u"Notes to add."_s);
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(form.windowTitle(), u"Source: notes"_s);
    // A missing file gives an error naming the path and the system's reason, and the window keeps
    // the title and text it had.
    const Status missing = form.showFile(u"/no/such/file"_s, u"x"_s);
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), u"Cannot read \"/no/such/file\": No such file or directory"_s);
    EXPECT_EQ(form.windowTitle(), u"Source: notes"_s);   // what was shown stays
}

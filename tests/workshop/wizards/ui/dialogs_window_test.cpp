// SPDX-License-Identifier: GPL-3.0-or-later
// The New file dialog with the shipped templates, the page header wizard, the root wizard
// and the project properties, driven through their controls.
#include "../WizardTestHost.h"
#include "WindowDriver.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "workshop/wizards/ui/TFileWizForm.h"
#include "workshop/wizards/ui/TNewFileForm.h"
#include "workshop/wizards/ui/TNewRootForm.h"
#include "workshop/wizards/ui/TProjPropForm.h"
#include "workshop/wizards/ui/WizardEntry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

// Returns column 0 of the list's top-level items, in their order in the tree.
QStringList listed(QWidget *form)
{
    QStringList names;
    auto *list = control<QTreeWidget>(form, u"ListView"_s);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(0);
    return names;
}

TEST(NewFileWindow, ShippedTemplatesAndACopyIntoTheProject)
{
    // The list is filled from the program folder's templates, so the shipped set must be in place
    // first.
    installShippedTemplates();
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"nf"_s);
    TProject &project = host.makeProject(dir);
    TNewFileForm form(host);
    // PresetRoot is set before show, which makes ToProjChk start checked and RootBox show the
    // project's first root, MainRoot.
    form.PresetRoot = project.GetRoot(0);
    form.show();
    EXPECT_EQ(listed(&form), (QStringList{u"blank"_s, u"headfoot"_s, u"twocol"_s, u"wizard"_s}));
    EXPECT_TRUE(control<QCheckBox>(&form, u"ToProjChk"_s)->isChecked());
    auto *list = control<QTreeWidget>(&form, u"ListView"_s);
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_TRUE(control<QPlainTextEdit>(&form, u"InfoMemo"_s)->toPlainText().startsWith(u"A page with a header"_s));
    EXPECT_TRUE(control<QLabel>(&form, u"PictureBox"_s)->isVisibleTo(&form));
    grab(&form, u"newfile1"_s);
    // Tabs 1, 4 and 5 each hold exactly one shipped template; tab 3 holds none, as tested below.
    for (int tab : {1, 4, 5}) {
        control<QTabBar>(&form, u"FileExtTab"_s)->setCurrentIndex(tab);
        EXPECT_EQ(listed(&form).size(), 1) << tab;
    }
    // Switching tabs refills the list, so template 1 (headfoot) is selected again before going on.
    control<QTabBar>(&form, u"FileExtTab"_s)->setCurrentIndex(0);
    list->setCurrentItem(list->topLevelItem(1));
    click(&form, u"NextBtn"_s);
    // ASSERT stops the test here if the first page did not advance, since every later check needs
    // page 1.
    ASSERT_EQ(form.currentPage(), 1);
    EXPECT_EQ(control<QPushButton>(&form, u"NextBtn"_s)->text(), u"&Finish"_s);
    EXPECT_EQ(control<QComboBox>(&form, u"RootBox"_s)->currentText(), u"MainRoot"_s);
    EXPECT_EQ(control<QComboBox>(&form, u"FEBox"_s)->currentText(), u"htm"_s);
    host.scripted.queueText(u"../up"_s);   // refused: it would leave the root
    click(&form, u"NewDirBtn"_s);
    EXPECT_TRUE(host.scripted.texts().last().contains(u"must not lead outside the project folder"_s));
    // The queued name answers the new-folder prompt. The folder is created under the root's folder
    // and becomes the current DirBox entry.
    host.scripted.queueText(u"docs"_s);
    click(&form, u"NewDirBtn"_s);
    EXPECT_EQ(control<QComboBox>(&form, u"DirBox"_s)->currentText(), u"docs"_s);
    EXPECT_TRUE(QFileInfo(dir + u"MainRoot/docs"_s).isDir());
    setText(&form, u"FNEd"_s, u"about"_s);
    grab(&form, u"newfile2"_s);
    host.scripted.queueAnswer(AskAnswer::Yes);   // add the associated files
    click(&form, u"NextBtn"_s);
    // The collected message texts are printed on failure to show why the dialog was not accepted.
    EXPECT_EQ(form.result(), QDialog::Accepted) << host.scripted.texts().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir + u"MainRoot/docs/about.htm"_s));
    // The template's associated files are copied beside the page because the question was answered
    // Yes. Together with the page they make the root's three units.
    EXPECT_TRUE(QFileInfo::exists(dir + u"MainRoot/docs/logo.png"_s));
    EXPECT_TRUE(QFileInfo::exists(dir + u"MainRoot/docs/site.css"_s));
    EXPECT_EQ(project.GetRoot(0)->unit(0)->Dir, u"docs"_s);
    EXPECT_EQ(project.GetRoot(0)->NumUnits(), 3);
}

// The shipped templates' names and comments show in the run's language; a description the
// user changed shows as stored.
class NewFileLanguage : public testing::Test
{
protected:
    // Runs after each test even when it fails. It restores English and reinstalls the shipped
    // templates, replacing the twocol.ini the test overwrote.
    void TearDown() override
    {
        TestSupport::useLanguage(UiLanguage::English);
        installShippedTemplates();
    }
};

TEST_F(NewFileLanguage, ShippedDescriptionsTranslatedEditedOnesAsStored)
{
    installShippedTemplates();
    // This ini replaces the shipped description of twocol: "info" becomes its listed name and
    // "over" its comment text.
    TestSupport::writeAll(ProgramDir() + u"templates/HTML/twocol.ini"_s,
                          "[TEMPLATE]\r\ninfo=My layout\r\nauthor=Me\r\nover=Mine\r\n");
    TestSupport::useLanguage(UiLanguage::Russian);
    WizardTestHost host;
    TNewFileForm form(host);
    form.show();
    auto *list = control<QTreeWidget>(&form, u"ListView"_s);
    QStringList names;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        names << list->topLevelItem(i)->text(1);
    EXPECT_EQ(names, (QStringList{u"Пустая страница"_s, u"Страница с шапкой и подвалом"_s, u"My layout"_s,
                                  u"Мастер заголовка страницы"_s}));
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_TRUE(control<QPlainTextEdit>(&form, u"InfoMemo"_s)->toPlainText().startsWith(u"Страница с шапкой"_s));
    list->setCurrentItem(list->topLevelItem(2));
    EXPECT_EQ(control<QPlainTextEdit>(&form, u"InfoMemo"_s)->toPlainText(), u"Mine"_s);
}

TEST(NewFileWindow, WizardTemplateOpensTheHeaderWizardOutsideTheProject)
{
    installShippedTemplates();
    WizardTestHost host;
    const QString target = TestSupport::freshDir(u"nfwiz"_s);
    bool finished = false;
    int wizards = 0;
    // whileModal runs the dialog and answers each modal window by its type: the New file form,
    // then the header wizard it opens. Any other modal window is closed.
    whileModal([&] { finished = RunNewFileDialog(host, nullptr); },
               [&](QWidget *modal) {
                   if (auto *form = qobject_cast<TNewFileForm *>(modal)) {
                       // No project was passed, so adding the file to a project cannot be chosen.
                       EXPECT_FALSE(control<QCheckBox>(form, u"ToProjChk"_s)->isEnabled());
                       auto *list = control<QTreeWidget>(form, u"ListView"_s);
                       list->setCurrentItem(list->findItems(u"wizard"_s, Qt::MatchExactly).value(0));
                       click(form, u"NextBtn"_s);
                       // Outside a project the wizard template still has a step after this page,
                       // so the button reads Next rather than Finish.
                       EXPECT_EQ(control<QPushButton>(form, u"NextBtn"_s)->text(), u"&Next >"_s);
                       setText(form, u"IPathEd"_s, target);
                       setText(form, u"IFNEd"_s, u"home"_s);
                       click(form, u"NextBtn"_s);
                   } else if (auto *wizard = qobject_cast<TFileWizForm *>(modal)) {
                       ++wizards;
                       // The quote and ampersand check escaping: the page must hold &quot; and
                       // &amp; in their place.
                       setText(wizard, u"TitleEd"_s, u"Home \"page\""_s);
                       setText(wizard, u"KeyEd"_s, u"a & b"_s);
                       click(wizard, u"NextBtn"_s);
                       grab(wizard, u"filewiz2"_s);
                       click(wizard, u"NextBtn"_s);
                   } else {
                       modal->close();
                   }
               });
    EXPECT_TRUE(finished);
    // Counting the header wizard proves it was reached and answered exactly once.
    EXPECT_EQ(wizards, 1);
    const QByteArray page = TestSupport::readAll(target + u"home.htm"_s);
    EXPECT_TRUE(page.contains("<TITLE>Home &quot;page&quot;</TITLE>")) << page.constData();
    EXPECT_TRUE(page.contains("CONTENT=\"a &amp; b\""));
    EXPECT_TRUE(page.contains("<STYLE TYPE=\"text/css\"><!--"));
    // The new page is handed to the host to be opened.
    EXPECT_EQ(host.openPages, QStringList{target + u"home.htm"_s});
}

TEST(NewFileWindow, EmptyTabAsksForAChoice)
{
    installShippedTemplates();
    WizardTestHost host;
    TNewFileForm form(host);
    form.show();
    control<QTabBar>(&form, u"FileExtTab"_s)->setCurrentIndex(3);   // VBScript: none shipped
    EXPECT_TRUE(listed(&form).isEmpty());
    EXPECT_EQ(control<QPlainTextEdit>(&form, u"InfoMemo"_s)->toPlainText(), u"No additional comments"_s);
    EXPECT_TRUE(control<QLabel>(&form, u"NoImageLbl"_s)->isVisibleTo(&form));
    // With no template selected, Next shows one message and the form stays on its first page.
    click(&form, u"NextBtn"_s);
    EXPECT_EQ(form.currentPage(), 0);
    EXPECT_EQ(host.scripted.texts(), QStringList{u"Choose one of the templates first."_s});
}

TEST(FileWizardWindow, ImportAndEnablingRules)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"fwimp"_s);
    TProject &project = host.makeProject(dir);
    project.Decoration.TextStyle = u"#123456"_s;
    project.Decoration.UseCSS = true;
    // The page lies in the project's MainRoot folder and the wizard is given project root 0, so
    // importing from the project is offered.
    TFileWizForm wizard(host, {dir + u"MainRoot/x.htm"_s, &project, 0, {}, {}, false}, u"X"_s);
    wizard.show();
    click(&wizard, u"NextBtn"_s);
    EXPECT_EQ(control<QPushButton>(&wizard, u"NextBtn"_s)->text(), u"&Finish"_s);
    auto *import = control<QComboBox>(&wizard, u"ImportBox"_s);
    // QComboBox emits activated only on a user choice, so after setting the index the test emits
    // the signal itself to run the import. The import copies the project's text colour into
    // TextColorEd.
    EXPECT_EQ(import->count(), 3);
    EXPECT_FALSE(control<QCheckBox>(&wizard, u"NoDecorChk"_s)->isEnabled());
    import->setCurrentIndex(2);
    Q_EMIT import->activated(2);
    EXPECT_EQ(control<QLineEdit>(&wizard, u"TextColorEd"_s)->text(), u"#123456"_s);
    check(&wizard, u"ExportCSSChk"_s, false);
    check(&wizard, u"UseCSSChk"_s, false);
    // With UseCSS off, the CSS-only controls are disabled and the plain background colour is
    // enabled. Turning UseCSS and ExportCSS back on disables the background colour field.
    EXPECT_FALSE(control<QCheckBox>(&wizard, u"CSSinFileChk"_s)->isEnabled());
    EXPECT_FALSE(control<QComboBox>(&wizard, u"BgRepeatBox"_s)->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(&wizard, u"BgColorEd"_s)->isEnabled());
    check(&wizard, u"UseCSSChk"_s, true);
    check(&wizard, u"ExportCSSChk"_s, true);
    EXPECT_FALSE(control<QLineEdit>(&wizard, u"BgColorEd"_s)->isEnabled());
    grab(&wizard, u"filewiz_project"_s);
    click(&wizard, u"BackBtn"_s);
    EXPECT_EQ(control<QPushButton>(&wizard, u"NextBtn"_s)->text(), u"&Next >"_s);
    EXPECT_FALSE(control<QPushButton>(&wizard, u"BackBtn"_s)->isEnabled());
}

TEST(FileWizardWindow, PreviewShownAndRemovedOnClose)
{
    WizardTestHost host;
    const QString target = TestSupport::freshDir(u"fwprev"_s) + u"p.htm"_s;
    QString preview;
    {
        // No project is given (null, root -1), so the page lies outside any project.
        TFileWizForm wizard(host, {target, nullptr, -1, {}, {}, false}, u"P"_s);
        wizard.show();
        click(&wizard, u"NextBtn"_s);
        setText(&wizard, u"BgColorEd"_s, u"#EEEEEE"_s);
        whileModal([&] { click(&wizard, u"BrowseBtn"_s); },
                   [&](QWidget *modal) {
                       grab(modal, u"preview"_s);
                       modal->close();
                   });
        // The preview file's path is kept so it can be checked after the wizard is destroyed at
        // the end of this block.
        preview = wizard.preview().path();
        EXPECT_TRUE(TestSupport::readAll(preview).contains("background: #EEEEEE"));
        click(&wizard, u"CancelBtn"_s);
    }
    // Once the wizard is cancelled and destroyed, its preview file is gone, and no page was
    // written to the target.
    EXPECT_FALSE(QFileInfo::exists(preview));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(RootWindow, TakenAliasStaysThenNewRootIsMade)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"rw"_s);
    TProject &project = host.makeProject(dir);
    TNewRootForm form(host, project, nullptr);
    form.show();
    // The suggested alias Root_2 follows from the project's existing roots.
    EXPECT_EQ(control<QLineEdit>(&form, u"DefRootNameEd"_s)->text(), u"Root_2"_s);
    EXPECT_FALSE(control<QPushButton>(&form, u"FTPBtn"_s)->isEnabled());
    grab(&form, u"rootwiz1"_s);
    setText(&form, u"DefRootNameEd"_s, u"MainRoot"_s);
    click(&form, u"NextBtn"_s);
    // A taken alias keeps the form on its first page and names the alias in the message.
    EXPECT_EQ(form.currentPage(), 0);
    EXPECT_EQ(host.scripted.texts().last(), u"A root named \"MainRoot\" already exists."_s);
    setText(&form, u"DefRootNameEd"_s, u"Cgi"_s);
    setText(&form, u"RootDirNameEd"_s, u"cgi-bin"_s);
    click(&form, u"NextBtn"_s);
    ASSERT_EQ(form.currentPage(), 1);
    EXPECT_TRUE(control<QCheckBox>(&form, u"NoDecorChk"_s)->isChecked());
    grab(&form, u"rootwiz2"_s);
    click(&form, u"NextBtn"_s);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The project had two roots, so the new one makes three, and it is the one expected at index
    // 1. Its folder, cgi-bin, is made in the project folder.
    ASSERT_EQ(project.NumRoots(), 3);
    EXPECT_EQ(project.GetRoot(1)->Alias, u"Cgi"_s);
    EXPECT_TRUE(QFileInfo(dir + u"cgi-bin"_s).isDir());
    EXPECT_TRUE(host.treeNodes.contains(u"Cgi"_s));
}

TEST(RootWindow, TemplateRootCannotBeUploaded)
{
    WizardTestHost host;
    TProject &project = host.makeProject(TestSupport::freshDir(u"rwt"_s));
    // The root given as the third argument is the template root, so upload and the folder name
    // cannot be changed.
    TNewRootForm form(host, project, project.GetRoot(1));
    EXPECT_FALSE(control<QCheckBox>(&form, u"UploadChk"_s)->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(&form, u"RootDirNameEd"_s)->isEnabled());
}

TEST(ProjPropWindow, OkStoresAddressAndApplyCancelStaysOpen)
{
    WizardTestHost host;
    TProject &project = host.makeProject(TestSupport::freshDir(u"pp"_s));
    TProjPropForm form(host, project);
    form.show();
    grab(&form, u"projprop"_s);
    setText(&form, u"WWWEd"_s, u"http://moved.example/"_s);
    control<QComboBox>(&form, u"CharsetNameBox"_s)->setCurrentText(u"KOI8-R"_s);
    // Upload on save starts off in the project, so the later check shows that OK stored the
    // change.
    EXPECT_FALSE(control<QCheckBox>(&form, u"UploadOnSaveChk"_s)->isChecked());   // off by default
    control<QCheckBox>(&form, u"UploadOnSaveChk"_s)->setChecked(true);
    click(&form, u"ApplyBtn"_s);   // the question is answered Cancel
    EXPECT_TRUE(form.isVisible());
    // After the cancelled Apply, the project still holds its old address and upload setting.
    EXPECT_EQ(project.ProjUrl, u"http://www.site.example/"_s);
    EXPECT_FALSE(project.UploadOnSave);
    click(&form, u"OkBtn"_s);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(project.ProjUrl, u"http://moved.example/"_s);
    // The chosen charset name is stored as a code page number, checked here as 8.
    EXPECT_EQ(project.Decoration.CodePage, 8);
    EXPECT_TRUE(project.UploadOnSave);
}

TEST(LanguageFile, AppliedToTheWizards)
{
    WizardTestHost host;
    TestSupport::useLanguage(UiLanguage::Russian);
    TProject &project = host.makeProject(TestSupport::freshDir(u"lang"_s));
    const QString file = ProgramDir() + u"Russian.loc"_s;
    // The language file holds captions keyed by form section and "Form.Control.Caption". It is
    // read when each form is built, so it is written before either form is made.
    TestSupport::writeAll(file, "[ProjPropForm]\r\nProjPropForm.OkBtn.Caption=Да\r\n"
                                "[NewRootForm]\r\nNewRootForm.CancelBtn.Caption=Отмена\r\n");
    TProjPropForm properties(host, project);
    EXPECT_EQ(control<QPushButton>(&properties, u"OkBtn"_s)->text(), u"Да"_s);
    TNewRootForm root(host, project, nullptr);
    root.show();
    EXPECT_EQ(control<QPushButton>(&root, u"CancelBtn"_s)->text(), u"Отмена"_s);
    // Only EXPECT checks come before this cleanup, so it always runs and later tests get English
    // with no language file.
    QFile::remove(file);
    TestSupport::useLanguage(UiLanguage::English);
}

} // namespace

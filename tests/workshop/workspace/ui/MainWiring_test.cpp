// SPDX-License-Identifier: GPL-3.0-or-later
// The features the main window hosts, reached through its menus, tool bars and console: the
// wizards, the project tree, the searches, the doctor and statistics, preview and publishing.
#include "workshop/console/ui/ConsoleSheet.h"
#include "workshop/preferences/ui/PreferencesCommand.h"
#include "workshop/projecttree/ui/TProjTree.h"
#include "workshop/search/SearchResultsModel.h"
#include "workshop/search/Finding.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/wizards/WizardHost.h"
#include "workshop/workspace/TMessObj.h"
#include "workshop/workspace/ui/Pages.h"
#include "workshop/workspace/ui/TEditPages.h"
#include "workshop/workspace/ui/TMyEdit.h"
#include "tests/workshop/publishing/FtpTestServer.h"
#include "tests/workshop/workspace/ui/MainFormFixture.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

using namespace MainFormFixture;

namespace {

const QString NoProject = u"В настоящий момент вы работаете не с проектом!"_s;

class MainWiringTest : public MainFormTest
{
protected:
    // The sample project open, its page index.html open from the tree.
    void startWithProject(TMainForm &form)
    {
        start(form, {makeProjectFile(freshDir(u"site"_s))});
        ASSERT_NE(form.CurrentProject(), nullptr);
        TProjTree *tree = form.projectTree();
        QTreeWidgetItem *node = tree->FindUnitNode(0, 0);
        ASSERT_NE(node, nullptr);
        tree->OpenNode(node);
        ASSERT_NE(form.pages().ActiveEditor(), nullptr);
    }

    // Triggers `name` (a menu item, or a tool-bar button when it ends in "Btn") and returns
    // the objectNames of the modal windows it showed.
    static QStringList dialogsOf(TMainForm &form, const QString &name)
    {
        ModalWatcher watcher;
        QAction *item = form.action(name);
        if (!item)
            item = form.findChild<QAction *>(name);
        EXPECT_NE(item, nullptr) << name.toStdString();
        if (!item)
            return {};
        EXPECT_TRUE(item->isEnabled()) << name.toStdString();
        item->trigger();
        return watcher.seen;
    }
};

// Every command whose feature is built opens its own window.
TEST_F(MainWiringTest, ProjectCommandsOpenTheirWindows)
{
    TMainForm form(asker);
    startWithProject(form);
    TMyEdit *page = form.pages().ActiveEditor();
    const struct
    {
        const char16_t *item;
        const char16_t *window;
        bool focusOnPage;   // the "&Project" menu follows the page that has the focus
    } cases[] = {
        {u"New1", u"NewFileForm", false},
        {u"FindReplace1", u"FindForm", false},
        {u"ExtendedFR1", u"AdvFindForm", false},
        {u"CreateNew1", u"NewRootForm", false},
        {u"Mainproperties1", u"ProjPropForm", false},
        {u"Statistics1", u"StatForm", false},
        {u"ProjectDoctor1", u"DoctorForm", false},
        {u"Sendproject1", u"FTPWizForm", false},
        {u"Addexistingfiles1Btn", u"AddFileForm", false},
        {u"Addexistingfiles1", u"AddFileForm", true},
        {u"Createnewfile1", u"NewFileForm", true},
        {u"Createnewfolder1", u"NewDirForm", true},
    };
    for (const auto &c : cases) {
        const QString item = QString::fromUtf16(c.item);
        SCOPED_TRACE(item.toStdString());
        if (c.focusOnPage) {
            form.activateWindow();
            QApplication::setActiveWindow(&form);
            page->setFocus();
            QApplication::processEvents();
        }
        EXPECT_EQ(dialogsOf(form, item), QStringList{QString::fromUtf16(c.window)});
    }
    EXPECT_TRUE(asker.shown.isEmpty()) << asker.texts().join(u'|').toStdString();
    // "Unit properties" of the pages' pop-up shows for a page of the project only.
    QAction *unitProperties = form.action(u"Unitproperties1"_s);
    emit form.menu(u"PagesPopUp"_s)->aboutToShow();
    EXPECT_TRUE(unitProperties->isVisible());
    EXPECT_EQ(dialogsOf(form, u"Unitproperties1"_s), QStringList{u"FilePropForm"_s});
    form.pages().NewPage();
    emit form.menu(u"PagesPopUp"_s)->aboutToShow();
    EXPECT_FALSE(unitProperties->isVisible());
    EXPECT_EQ(dialogsOf(form, u"NewProject1"_s), QStringList());
    EXPECT_EQ(asker.texts(), QStringList{OneProject});
    closeForm(form);
}

TEST_F(MainWiringTest, WithoutAProjectCommandsSaySo)
{
    TMainForm form(asker);
    start(form, {});
    EXPECT_FALSE(form.menu(u"Project1"_s)->menuAction()->isVisible());
    EXPECT_EQ(dialogsOf(form, u"NewProject1"_s), QStringList{u"NewProjForm"_s});
    EXPECT_EQ(dialogsOf(form, u"ExtendedFR1"_s), QStringList());
    EXPECT_EQ(dialogsOf(form, u"Sendfile1Btn"_s), QStringList());
    EXPECT_EQ(dialogsOf(form, u"SaveProjectAs1"_s), QStringList());
    EXPECT_EQ(asker.texts(), QStringList(3, NoProject));
    // Commands on a page wait for one; the browser commands also for their browser.
    for (const char16_t *name : {u"FindReplace1", u"Netscape1", u"MSIE1", u"Other11", u"Other21"})
        EXPECT_FALSE(form.action(QString::fromUtf16(name))->isEnabled());
    form.pages().NewPage();
    for (const char16_t *name : {u"FindReplace1", u"Netscape1", u"MSIE1"})
        EXPECT_TRUE(form.action(QString::fromUtf16(name))->isEnabled());
    EXPECT_FALSE(form.action(u"Other11"_s)->isEnabled());
    form.SysUser().OB1Path = u"firefox"_s;
    form.applyUserOptions();
    EXPECT_TRUE(form.action(u"Other11"_s)->isEnabled());
    EXPECT_FALSE(form.action(u"Other21"_s)->isEnabled());
    asker.queueAnswer(AskAnswer::No);
    closeForm(form);
}

// The tree shows the project as it loads, opens its files and follows the project's close.
TEST_F(MainWiringTest, TreeShowsTheProjectAndInsertsLinks)
{
    TMainForm form(asker);
    startWithProject(form);
    TProjTree *tree = form.projectTree();
    EXPECT_EQ(form.ProjTree, tree);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), u"Main"_s);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), u"index.html"_s);

    TMyEdit *page = form.pages().ActiveEditor();
    EXPECT_EQ(page->UnitIndex, 0);
    EXPECT_EQ(page->RootIndex, 0);
    EXPECT_TRUE(form.CurrentProject()->GetUnit(0, 0)->IsOpen);

    // A file node dragged onto the page inserts a link to it where it lands.
    page->loadText(u"<p></p>"_s);
    std::unique_ptr<QMimeData> mime(tree->model()->mimeData({tree->indexFromItem(tree->FindUnitNode(0, 0))}));
    ASSERT_NE(mime, nullptr);
    const QPointF at(page->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, 3),
                     page->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, 3) + 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(page->text(), u"<p><A HREF=\"index.html\">index.html</A></p>"_s);

    asker.queueAnswer(AskAnswer::No);   // the page's changes
    form.action(u"CloseAll1"_s)->trigger();
    EXPECT_EQ(form.CurrentProject(), nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(form.menu(u"Project1"_s)->menuAction()->isVisible());
    closeForm(form);
}

// The console's `masters` and the palette's "Wizards" items start the HTML builders.
TEST_F(MainWiringTest, ConsoleAndPaletteStartTheBuilders)
{
    TMainForm form(asker);
    start(form, {});
    form.pages().NewPage();
    {
        ModalWatcher watcher;
        form.Console->RunMacro(u"masters table"_s);
        EXPECT_EQ(watcher.seen, QStringList{u"TableForm"_s});
    }
    QStringList opened;
    for (QAction *entry : form.menu(u"CommandMPM"_s)->actions()) {
        if (!entry->menu())
            continue;
        for (QAction *item : entry->menu()->actions()) {
            ModalWatcher watcher;
            item->trigger();
            opened += watcher.seen;
        }
    }
    for (const char16_t *builder : {u"CSSBForm", u"TableForm", u"ListForm", u"LinkForm",
                                    u"InsObjForm", u"FontForm", u"BlockPropForm",
                                    u"JSMasterForm", u"InsertImgForm"})
        EXPECT_TRUE(opened.contains(QString::fromUtf16(builder))) << opened.join(u' ').toStdString();
    for (const QString &text : asker.texts())
        EXPECT_FALSE(text.contains(u"is not available yet"_s)) << text.toStdString();
    asker.queueAnswer(AskAnswer::No);
    closeForm(form);
}

// The text-tool items run the console's text tools on the active page.
TEST_F(MainWiringTest, TextToolItemsChangeThePageInOneStep)
{
    TMainForm form(asker);
    start(form, {});
    TMyEdit *page = form.pages().NewPage();
    page->loadText(u"<b>Привет</b> ghbdtn"_s);
    asker.queueAnswer(AskAnswer::Yes);
    form.action(u"ToUppercase1"_s)->trigger();
    EXPECT_EQ(page->text(), u"<B>ПРИВЕТ</B> GHBDTN"_s);
    EXPECT_EQ(asker.texts(), QStringList{u"No text is selected in the window.\nApply the command to the whole document?"_s});
    EXPECT_EQ(page->undoSteps(), 1);

    page->loadText(u"keep ghbdtn"_s);
    page->SendScintilla(QsciScintillaBase::SCI_SETSEL, 5, 11);
    form.action(u"FromQwerty"_s)->trigger();
    EXPECT_EQ(page->text(), u"keep привет"_s);
    EXPECT_EQ(page->undoSteps(), 1);
    page->undo();
    EXPECT_EQ(page->text(), u"keep ghbdtn"_s);
    asker.queueAnswer(AskAnswer::No);
    closeForm(form);
}

// "In files" over the whole project lists the hits; a double click opens the file there.
TEST_F(MainWiringTest, ProjectSearchListsHitsThatOpenAtTheMatch)
{
    TMainForm form(asker);
    startWithProject(form);
    ASSERT_TRUE(form.pages().ClosePage(form.pages().ActiveEditor(), true, false));
    QByteArray page;
    for (int line = 1; line <= 300; ++line)
        page += line == 150 ? "<p>one more home</p>\r\n" : "<p>line</p>\r\n";
    writeAll(form.CurrentProject()->GetUnit(0, 0)->Path, page);
    form.pages().NewPage();
    const auto search = [&form](const QString &text) {
        ModalWatcher watcher([text](QWidget *modal) {
            auto *pages = modal->findChild<QTabWidget *>(u"Pages"_s);
            pages->setCurrentWidget(modal->findChild<QWidget *>(u"FileFindTab"_s));
            modal->findChild<QWidget *>(u"WhereGrp"_s)->findChildren<QRadioButton *>().at(1)->setChecked(true);
            modal->findChild<QComboBox *>(u"FindTextBox"_s)->setCurrentText(text);
            modal->findChild<QAbstractButton *>(u"FindBtn"_s)->click();
        });
        form.action(u"FindReplace1"_s)->trigger();
        EXPECT_EQ(watcher.seen, QStringList{u"FindForm"_s});
        QTRY_VERIFY(form.searchResults().summary().startsWith(u"Всего найдено"_s));
    };
    search(u"home"_s);
    auto *panel = form.findChild<QWidget *>(u"SearchResultsSheet"_s);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(form.ConPages->currentWidget(), panel);
    EXPECT_EQ(form.ConPages->tabText(form.ConPages->indexOf(panel)), u"Search results"_s);
    SearchResultsModel &results = form.searchResults();
    ASSERT_EQ(results.rowCount(), 1);
    EXPECT_TRUE(results.data(results.index(0, 0)).toString().endsWith(u"index.html (1)"_s));
    EXPECT_EQ(results.summary(), u"Всего найдено: 1"_s);

    // Enter on the hit opens the page there, the match selected, in the middle of the view.
    auto *view = panel->findChild<QTreeView *>(u"ResultsView"_s);
    view->setCurrentIndex(results.index(0, 0, results.index(0, 0)));
    QTest::keyClick(view, Qt::Key_Return);
    TMyEdit *editor = form.pages().ActiveEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->UnitIndex, 0);
    EXPECT_EQ(editor->selectedText(), u"home"_s);
    EXPECT_EQ(editor->caretLine(), 150);
    const long first = editor->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    const long shown = editor->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN);
    EXPECT_NEAR(149 - first, shown / 2, 1);

    // A new search replaces the list; the one before stays in the panel's list of searches.
    search(u"line"_s);
    EXPECT_EQ(results.findingCount(), 299);
    auto *lists = panel->findChild<QComboBox *>(u"ListBox"_s);
    ASSERT_EQ(lists->count(), 2);
    EXPECT_EQ(lists->currentIndex(), 1);
    results.showList(0);
    EXPECT_EQ(results.findingCount(), 1);
    closeForm(form);
}

// The doctor lists its findings in the results panel, and Enter on one opens the page at
// its place; the messages get one line, and the list shows it.
TEST_F(MainWiringTest, DoctorFindingsOpenTheirPageAtTheirPlace)
{
    TMainForm form(asker);
    startWithProject(form);
    ASSERT_TRUE(form.pages().ClosePage(form.pages().ActiveEditor(), true, false));
    const QString index = form.CurrentProject()->GetUnit(0, 0)->Path;
    QByteArray page;
    for (int line = 1; line <= 60; ++line)
        page += line == 42 ? "<p><a href=\"gone.html\">x</a></p>\r\n" : "<p>line</p>\r\n";
    writeAll(index, page);
    for (int i = 0; i < 80; ++i)
        form.AddMessage(u"Earlier message %1"_s.arg(i));
    asker.queueAnswer(AskAnswer::No);   // "... errors found. Go on?"
    ModalWatcher doctor([](QWidget *modal) {
        modal->findChild<QCheckBox *>(u"LinksChk"_s)->setChecked(true);
        modal->findChild<QRadioButton *>(u"ActionGrpItem2"_s)->setChecked(true);
        modal->findChild<QAbstractButton *>(u"OkBtn"_s)->click();
    });
    form.action(u"ProjectDoctor1"_s)->trigger();
    EXPECT_EQ(doctor.seen, QStringList{u"DoctorForm"_s});

    auto *panel = form.findChild<QWidget *>(u"SearchResultsSheet"_s);
    EXPECT_EQ(form.ConPages->currentWidget(), panel);
    SearchResultsModel &results = form.searchResults();
    ASSERT_EQ(results.rowCount(), 1);
    const QModelIndex file = results.index(0, 0);
    ASSERT_EQ(results.rowCount(file), 1);
    const Finding *finding = results.finding(results.index(0, 0, file));
    EXPECT_EQ(finding->path, index);
    EXPECT_EQ((std::tuple{finding->line, finding->column, finding->kind, finding->text}),
              (std::tuple{qint64(42), qsizetype(13), u"broken link"_s, u"gone.html"_s}));

    // The messages list shows its newest line.
    TMessagesModel &messages = form.messages();
    const QModelIndex last = messages.index(messages.rowCount() - 1);
    EXPECT_EQ(messages.data(last, Qt::DisplayRole).toString(), u"Project doctor: Findings: 1"_s);
    form.ConPages->setCurrentIndex(form.ConPages->indexOf(form.MessList->parentWidget()));
    QTRY_VERIFY(form.MessList->viewport()->rect().contains(form.MessList->visualRect(last)));

    form.ConPages->setCurrentWidget(panel);
    auto *view = panel->findChild<QTreeView *>(u"ResultsView"_s);
    view->setCurrentIndex(results.index(0, 0, file));
    QTest::keyClick(view, Qt::Key_Return);
    TMyEdit *editor = form.pages().ActiveEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->UnitIndex, 0);
    EXPECT_EQ(editor->caretLine(), 42);
    EXPECT_EQ(editor->caretColumn(), 13);
    closeForm(form);
}

// "Other&1" writes the modified page to its file and starts the user's browser on it.
TEST_F(MainWiringTest, PreviewStartsTheBrowserOnTheWrittenPage)
{
    const QString dir = freshDir(u"browser"_s);
    const QString seen = dir + u"argument.txt"_s;
    const QString browser = dir + u"browser.sh"_s;
    writeAll(browser, (u"#!/bin/sh\nprintf '%s' \"$1\" > '"_s + seen + u".part' && mv '"_s + seen
                       + u".part' '"_s + seen + u"'\n"_s).toUtf8());
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TMainForm form(asker);
    startWithProject(form);
    form.SysUser().OB1Path = browser;
    form.applyUserOptions();
    TMyEdit *page = form.pages().ActiveEditor();
    page->InsertAtCaret(u"<h1>new</h1>"_s);
    form.findChild<QAction *>(u"Other11Btn"_s)->trigger();
    for (int i = 0; i < 250 && !QFileInfo::exists(seen); ++i)
        QTest::qWait(20);
    EXPECT_EQ(QString::fromUtf8(readAll(seen)), page->FileName);
    EXPECT_EQ(readAll(page->FileName), "<h1>new</h1><p>home</p>\r\n");
    EXPECT_TRUE(page->isModified());   // written for the preview only
    EXPECT_TRUE(asker.shown.isEmpty()) << asker.texts().join(u'|').toStdString();
    asker.queueAnswer(AskAnswer::No);   // the project's changes
    closeForm(form);
}

// A builder that links a file from outside the project offers it to the project through
// the tree's "Add file to project" dialog; the file joins the project and the tree.
TEST_F(MainWiringTest, BuildersAddOutsideFilesThroughTheAddFileDialog)
{
    TMainForm form(asker);
    startWithProject(form);
    const QString outside = freshDir(u"outside"_s) + u"other.html"_s;
    writeAll(outside, "<p>other</p>\r\n");
    asker.queueFile(outside);
    asker.queueAnswer(AskAnswer::Yes);   // "Добавить файл к проекту?"
    QString linked;
    const auto answer = [&](QWidget *modal) {
        if (modal->objectName() == u"LinkForm"_s) {
            modal->findChild<QAbstractButton *>(u"SelectUrlBtn"_s)->click();
            linked = modal->findChild<QComboBox *>(u"URLEd"_s)->currentText();
            static_cast<QDialog *>(modal)->reject();
        } else if (modal->objectName() == u"AddFileForm"_s) {
            modal->findChild<QAbstractButton *>(u"OkBtn"_s)->click();
        } else {
            modal->close();
        }
    };
    // The dialog of the tree opens while the builder's waits: a second watcher answers it.
    ModalWatcher builder(answer), addFile(answer);
    form.Console->RunMacro(u"masters links"_s);
    QStringList seen = builder.seen + addFile.seen;
    seen.sort();
    EXPECT_EQ(seen, (QStringList{u"AddFileForm"_s, u"LinkForm"_s}));
    EXPECT_EQ(linked, u"other.html"_s);
    const TProjectRoot *root = form.CurrentProject()->GetRoot(0);
    ASSERT_EQ(root->NumUnits(), 2);
    EXPECT_EQ(root->Units().back()->Name, u"other.html"_s);
    EXPECT_EQ(readAll(QFileInfo(form.CurrentProject()->GetUnit(0, 0)->Path).absolutePath() + u"/other.html"_s),
              "<p>other</p>\r\n");
    ASSERT_EQ(form.projectTree()->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(form.projectTree()->topLevelItem(0)->child(1)->text(0), u"other.html"_s);
    asker.queueAnswer(AskAnswer::No);   // the project's changes
    closeForm(form);
}

// "&Send file..." uploads what the page shows to the root's FTP account and logs the session.
TEST_F(MainWiringTest, SendFileUploadsThePageToTheServer)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    TMainForm form(asker);
    startWithProject(form);
    TFTPInfo &account = form.CurrentProject()->GetRoot(0)->FTP;
    account.Server = u"127.0.0.1"_s;
    account.Port = server.port();
    account.User = server.options().user;
    account.Password = server.options().password;
    account.SavePass = true;
    TMyEdit *page = form.pages().ActiveEditor();
    page->InsertAtCaret(u"<h1>sent</h1>"_s);
    const int messagesBefore = form.messages().rowCount();

    form.findChild<QAction *>(u"Sendfile1Btn"_s)->trigger();
    EXPECT_TRUE(asker.shown.isEmpty()) << asker.texts().join(u'|').toStdString();
    EXPECT_EQ(readAll(server.home() + u"index.html"_s), "<h1>sent</h1><p>home</p>\r\n");
    EXPECT_GT(form.CurrentProject()->GetUnit(0, 0)->Sent, 0);
    EXPECT_GT(form.messages().rowCount(), messagesBefore);   // the session's log

    // A page outside the project has no account to go to.
    form.pages().NewPage();
    form.action(u"Sendfile1"_s)->trigger();
    EXPECT_EQ(asker.texts(), QStringList{u"Указанный файл не входит в проект!"_s});
    asker.queueAnswer(AskAnswer::No);   // the project's changes
    closeForm(form);
}

// F3 repeats the find dialog's last search from the caret; without one it opens the dialog.
TEST_F(MainWiringTest, FindNextRepeatsTheLastSearch)
{
    TMainForm form(asker);
    start(form, {});
    TMyEdit *page = form.pages().NewPage();
    page->loadText(u"ы x ё x c"_s);   // the editor counts bytes, the search characters
    {
        ModalWatcher watcher;
        form.action(u"FindNext1"_s)->trigger();
        EXPECT_EQ(watcher.seen, QStringList{u"FindForm"_s});
    }
    ModalWatcher watcher([](QWidget *modal) {
        modal->findChild<QComboBox *>(u"FindTextBox"_s)->setCurrentText(u"x"_s);
        modal->findChild<QAbstractButton *>(u"FindBtn"_s)->click();
        static_cast<QDialog *>(modal)->reject();
    });
    form.action(u"FindReplace1"_s)->trigger();
    EXPECT_EQ(page->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 3);
    form.action(u"FindNext1"_s)->trigger();
    EXPECT_EQ(page->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 8);
    EXPECT_EQ(page->selectedText(), u"x"_s);
    form.action(u"FindNext1"_s)->trigger();   // no further hit: the selection stays
    EXPECT_EQ(page->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART), 8);
    closeForm(form);
}

// A page's file changed by another program is offered for reloading when the window takes
// the focus back.
TEST_F(MainWiringTest, FileChangedOutsideIsOfferedWhenTheWindowIsActivatedAgain)
{
    TMainForm form(asker);
    startWithProject(form);
    TMyEdit *page = form.pages().ActiveEditor();
    form.editPages().applicationDeactivated();   // the user went to another program
    page->CheckStamp -= 60 / 86400.0;             // a minute ago
    writeAll(page->FileName, "<p>changed outside</p>\r\n");
    asker.queueAnswer(AskAnswer::Yes);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&form, &activate);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_TRUE(asker.shown[0].text.startsWith(page->FileName)) << asker.shown[0].text.toStdString();
    EXPECT_EQ(page->text(), u"<p>changed outside</p>\r\n"_s);
    QApplication::sendEvent(&form, &activate);   // nothing changed since: no question
    EXPECT_EQ(asker.shown.size(), 1);
    closeForm(form);
}

// A picture chosen in the tree shows in the preview panel under it, fitted to the panel.
TEST_F(MainWiringTest, PictureNodeShowsInThePreviewPanel)
{
    TMainForm form(asker);
    startWithProject(form);
    const QString picture = QFileInfo(form.CurrentProject()->GetUnit(0, 0)->Path).absolutePath() + u"/wide.png"_s;
    QImage image(3000, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    TUnit *unit = AddFileDirectly(*form.CurrentProject(), 0, {}, {}, picture, 11);
    ASSERT_NE(unit, nullptr);
    TProjTree *tree = form.projectTree();
    tree->unitAdded(*unit);
    EXPECT_TRUE(form.ImgPan->isHidden());   // empty: the tree has the room
    tree->setCurrentItem(tree->FindUnitNode(unit->Index, 0));
    EXPECT_FALSE(form.ImgPan->isHidden());
    const QPixmap shown = form.PrevImg->pixmap();
    ASSERT_FALSE(shown.isNull());
    EXPECT_LE(shown.width(), form.ImgPan->width());
    EXPECT_LE(shown.height(), form.ImgPan->height());
    EXPECT_EQ(form.PrevImg->toolTip(), u"3000 x 100"_s);
    form.CloseProject();
    EXPECT_TRUE(form.PrevImg->pixmap().isNull());
    EXPECT_TRUE(form.ImgPan->isHidden());
    asker.queueAnswer(AskAnswer::No);
    closeForm(form);
}

// The program connects "Pr&eferences..." (F10) to the preferences dialog.
TEST_F(MainWiringTest, PreferencesOpenThePreferencesDialog)
{
    TMainForm form(asker);
    ConnectPreferences(form);
    start(form, {});
    EXPECT_EQ(dialogsOf(form, u"Preferences1"_s), QStringList{u"PrefForm"_s});
    EXPECT_EQ(form.action(u"Preferences1"_s)->shortcut(), QKeySequence(u"F10"_s));
    closeForm(form);
}

// The welcome window's "Create New Project" starts the project wizard.
TEST_F(MainWiringTest, WelcomeStartsTheProjectWizard)
{
    TMainForm form(asker);
    QStringList seen;
    start(form, {}, [&](QWidget *modal) {
        seen.append(modal->objectName());
        if (modal->objectName() == u"WelcomeForm"_s) {
            auto *create = modal->findChild<QAbstractButton *>(u"NepProjBtn"_s);
            EXPECT_TRUE(create->isEnabled());
            create->click();
        } else {
            static_cast<QDialog *>(modal)->reject();
        }
    });
    EXPECT_EQ(seen, (QStringList{u"WelcomeForm"_s, u"NewProjForm"_s}));
    closeForm(form);
}

// The source viewer the builders show stays beside the window and closes with it.
TEST_F(MainWiringTest, SourceViewerClosesWithTheWindow)
{
    TMainForm form(asker);
    start(form, {});
    auto *viewer = form.findChild<QDialog *>(u"SrcViewForm"_s);
    ASSERT_NE(viewer, nullptr);
    viewer->show();
    closeForm(form);
    EXPECT_FALSE(viewer->isVisible());
}

// Live web mode: the page is sent first and the browser gets its web address.
TEST_F(MainWiringTest, LiveWebPreviewSendsThenShowsTheAddress)
{
    FtpTestServer server;
    ASSERT_TRUE(server.running());
    const QString dir = freshDir(u"livebrowser"_s);
    const QString seen = dir + u"argument.txt"_s;
    const QString browser = dir + u"browser.sh"_s;
    writeAll(browser, (u"#!/bin/sh\nprintf '%s' \"$1\" > '"_s + seen + u".part' && mv '"_s + seen
                       + u".part' '"_s + seen + u"'\n"_s).toUtf8());
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TMainForm form(asker);
    startWithProject(form);
    form.SysUser().OB2Path = browser;
    form.SysUser().FastWeb = true;
    form.applyUserOptions();
    TProjectRoot *root = form.CurrentProject()->GetRoot(0);
    root->RootURL = u"http://site.example"_s;
    root->FTP.Server = u"127.0.0.1"_s;
    root->FTP.Port = server.port();
    root->FTP.User = server.options().user;
    root->FTP.Password = server.options().password;
    root->FTP.SavePass = true;
    form.CurrentProject()->GetUnit(0, 0)->Uploadable = true;
    form.pages().ActiveEditor()->InsertAtCaret(u"<h1>live</h1>"_s);

    form.action(u"Other21"_s)->trigger();
    for (int i = 0; i < 250 && !QFileInfo::exists(seen); ++i)
        QTest::qWait(20);
    EXPECT_EQ(QString::fromUtf8(readAll(seen)), u"http://site.example/index.html"_s);
    EXPECT_EQ(readAll(server.home() + u"index.html"_s), "<h1>live</h1><p>home</p>\r\n");
    EXPECT_TRUE(asker.shown.isEmpty()) << asker.texts().join(u'|').toStdString();
    asker.queueAnswer(AskAnswer::No);
    closeForm(form);
}

// "&Replace" with "Replace All" changes every hit of the page in one undo step.
TEST_F(MainWiringTest, ReplaceAllInThePageIsOneStep)
{
    TMainForm form(asker);
    start(form, {});
    TMyEdit *page = form.pages().NewPage();
    page->loadText(u"ё a ё\r\na"_s);
    ModalWatcher watcher([](QWidget *modal) {
        modal->findChild<QComboBox *>(u"FindTextBox"_s)->setCurrentText(u"a"_s);
        modal->findChild<QComboBox *>(u"ReplaceTextBox"_s)->setCurrentText(u"жж"_s);
        modal->findChild<QCheckBox *>(u"PromptChk"_s)->setChecked(false);
        modal->findChild<QCheckBox *>(u"ReplaceAllChk"_s)->setChecked(true);
        modal->findChild<QAbstractButton *>(u"ReplaceBtn"_s)->click();
        static_cast<QDialog *>(modal)->reject();
    });
    form.action(u"FindReplace1"_s)->trigger();
    EXPECT_EQ(page->text(), u"ё жж ё\r\nжж"_s);
    EXPECT_EQ(asker.texts(), QStringList{u"2"_s});
    page->undo();
    EXPECT_EQ(page->text(), u"ё a ё\r\na"_s);
    asker.queueAnswer(AskAnswer::No);
    closeForm(form);
}

// The statistics' project tools open the doctor and the project properties.
TEST_F(MainWiringTest, StatisticsToolsOpenTheirWindows)
{
    TMainForm form(asker);
    startWithProject(form);
    const auto answer = [](QWidget *modal) {
        if (modal->objectName() == u"StatForm"_s) {
            modal->findChild<QAbstractButton *>(u"PropertiesBtn"_s)->click();
            modal->findChild<QAbstractButton *>(u"DoctorBtn"_s)->click();
        }
        static_cast<QDialog *>(modal)->reject();
    };
    ModalWatcher statistics(answer), tool(answer);
    form.action(u"Statistics1"_s)->trigger();
    QStringList seen = statistics.seen + tool.seen;
    seen.sort();
    EXPECT_EQ(seen, (QStringList{u"DoctorForm"_s, u"ProjPropForm"_s, u"StatForm"_s}));
    closeForm(form);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The find dialogs driven through their controls over pages in memory and a real site.
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"
#include "tests/workshop/search/SearchFixture.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/SearchHistory.h"
#include "workshop/search/ProjectFind.h"
#include "workshop/search/ui/MessageBoxReplacePrompt.h"
#include "workshop/search/ui/SearchResultsPanel.h"
#include "workshop/search/ui/TAdvFindForm.h"
#include "workshop/search/ui/TFindForm.h"
#include "workshop/settings/FileTypes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QLabel>
#include <QTreeWidget>

#include <deque>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

// Drives the find dialog, the extended find dialog, the replace question box and the results panel
// through their own widgets. Pages live in memory in MemorySearchHost; project-wide runs go over a
// SiteFixture on disk. Project searches finish asynchronously, so each test waits for the
// session's finished signal before reading the results. Replacing in a project is two-step: the
// run lists the hits, checked, and a later replace writes the checked ones. AnswerAll replays
// queued answers to the per-hit replace question and counts how often it was asked.
class AnswerAll : public ReplacePrompt
{
public:
    std::deque<PromptAnswer> answers;
    int asked = 0;
    PromptAnswer askReplace(SearchPage &, const QString &) override
    {
        ++asked;
        // Once the queue is empty every further question is answered Cancel.
        const PromptAnswer a = answers.empty() ? PromptAnswer::Cancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return a;
    }
};

// EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
TFilesOpt fileTypes()
{
    TFilesOpt types;
    EXPECT_TRUE(types.Load(TestSupport::dataFile(u"../../data/init/ft.ini"_s)).ok());
    return types;
}

TEST(FindForm, HasItsControlsAndTakesTheSelectionWhenShown)
{
    MemorySearchHost host;
    auto &page = host.addPage(std::make_unique<MemorySearchPage>(u"alpha beta\r\ngamma"_s));
    // Offsets 6 to 10 select "beta", which the dialog takes as its find text when shown.
    page.select(6, 10);
    ScriptedAsker asker;
    TFindForm form(host, asker);
    EXPECT_EQ(form.objectName(), u"FindForm"_s);
    EXPECT_EQ(form.windowTitle(), u"Find and replace"_s);
    for (const char16_t *name : {u"DocFindTab", u"FileFindTab", u"FindTextBox", u"ReplaceTextBox", u"PromptChk",
                                 u"ReplaceAllChk", u"WholeWordLChk", u"CaseLChk", u"CloseBtn", u"FindBtn",
                                 u"ReplaceBtn", u"HelpBtn", u"WhereGrp", u"DirectionGrp"})
        EXPECT_NE(form.findChild<QWidget *>(QString::fromUtf16(name)), nullptr) << QString::fromUtf16(name).toStdString();
    EXPECT_TRUE(form.FindBtn->isDefault());
    EXPECT_EQ(form.Pages->tabText(0), u"Local"_s);
    EXPECT_EQ(form.Pages->tabText(1), u"In files"_s);

    bool checked = false;
    // FindReplace1Click runs the dialog modally, so the checks are queued first and run inside its
    // loop. They finish by closing the dialog.
    QTimer::singleShot(0, &form, [&] {
        EXPECT_EQ(form.FindTextBox->currentText(), u"beta"_s);
        EXPECT_FALSE(form.WhereGrp->isEnabled());   // no project
        EXPECT_TRUE(form.focusWidget() == form.FindTextBox || form.focusWidget() == form.FindTextBox->lineEdit());
        checked = true;
        form.CloseBtn->click();
    });
    form.FindReplace1Click();
    EXPECT_TRUE(checked);

    host.pages.clear();   // no page: nothing is shown
    // With no page open the dialog is not shown and the call returns Rejected at once.
    EXPECT_EQ(form.FindReplace1Click(), QDialog::Rejected);
}

TEST(FindForm, FindsAndReplacesInThePageAndRemembersTheTexts)
{
    MemorySearchHost host;
    auto &page = host.addPage(std::make_unique<MemorySearchPage>(u"cat Cat cat"_s));
    ScriptedAsker asker;
    {
        TFindForm form(host, asker);
        AnswerAll prompt;
        form.setReplacePrompt(&prompt);
        form.FindTextBox->setCurrentText(u"cat"_s);
        form.ReplaceTextBox->setCurrentText(u"dog"_s);
        form.CaseLChk->setChecked(true);
        form.FindBtn->click();
        EXPECT_EQ((std::pair{page.selectionStart(), page.selectionEnd()}), (std::pair{qsizetype(0), qsizetype(3)}));
        form.FindBtn->click();
        // With case on, "Cat" at 4 is skipped and the second press goes on to the hit at 8.
        EXPECT_EQ(page.selectionStart(), 8);   // "Cat" skipped: case matters

        page.select(0, 0);
        form.ReplaceAllChk->setChecked(true);
        // Case is still on, so the hits are "cat" at 0 and at 8: Yes replaces the first and No
        // keeps the second. That makes two questions and one replacement.
        prompt.answers = {PromptAnswer::Yes, PromptAnswer::No};
        form.ReplaceBtn->click();
        EXPECT_EQ(page.content, u"dog Cat cat"_s);
        EXPECT_EQ(prompt.asked, 2);
        EXPECT_EQ(asker.texts(), QStringList{u"1"_s});   // the count, a bare number
        // The dialog's opacity is back to full after the questions.
        EXPECT_EQ(form.windowOpacity(), 1.0);

        form.PromptChk->setChecked(false);
        form.CaseLChk->setChecked(false);
        page.select(0, 0);
        form.ReplaceBtn->click();
        // Case off and no prompting, so both remaining "Cat" and "cat" are replaced: a count of 2.
        EXPECT_EQ(page.content, u"dog dog dog"_s);
        EXPECT_EQ(asker.texts().last(), u"2"_s);

        form.FindTextBox->setCurrentText(u"second"_s);
        form.FindBtn->click();
        // The new find text joins the history with "cat" kept first.
        EXPECT_EQ(form.FindTextBox->count(), 2);
        EXPECT_EQ(form.FindTextBox->itemText(0), u"cat"_s);
    }
    // Written back when the dialog goes (at the program's end).
    EXPECT_EQ(readAll(SearchHistory::findFile()), "cat\r\nsecond\r\n");
    EXPECT_EQ(readAll(SearchHistory::replaceFile()), "dog\r\n");
    MemorySearchHost other;
    TFindForm again(other, asker);
    EXPECT_EQ(again.FindTextBox->count(), 2);
    // A new dialog loads the history but starts with an empty find text.
    EXPECT_EQ(again.FindTextBox->currentText(), QString());
}

TEST(FindForm, ReplaceInTheProjectAsksFirstAndCancelWritesNothing)
{
    SiteFixture site(u"findform"_s);
    MemorySearchHost host;
    host.currentProject = &site.project();
    host.addPage(std::make_unique<MemorySearchPage>(u"page"_s));
    ScriptedAsker asker;
    TFindForm form(host, asker);
    form.WhereGrp->setEnabled(true);
    form.Pages->setCurrentWidget(form.FileFindTab);
    form.WhereGrp->findChild<QRadioButton *>(u"WhereGrpItem1"_s)->setChecked(true);
    form.FindTextBox->setCurrentText(u"cat"_s);
    form.ReplaceTextBox->setCurrentText(u"zz"_s);
    form.WholeWordLChk->setChecked(true);
    const QByteArray about = readAll(site.path(u"www/about.html"_s));

    asker.queueAnswer(AskAnswer::Cancel);
    // Cancel at the "whole project?" question leaves every file unchanged.
    form.ReplaceBtn->click();
    EXPECT_EQ(asker.texts(), QStringList{u"Replace in the whole project?"_s});
    EXPECT_EQ(asker.shown[0].buttons, AskButtons::OkCancel);
    EXPECT_EQ(readAll(site.path(u"www/about.html"_s)), about);

    // OK: the hits to replace are listed in the results, checked; Replace there writes them.
    host.asker = &asker;
    // The project search runs asynchronously: the spy waits up to 30 s for each finished signal.
    QSignalSpy finished(&host.searchSession(), &ProjectSearchSession::finished);
    asker.queueAnswer(AskAnswer::Ok);
    form.ReplaceBtn->click();
    ASSERT_TRUE(finished.wait(30000));
    // After the run the hits are only listed, not yet written to the file.
    EXPECT_EQ(readAll(site.path(u"www/about.html"_s)), about);
    EXPECT_EQ(host.resultsShown, 1);
    // replaceChecked writes the six checked hits and returns how many it wrote.
    EXPECT_EQ(host.searchSession().replaceChecked(), 6);
    EXPECT_TRUE(readAll(site.path(u"www/about.html"_s)).contains("<p>zz zz zz</p>"));
    EXPECT_EQ(host.messageTexts(), QStringList{u"Replacements made: 6"_s});

    // The find box still holds "cat", and no whole-word "cat" is left after the replacement.
    form.FindBtn->click();   // "zz" now: find lists the hits
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(host.searchSession().results().summary(), u"Total found: 0"_s);
    form.FindTextBox->setCurrentText(u"zz"_s);
    form.FindBtn->click();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(host.searchSession().results().summary(), u"Total found: 6"_s);
}

TEST(ReplacePromptBox, AsksWithTheTextAndAnswersAll)
{
    MemorySearchPage page(u"abc"_s);
    MessageBoxReplacePrompt prompt;
    QString text;
    QPoint where;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        where = box->pos();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == u"All"_s)
                b->click();
        }
    });
    // The box's "All" button maps to PromptAnswer::All.
    EXPECT_EQ(prompt.askReplace(page, u"abc"_s), PromptAnswer::All);
    EXPECT_EQ(text, u"Replace this occurrence of \"abc\"?"_s);
    // The box's position is checked: x exactly 100 and y below 100.
    EXPECT_EQ(where.x(), 100);
    EXPECT_GT(where.y(), 100);
}

// The find dialog steps off the screen while the question is asked: the question belongs
// to the window it serves, wholly on the screen, whatever the caret's place.
TEST(ReplacePromptBox, StaysOnTheScreenWhenTheFindDialogStepsAside)
{
    class CornerPage : public MemorySearchPage
    {
    public:
        using MemorySearchPage::MemorySearchPage;
        QPoint caretScreenPos() const override
        {
            // The caret sits 5 px inside the bottom-right corner of the usable screen, so a box
            // placed beside it would spill off.
            return QGuiApplication::primaryScreen()->availableGeometry().bottomRight() - QPoint(5, 5);
        }
    };
    CornerPage page(u"abc"_s);
    QWidget mainWindow;
    QDialog findDialog(&mainWindow);
    // The find dialog is moved far off the screen, so placing the box by that dialog would put it
    // off screen too.
    findDialog.move(-10000, -10000);
    MessageBoxReplacePrompt prompt(&findDialog);
    QRect shown;
    QWidget *parent = nullptr;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->frameGeometry();
        parent = box->parentWidget();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompt.askReplace(page, u"abc"_s), PromptAnswer::No);
    // The question is parented to the find dialog's own parent window, not to the dialog moved
    // aside.
    EXPECT_EQ(parent, &mainWindow);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in " << QGuiApplication::primaryScreen()->availableGeometry().width() << "x" << QGuiApplication::primaryScreen()->availableGeometry().height();
}

TEST(AdvFindForm, ScopeControlsAndAFindOverTheSite)
{
    SiteFixture site(u"advfind"_s);
    MemorySearchHost host;
    host.currentProject = &site.project();
    auto &page = host.addPage(std::make_unique<MemorySearchPage>(u"one cat\r\ntwo"_s,
                                                                site.path(u"www/notes.txt"_s), 7, 0));
    // Offsets 4 to 12 cover "cat\r\ntwo". The edit shows it with a bare LF.
    page.select(4, 12);
    ScriptedAsker asker;
    TAdvFindForm form(host, asker, fileTypes());
    EXPECT_EQ(form.objectName(), u"AdvFindForm"_s);
    EXPECT_EQ(form.windowTitle(), u"Extended Find & Replace"_s);
    EXPECT_EQ(form.FindEd->toPlainText(), u"cat\ntwo"_s);   // the page's selection
    EXPECT_EQ(form.RootV->count(), 2);
    // Eleven types come from ft.ini, and "(All)" is added last.
    EXPECT_EQ(form.TypeList->topLevelItemCount(), 12);
    EXPECT_EQ(form.TypeList->topLevelItem(11)->text(0), u"(All)"_s);
    EXPECT_EQ(form.TypeList->topLevelItem(0)->text(1), u"*.htm;*.html;*.shtml;*.xhtml;"_s);
    EXPECT_TRUE(form.FoldersChk->isChecked());

    // Showing the form ticks the root and the file type of the active page's file, here root 0 and
    // type 10.
    form.show();   // the active page's root and type are checked
    EXPECT_EQ(form.RootV->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(form.RootV->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.TypeList->topLevelItem(10)->checkState(0), Qt::Checked);
    EXPECT_EQ(form.TypeList->topLevelItem(0)->checkState(0), Qt::Unchecked);

    form.RegularChk->setChecked(true);
    // A regular expression disables the case and whole-word boxes.
    EXPECT_FALSE(form.CaseChk->isEnabled());
    EXPECT_FALSE(form.WholeWordChk->isEnabled());
    form.RegularChk->setChecked(false);

    form.TypeList->topLevelItem(11)->setCheckState(0, Qt::Checked);   // "(All)" checks every type
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(form.TypeList->topLevelItem(i)->checkState(0), Qt::Checked) << i;
    form.SelectAllBtn->click();
    EXPECT_EQ(form.RootV->item(1)->checkState(), Qt::Checked);

    // A trailing line end in the find text is dropped, so this searches for "cat" alone.
    form.FindEd->setPlainText(u"cat\n"_s);   // the last line end does not count
    form.WholeWordChk->setChecked(true);
    host.asker = &asker;
    QSignalSpy finished(&host.searchSession(), &ProjectSearchSession::finished);
    form.FindBtn->click();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(host.searchSession().results().summary(), u"Total found: 6"_s);
    EXPECT_EQ(host.resultsShown, 1);

    form.DeselectAllBtn->click();
    // With every root unticked the search is refused with a message.
    form.FindBtn->click();
    EXPECT_EQ(asker.texts().last(), u"No root is selected!"_s);
    form.close();
}

TEST(SearchResultsPanel, OffersAReplaceWithCheckBoxesAndWritesTheCheckedHits)
{
    SiteFixture site(u"resultspanel"_s);
    MemorySearchHost host;
    host.currentProject = &site.project();
    ScriptedAsker asker;
    host.asker = &asker;
    SearchResultsPanel panel(host.searchSession().results());
    panel.setSession(&host.searchSession());
    panel.show();
    const QByteArray script = readAll(site.path(u"cgi/script.pl"_s));

    ProjectFindRequest request;
    request.findText = u"cat"_s;
    request.replaceText = u"dog"_s;
    request.replace = true;
    request.options.wholeWord = true;
    request.scope = ProjectScanScope::wholeProject(site.project());
    ASSERT_TRUE(host.findAndWait(request));
    SearchResultsModel &results = host.searchSession().results();
    // One top-level row per file with hits, each expanded to show its hits.
    ASSERT_EQ(results.rowCount(), 3);
    EXPECT_TRUE(panel.ResultsView->isExpanded(results.index(0, 0)));
    EXPECT_TRUE(panel.ReplaceBtn->isVisible());
    EXPECT_FALSE(panel.CancelBtn->isVisible());
    EXPECT_TRUE(panel.SummaryLbl->text().startsWith(u"6 hits to replace in 3 files"_s)) << panel.SummaryLbl->text().toStdString();
    EXPECT_TRUE(results.flags(results.index(0, 0, results.index(0, 0))) & Qt::ItemIsUserCheckable);
    // Unchecking a file's row drops all its hits from the replacement.
    ASSERT_TRUE(results.setData(results.index(2, 0), Qt::Unchecked, Qt::CheckStateRole));   // the script stays

    panel.ReplaceBtn->click();
    EXPECT_TRUE(readAll(site.path(u"www/about.html"_s)).contains("<p>dog dog dog</p>"));
    EXPECT_EQ(readAll(site.path(u"cgi/script.pl"_s)), script);
    // Six listed minus the script's hits leaves 4 written, so the script held 2.
    EXPECT_EQ(panel.SummaryLbl->text(), u"Replacements made: 4"_s);
    EXPECT_FALSE(panel.ReplaceBtn->isVisible());
    // After the replacement the rows lose their check boxes.
    EXPECT_FALSE(results.data(results.index(0, 0), Qt::CheckStateRole).isValid());
}

TEST(AdvFindForm, NeedsAProject)
{
    MemorySearchHost host;
    ScriptedAsker asker;
    // Without a current project the dialog is not opened, and the message says why.
    TAdvFindForm::ExtendedFR1Click(host, asker, fileTypes(), nullptr);
    EXPECT_EQ(asker.texts(), QStringList{u"You are not working with a project at the moment!"_s});
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/ui/ConsoleSheet.h"
#include "workshop/search/ProjectSearchSession.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/ui/TAdvFindForm.h"
#include "workshop/search/ui/TDoctorForm.h"
#include "workshop/search/ui/TStatForm.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/Startup.h"
#include "workshop/settings/WorkshopSettings.h"
#include "workshop/workspace/TMessObj.h"
#include "workshop/workspace/ui/Pages.h"
#include "workshop/workspace/ui/TAboutForm.h"
#include "workshop/workspace/ui/TMainForm.h"
#include "workshop/workspace/ui/TMyEdit.h"
#include "workshop/workspace/ui/TWelcomeForm.h"

#include "platform/ProgramDir.h"
#include "platform/Registry.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "workshop/workspace/OpeningCopy.h"
#include "tests/workshop/workspace/ui/MainFormFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace TestSupport;
using namespace MainFormFixture;

namespace {

TEST_F(MainFormTest, CommandLineOpensFilesAndOneProject)
{
    const QString dir = freshDir(u"cmdline"_s);
    const QString first = makeProjectFile(dir + u"one/"_s);
    const QString second = makeProjectFile(dir + u"two/"_s);
    const QString page = dir + u"page.htm"_s;
    writeAll(page, "<p>x</p>\r\n");
    TMainForm form(asker);
    // The arguments are: a project, a missing file, a page, a second project and the same page
    // again. The first project and the first copy of the page open; each other argument produces
    // one message, in argument order.
    start(form, {first, dir + u"missing.htm"_s, page, second, page});

    ASSERT_NE(form.CurrentProject(), nullptr);
    EXPECT_EQ(form.CurrentProject()->FileName, first);
    EXPECT_TRUE(form.menu(u"Project1"_s)->menuAction()->isVisible());
    EXPECT_EQ(form.pages().PageCount(), 1);
    EXPECT_EQ(form.pages().ActiveEditor()->FileName, page);
    EXPECT_EQ(asker.texts(), (QStringList{u"File not found: "_s + dir + u"missing.htm"_s, OneProject,
                                          u"A file with this name is already loaded: "_s + page}));
    // Only the items that actually opened reach the recent lists.
    EXPECT_EQ(form.SysUser().RecentProjects, QStringList{first});
    EXPECT_EQ(form.SysUser().RecentFiles, QStringList{page});
    // The Reopen menu holds the project, a separator and the file.
    EXPECT_EQ(form.menu(u"Reopen1"_s)->actions().size(), 3);   // project, separator, file
    closeForm(form);
}

// The welcome window, the recent lists and the profile survive from one run to the next.
TEST_F(MainFormTest, WelcomeWindowAcrossRuns)
{
    // The three runs share the settings store and profile that the fixture set up for this test.
    // Run one opens the page so it becomes the last file. Run two shows the welcome window,
    // unticks ShowChk and picks the last file, which stores DoOnStart 0. Run three therefore shows
    // no welcome window and opens nothing.
    const QString page = freshDir(u"welcome"_s) + u"last.htm"_s;
    writeAll(page, "last\r\n");
    {
        TMainForm form(asker);
        start(form, {page});
        closeForm(form);
        ASSERT_FALSE(form.isVisible());
    }
    {
        TMainForm form(asker);
        QStringList seen;
        start(form, {}, [&](QWidget *modal) {
            seen.append(modal->objectName());
            modal->findChild<QCheckBox *>(u"ShowChk"_s)->setChecked(false);
            modal->findChild<QAbstractButton *>(u"LastFileBtn"_s)->click();
        });
        EXPECT_EQ(seen, QStringList{u"WelcomeForm"_s});
        ASSERT_EQ(form.pages().PageCount(), 1);
        EXPECT_EQ(form.pages().ActiveEditor()->FileName, page);
        EXPECT_EQ(form.CurrentUser().DoOnStart, 0);
        closeForm(form);
    }
    {
        TMainForm form(asker);
        QStringList seen;
        start(form, {}, [&](QWidget *modal) {
            seen.append(modal->objectName());
            modal->close();
        });
        EXPECT_TRUE(seen.isEmpty());
        EXPECT_EQ(form.pages().PageCount(), 0);
        closeForm(form);
    }
    // None of the three runs asked the user anything.
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST_F(MainFormTest, WelcomeClosedWithoutChoiceDoesNothing)
{
    TMainForm form(asker);
    // Rejecting the welcome window opens nothing and keeps DoOnStart at 1, the value whose action
    // the welcome window decides.
    start(form, {}, [](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    EXPECT_EQ(form.pages().PageCount(), 0);
    EXPECT_EQ(form.CurrentProject(), nullptr);
    EXPECT_EQ(form.CurrentUser().DoOnStart, 1);
    closeForm(form);
}

TEST_F(MainFormTest, DiscardOnClosingBringsBackTheFileAsOpened)
{
    const QString page = freshDir(u"close"_s) + u"p.htm"_s;
    writeAll(page, "before\r\n");
    TMainForm form(asker);
    start(form, {page});
    form.pages().ActiveEditor()->InsertAtCaret(u"edit "_s);
    // Passing true writes the edited text to disk, so the file no longer matches what was opened.
    form.pages().SavePage(form.pages().ActiveEditor(), true);   // a preview wrote the file
    asker.queueAnswer(AskAnswer::Cancel);
    // Cancel keeps the window open with its page.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pages().PageCount(), 1);
    asker.queueAnswer(AskAnswer::No);
    // No discards the edit. The page returns to the bytes it had when opened, even though they had
    // been overwritten, and the opening copy is removed afterwards.
    EXPECT_TRUE(form.close());
    EXPECT_EQ(asker.texts(), QStringList(2, u"Save the changes?"_s));
    EXPECT_EQ(asker.saveFileLists, QList<QStringList>(2, QStringList{page}));
    EXPECT_EQ(readAll(page), "before\r\n");
    EXPECT_FALSE(QFileInfo::exists(OpeningCopy::nameFor(page)));
}

// One question lists every modified page and the project; Cancel keeps everything, and a
// page left unchecked is discarded while the checked ones are saved.
TEST_F(MainFormTest, OneCloseQuestionListsEveryModifiedPageAndTheProject)
{
    const QString dir = freshDir(u"projclose"_s);
    const QString project = makeProjectFile(dir);
    const QString outside = dir + u"outside.htm"_s;
    const QString index = dir + u"www/index.html"_s;
    writeAll(outside, "outside\r\n");
    TMainForm form(asker);
    start(form, {project, outside});
    // Page 0 is the outside page from the command line, and page 1 is the project's index, loaded
    // here. Both get edited.
    ASSERT_TRUE(form.pages().LoadPage(index, 0, 0));
    form.pages().ActiveEditor()->InsertAtCaret(u"new "_s);
    form.pages().setActivePage(0);
    form.pages().ActiveEditor()->InsertAtCaret(u"changed "_s);
    const QByteArray projectBefore = readAll(project);

    // Cancel saves nothing: both pages stay modified and the outside file keeps its bytes.
    asker.queueAnswer(AskAnswer::Cancel);
    EXPECT_FALSE(form.close());
    EXPECT_EQ(form.pages().PageCount(), 2);
    EXPECT_TRUE(form.pages().PageEditor(0)->isModified());
    EXPECT_TRUE(form.pages().PageEditor(1)->isModified());
    EXPECT_EQ(readAll(outside), "outside\r\n");

    // The choices line up with the listed order of outside page, index and project. The outside
    // page is unchecked and discarded; the index and the project are saved.
    asker.queueSaveChoice({false, true, true});
    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(asker.texts(), QStringList(2, u"Save the changes?"_s));
    EXPECT_EQ(asker.saveFileLists.value(1), (QStringList{outside, index, project}));
    EXPECT_EQ(readAll(index), "new <p>home</p>\r\n");
    EXPECT_EQ(readAll(outside), "outside\r\n");
    // The project file is rewritten when its box is checked.
    EXPECT_NE(readAll(project), projectBefore);
}

TEST_F(MainFormTest, CloseAllAsksOnceThenClosesTheProject)
{
    const QString dir = freshDir(u"closeall"_s);
    TMainForm form(asker);
    start(form, {makeProjectFile(dir)});
    ASSERT_TRUE(form.pages().LoadPage(dir + u"www/index.html"_s, 0, 0));
    form.pages().ActiveEditor()->InsertAtCaret(u"x"_s);
    // A single Yes answers one question whose list holds two entries, the page and the project.
    // All pages then close along with the project, and the Project menu is hidden.
    asker.queueAnswer(AskAnswer::Yes);
    form.action(u"CloseAll1"_s)->trigger();
    EXPECT_EQ(asker.texts(), QStringList{u"Save the changes?"_s});
    EXPECT_EQ(asker.saveFileLists.value(0).size(), 2);
    EXPECT_EQ(readAll(dir + u"www/index.html"_s), "x<p>home</p>\r\n");
    EXPECT_EQ(form.pages().PageCount(), 0);
    EXPECT_EQ(form.CurrentProject(), nullptr);
    EXPECT_FALSE(form.menu(u"Project1"_s)->menuAction()->isVisible());
    closeForm(form);
}

TEST_F(MainFormTest, TextToolsReachTheActivePage)
{
    const QString page = freshDir(u"tools"_s) + u"t.htm"_s;
    writeAll(page, "<b>Hello</b> world\r\n");
    TMainForm form(asker);
    start(form, {page});
    TMyEdit *editor = form.pages().ActiveEditor();
    EXPECT_TRUE(form.action(u"FromQwerty"_s)->isVisible());

    // With no selection the tool asks whether to apply to the whole document. Cancel leaves the
    // text untouched with nothing to undo.
    asker.queueAnswer(AskAnswer::Cancel);
    form.action(u"ToUppercase1"_s)->trigger();
    EXPECT_EQ(editor->text(), u"<b>Hello</b> world\r\n"_s);
    EXPECT_FALSE(editor->canUndo());

    asker.queueAnswer(AskAnswer::Yes);
    // The HTML tool uppercases only the tags and leaves the words alone.
    form.action(u"HTMLtoUppercase1"_s)->trigger();
    EXPECT_EQ(editor->text(), u"<B>Hello</B> world\r\n"_s);
    EXPECT_EQ(asker.shown.size(), 2);
    EXPECT_EQ(asker.shown.last().text,
              u"No text is selected in the window.\nApply the command to the whole document?"_s);

    editor->setSelection(0, 13, 0, 18);
    form.action(u"ToUppercase1"_s)->trigger();
    EXPECT_EQ(editor->text(), u"<B>Hello</B> WORLD\r\n"_s);
    EXPECT_EQ(asker.shown.size(), 2);
    editor->undo();
    EXPECT_EQ(editor->text(), u"<B>Hello</B> world\r\n"_s);

    form.action(u"Highlight1"_s)->trigger();
    EXPECT_EQ(editor->highlighterType(), 1);
    // Clearing the modified flag lets the close proceed without a save question that has no queued
    // answer.
    editor->setModified(false);
    closeForm(form);
}

TEST_F(MainFormTest, DroppedFilesOpen)
{
    const QString dir = freshDir(u"drop"_s);
    const QString page = dir + u"d.htm"_s;
    writeAll(page, "d\r\n");
    const QString project = makeProjectFile(dir + u"p/"_s);
    TMainForm form(asker);
    start(form, {page});
    // The dropped project opens. The page is already loaded, so the only message is the duplicate
    // notice.
    emit form.pages().ActiveEditor()->filesDropped({project, page});
    EXPECT_NE(form.CurrentProject(), nullptr);
    EXPECT_EQ(asker.texts(), QStringList{u"A file with this name is already loaded: "_s + page});
    closeForm(form);
}

TEST_F(MainFormTest, MessagesListJumpsToItsPlace)
{
    const QString page = freshDir(u"jump"_s) + u"j.htm"_s;
    writeAll(page, "a\r\nbb\r\nccc\r\n");
    TMainForm form(asker);
    start(form, {});
    TMessObj target;
    target.FileName = page;
    target.Line = 3;
    target.Col = 2;
    form.AddMessage(u"found"_s, target);
    emit form.MessList->doubleClicked(form.messages().index(0));
    ASSERT_NE(form.pages().ActiveEditor(), nullptr);
    EXPECT_EQ(form.pages().ActiveEditor()->caretLine(), 3);
    EXPECT_EQ(form.pages().ActiveEditor()->caretColumn(), 2);
    closeForm(form);
}

TEST(AboutForm, CreditsScrollOnceThenThank)
{
    TAboutForm about(u"Tarvo Pagekiln 3.5.2 Professional"_s, u"https://x.example/"_s);
    EXPECT_TRUE(about.creditsRunning());
    EXPECT_EQ(about.creditsTop(), 60);
    // The credits start at 60 and move up by 2 per tick.
    about.scrollCredits();
    EXPECT_EQ(about.creditsTop(), 58);
    int ticks = 1;
    while (about.creditsRunning() && ticks < 1000) {
        about.scrollCredits();
        ++ticks;
    }
    EXPECT_FALSE(about.creditsRunning());
    // After n calls the top is 60 − 2n. At n = 235 it reaches exactly −410 and is still running;
    // the 236th call passes it and stops the run.
    EXPECT_EQ(ticks, 236);   // from 60 past -410 in steps of 2
}

} // namespace

namespace {

// The searches' view of a project without pages.
class NoPagesHost : public SearchHost, public DoctorTree
{
public:
    // Reports no pages. Saving all pages succeeds at once, and the unit-tree calls do nothing.
    explicit NoPagesHost(TProject &project) : m_project(project) {}
    void addMessage(const QString &, int, int, int, int) override {}
    TProject *project() const override { return &m_project; }
    int pageCount() const override { return 0; }
    SearchPage *page(int) const override { return nullptr; }
    SearchPage *activePage() const override { return nullptr; }
    bool saveAllPages() override { return true; }
    ProjectSearchSession &searchSession() override { return m_session; }
    bool selectUnitNode(const TUnit &) override { return false; }
    void deleteUnitNode(const TUnit &) override {}

private:
    TProject &m_project;
    ScriptedAsker m_asker;
    // m_session is initialised with m_asker, so m_asker must stay declared above it; members are
    // built in declaration order.
    ProjectSearchSession m_session{*this, m_asker};
};

// Every control the language file names exists in its window, so no translation is lost
// to a misspelt name.
TEST(LanguageFile, NamesControlsThatExist)
{
    // The language file is split on CR LF, so each element holds one line.
    const QStringList lines = QString::fromUtf8(
        readAll(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/Russian.loc"_s)).split(u"\r\n"_s);
    ScriptedAsker asker;
    TMainForm main(asker);
    TWelcomeForm welcome{QString(), QString()};
    TAboutForm about{QString(), QString()};
    TProject project(u"Site"_s, false, u"http://site.example"_s, scratchDir() + u"lang.klp"_s, u"Ann"_s);
    NoPagesHost host(project);
    TAdvFindForm advFind(host, asker, main.Owner().FileTypes);
    TDoctorForm doctor(project, asker, host, &host);
    TStatForm statistics(project, asker, host, &host, {});
    // The find dialog and the source viewer live inside the main window for the whole run.
    const QList<QWidget *> windows = {&main, &welcome, &about, &advFind, &doctor, &statistics,
                                      main.findChild<QWidget *>(u"FindForm"_s),
                                      main.findChild<QWidget *>(u"SrcViewForm"_s)};
    // Sections for these window names are skipped without a lookup.
    const QStringList otherPrograms = {u"QLMainForm"_s, u"QLSetupForm"_s, u"TemplateEditorForm"_s,
                                       u"CollectionEditorForm"_s, u"ProcForm"_s};
    QWidget *window = nullptr;
    int checked = 0;
    for (const QString &line : lines) {
        if (line.startsWith(u'[')) {
            // The section name lies between '[' and the first ']'.
            const QString section = line.mid(1, line.indexOf(u']') - 1);
            window = nullptr;
            // The file also carries the windows of the suite's other programs.
            if (otherPrograms.contains(section))
                continue;
            for (QWidget *candidate : windows) {
                if (candidate->objectName() == section)
                    window = candidate;
            }
            // Every other section must match the objectName of one of the windows built above.
            EXPECT_NE(window, nullptr) << section.toStdString();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Lines outside a known window, lines without '=' and lines starting with ';' are skipped.
        if (!window || eq < 0 || line.startsWith(u';'))
            continue;
        // A key of three dot-separated parts names its control in the middle part, which must be
        // found under the window. Keys of other shapes are counted but not looked up.
        const QStringList parts = line.left(eq).split(u'.');
        if (parts.size() == 3) {
            EXPECT_NE(window->findChild<QObject *>(parts[1]), nullptr) << line.toStdString();
        }
        ++checked;
    }
    // More than 100 checked lines rules out a pass caused by a file that failed to load or split
    // into lines.
    EXPECT_GT(checked, 100);
}

} // namespace

namespace {

// A log-in window that notes what the main window had done when it was asked.
class RecordingLogin : public LoginPrompt
{
public:
    std::function<void()> onLogIn;
    std::optional<QString> answer;
    QString suggested;
    // The login name offered is recorded and the hook runs before the answer is returned. An empty
    // answer leaves the optional without a value.
    std::optional<QString> LogIn(const PasswordCheck::LoginCheck &, const QString &login) override
    {
        suggested = login;
        if (onLogIn)
            onLogIn();
        return answer;
    }
};

class SecuredStartTest : public MainFormTest
{
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // ReadOwner fills the other owner fields first, so only the alias and the secure flag
        // change before the write.
        TAppOnwer owner;
        Registry machine(RegistryRoot::LocalMachine);
        owner.ReadOwner(machine);
        owner.Alias = u"boss"_s;
        owner.Secure = true;
        ASSERT_TRUE(owner.WriteOwner(machine).ok());
        TestSupport::useLanguage(UiLanguage::Russian);
        // The one-line language file gives Save1 a translated caption, so the test can see whether
        // translation happened before the log-in.
        writeAll(ProgramDirFile(u"Russian.loc"_s),
                 "[MainForm]\r\nMainForm.Save1.Caption=&\xD0\xA1\xD0\xBE\xD1\x85\xD1\x80\xD0\xB0"
                 "\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8C\r\n");
        page = freshDir(u"secured"_s) + u"p.htm"_s;
        writeAll(page, "p\r\n");
    }
    void TearDown() override
    {
        // English is restored so later tests do not run in Russian.
        TestSupport::useLanguage(UiLanguage::English);
        MainFormTest::TearDown();
    }
    QString page;
};

// The language file is applied, then the log-in is asked, then the command line runs.
TEST_F(SecuredStartTest, LanguageThenLogInThenCommandLine)
{
    TMainForm form(asker);
    RecordingLogin login;
    login.answer = u"guest"_s;
    QString captionAtLogIn;
    int pagesAtLogIn = -1;
    login.onLogIn = [&] {
        captionAtLogIn = form.action(u"Save1"_s)->text();
        pagesAtLogIn = form.pages().PageCount();
    };
    form.setLoginPrompt(&login);
    start(form, {page});
    // The log-in is offered the owner's alias.
    EXPECT_EQ(login.suggested, u"boss"_s);
    EXPECT_EQ(captionAtLogIn, u"&Сохранить"_s);
    // No page was open at log-in time, so the command line runs only after it.
    EXPECT_EQ(pagesAtLogIn, 0);
    EXPECT_EQ(form.pages().PageCount(), 1);
    EXPECT_EQ(form.CurrentUser().Alias, u"guest"_s);
    // Logging in as guest does not give admin rights.
    EXPECT_FALSE(form.CurrentUser().IsAdmin);
    closeForm(form);
}

TEST_F(SecuredStartTest, RefusedLogInOpensNothing)
{
    TMainForm form(asker);
    RecordingLogin login;
    // With no answer set the log-in is refused. Signal spies are used directly here because start
    // requires startupFinished.
    form.setLoginPrompt(&login);
    form.setCommandLine({page});
    QSignalSpy failed(&form, &TMainForm::startupFailed);
    QSignalSpy finished(&form, &TMainForm::startupFinished);
    form.show();
    ASSERT_TRUE(failed.wait(10000));
    // A refused log-in emits startupFailed only, opens nothing and hides the window.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(form.pages().PageCount(), 0);
    EXPECT_FALSE(form.isVisible());
}

} // namespace

namespace {

// The console runs its program against the active page, with the page's own line ends.
TEST_F(MainFormTest, ConsoleWorksOnTheActivePage)
{
    const QString page = freshDir(u"console"_s) + u"c.htm"_s;
    writeAll(page, "one\r\ntwo\r\n");
    TMainForm form(asker);
    start(form, {page});
    TMyEdit *editor = form.pages().ActiveEditor();
    editor->setSelection(1, 0, 1, 3);
    form.ConsoleEd->setPlainText(u"seltext toupper\nprint \"!\""_s);
    EXPECT_TRUE(form.Console->RunConsole());
    // The script uppercases the selection and then prints "!" after it, and the CR LF ends stay as
    // the file had them.
    EXPECT_EQ(editor->text(), u"one\r\nTWO!\r\n"_s);
    // The console run asks the user nothing.
    EXPECT_TRUE(asker.shown.isEmpty());
    editor->setModified(false);
    closeForm(form);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The doctor and statistics windows over a real site.
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"
#include "tests/workshop/search/SearchFixture.h"
#include "tests/workshop/search/StatusServer.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/ui/SiteCheckCommands.h"
#include "workshop/search/ui/TDoctorForm.h"
#include "workshop/search/ui/TStatForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the project doctor and statistics windows, and the page and site check commands, over a
// small site written to disk by SiteFixture. MemorySearchHost stands in for the editor: it
// collects result lines, status messages, saves and how often the results panel was shown.
// ScriptedAsker records each question and answers from a queue, so an answer must be queued before
// the click that asks. Findings appear as "path:line:column: kind: detail", grouped by file. A
// finding about a whole file is placed at 0:0.
TEST(DoctorForm, NeedsACheckThenRunsAndAsksToGoOn)
{
    SiteFixture site(u"doctorform"_s);
    MemorySearchHost messages;
    ScriptedAsker asker;
    messages.asker = &asker;
    TDoctorForm form(site.project(), asker, messages, nullptr);
    EXPECT_EQ(form.objectName(), u"DoctorForm"_s);
    EXPECT_EQ(form.windowTitle(), u"Project doctor"_s);
    EXPECT_EQ(form.FooFilesChk->text(), u"Delete blank files from project"_s);
    EXPECT_EQ(form.LinksChk->text(), u"Check links and pictures"_s);
    EXPECT_TRUE(form.ActionGrp->findChild<QRadioButton *>(u"ActionGrpItem0"_s)->isChecked());
    EXPECT_TRUE(form.OkBtn->isDefault());

    // With no check ticked the form refuses with an error box and runs nothing.
    form.OkBtn->click();
    EXPECT_EQ(asker.texts(), QStringList{u"Choose one of the options first"_s});
    EXPECT_EQ(asker.shown[0].icon, AskIcon::Error);

    form.FooItemsChk->setChecked(true);
    form.LinksChk->setChecked(true);
    form.ActionGrp->findChild<QRadioButton *>(u"ActionGrpItem2"_s)->setChecked(true);
    form.show();
    // Yes to "Continue?" keeps the form open for another run.
    asker.queueAnswer(AskAnswer::Yes);   // go on: the dialog stays
    form.OkBtn->click();
    EXPECT_EQ(asker.texts().last(), u"7 errors found\nContinue?"_s);   // 1 missing file, 5 broken links, 1 missing anchor
    EXPECT_EQ(asker.shown.last().buttons, AskButtons::YesNo);
    EXPECT_TRUE(form.isVisible());
    // The findings go to the results panel, one line each, grouped by file; the messages
    // get one line.
    const QStringList found = messages.resultLines();
    ASSERT_EQ(found.size(), 7) << found.join(u'\n').toStdString();
    const QString index = site.path(u"www/index.html"_s);
    // Whole-file checks run before the link checks, so the missing file is listed ahead of the
    // index page's link findings.
    EXPECT_EQ(found[0], site.path(u"www/missing.html"_s) + u":0:0: missing file: "_s);   // the file checks first
    EXPECT_EQ(found[1], index + u":7:41: broken link: missing-page.html"_s);
    EXPECT_EQ(found[4], index + u":10:74: broken link: http://site.example.org/news/old.html"_s);
    EXPECT_EQ(messages.messageTexts(), QStringList{u"Project doctor: Findings: 7"_s});
    EXPECT_EQ(messages.resultsShown, 1);
    // With this action choice the run only reports findings: the project is left unmodified.
    EXPECT_FALSE(site.project().Modified);

    form.ActionGrp->findChild<QRadioButton *>(u"ActionGrpItem0"_s)->setChecked(true);
    form.LinksChk->setChecked(false);
    // Only the blank-file check is left, with the first action choice, so this run applies a cure
    // to what it finds.
    asker.queueAnswer(AskAnswer::No);    // enough: the dialog closes
    form.OkBtn->click();
    EXPECT_EQ(asker.texts().last(), u"1 error found\nContinue?"_s);
    EXPECT_FALSE(form.isVisible());
    // Declining to continue closes the form as Accepted, not Rejected.
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The project loses the missing file's unit: seven remain in the first root.
    EXPECT_EQ(site.project().GetRoot(0)->NumUnits(), 7);
    EXPECT_TRUE(site.project().Modified);
    // The cure is listed.
    EXPECT_EQ(messages.resultLines(),
              QStringList{site.path(u"www/missing.html"_s) + u":0:0: cured: Removed from the project"_s});
    EXPECT_EQ(messages.messageTexts().last(), u"Project doctor: Findings: 1; cures done: 1"_s);
    // resultsShown counts runs: each run shows the panel once.
    EXPECT_EQ(messages.resultsShown, 2);
}

TEST(DoctorForm, HtmlAndEncodingChecksListTheirFindings)
{
    SiteFixture site(u"doctorchecks"_s);
    MemorySearchHost messages;
    ScriptedAsker asker;
    messages.asker = &asker;
    TDoctorForm form(site.project(), asker, messages, nullptr);
    EXPECT_EQ(form.HtmlChk->text(), u"Check HTML"_s);
    EXPECT_EQ(form.EncodingsChk->text(), u"Check encodings"_s);
    EXPECT_EQ(form.ExternalChk->text(), u"Check external links"_s);
    TestSupport::writeAll(site.path(u"www/style.css"_s), "a { }\nb { }\r\n");
    form.HtmlChk->setChecked(true);
    form.EncodingsChk->setChecked(true);
    asker.queueAnswer(AskAnswer::No);
    form.OkBtn->click();
    const QStringList texts = messages.resultLines();
    EXPECT_TRUE(texts.contains(site.path(u"www/style.css"_s) + u":2:6: mixed line ends: CR LF 1, LF 1, CR 0"_s))
        << texts.join(u'\n').toStdString();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.first().startsWith(site.path(u"www/index.html"_s) + u":1:1: HTML warning: "_s));
    SearchResultsModel &results = messages.searchSession().results();
    // Each top-level row is a file and its children are findings. The first finding keeps the unit
    // index it came from.
    EXPECT_EQ(results.finding(results.index(0, 0, results.index(0, 0)))->unitIndex, 0);
    // Checks only report: nothing in the project is changed.
    EXPECT_FALSE(site.project().Modified);
}

TEST(SiteCheckCommands, PageHtmlAndSiteConversion)
{
    SiteFixture site(u"sitecommands"_s);
    MemorySearchHost host;
    host.currentProject = &site.project();
    ScriptedAsker asker;
    host.asker = &asker;
    auto &page = host.addPage(std::make_unique<MemorySearchPage>(u"<p>one <b>two</p>\r\n"_s, site.path(u"www/about.html"_s), 1, 0));
    // The page's text in memory is checked: "<b>" starts at zero-based offset 7, so the warning is
    // at 1:8.
    SiteCheckCommands::checkPageHtml(host);
    EXPECT_TRUE(host.resultLines().contains(site.path(u"www/about.html"_s) + u":1:8: HTML warning: missing </b> before </p>"_s))
        << host.resultLines().join(u'\n').toStdString();
    EXPECT_EQ(host.resultsShown, 1);
    EXPECT_TRUE(host.messageTexts().last().startsWith(u"Check HTML of about.html: "_s));

    // The file now declares a single-byte code page and holds text in it, so there is something to
    // convert.
    TestSupport::writeAll(site.path(u"www/about.html"_s), "<meta charset=windows-1251><p>\xcf\xf0\xe8\xe2\xe5\xf2</p>");
    host.messages.clear();
    asker.queueAnswer(AskAnswer::No);
    SiteCheckCommands::convertSiteToUtf8(host, asker, nullptr);
    // Declining the question stops the conversion before any message or write.
    EXPECT_TRUE(host.messages.isEmpty());   // declined: nothing done
    asker.queueAnswer(AskAnswer::Yes);
    SiteCheckCommands::convertSiteToUtf8(host, asker, nullptr);
    // The bytes are re-encoded and the charset declaration is rewritten to match.
    EXPECT_EQ(TestSupport::readAll(site.path(u"www/about.html"_s)), "<meta charset=utf-8><p>Привет</p>");
    EXPECT_EQ(host.saves, 1);
    // The open page is saved once and reloaded once around the conversion on disk.
    EXPECT_EQ(page.reloads, 1);
    EXPECT_EQ(host.resultLines(), QStringList{site.path(u"www/about.html"_s) + u":0:0: converted: to UTF-8"_s});
    EXPECT_TRUE(host.messageTexts().last().startsWith(u"Convert site to UTF-8: Files converted: 1, left alone: 0"_s))
        << host.messageTexts().last().toStdString();
    // The project's own code page setting follows the conversion.
    EXPECT_EQ(site.project().Decoration.CodePageName, u"UTF-8"_s);
}

// Esc in the progress window stops a check that waits for another site: nothing is listed
// as unreachable, and the list says it was cancelled.
TEST(DoctorForm, EscCancelsTheExternalLinkCheck)
{
    StatusServer status;
    // An empty URL means the local status server failed to start, and the test cannot run.
    ASSERT_FALSE(status.url(u""_s).isEmpty());
    SiteFixture site(u"doctorcancel"_s);
    // The only link on the page points at the local server, so the external check has to wait on
    // it.
    TestSupport::writeAll(site.path(u"www/index.html"_s), (u"<a href=\""_s + status.url(u"/never"_s) + u"\">n</a>"_s).toUtf8());
    MemorySearchHost host;
    ScriptedAsker asker;
    host.asker = &asker;
    TDoctorForm form(site.project(), asker, host, nullptr);
    form.ExternalChk->setChecked(true);
    form.show();
    QString progressShown;
    QTimer watch;
    // click() below blocks while the check runs, so a 50 ms timer polls for the modal progress
    // window. It stops before pressing Esc, so only one key press is sent.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (!progress || !progress->isVisible())
            return;
        watch.stop();
        progressShown = progress->labelText();
        QTest::keyClick(progress, Qt::Key_Escape);
    });
    watch.start(50);
    // Queued in case the form asks "Continue?" after the cancelled run.
    asker.queueAnswer(AskAnswer::No);
    form.OkBtn->click();
    EXPECT_EQ(progressShown, u"Checking links to other sites: 0 of 1"_s);
    EXPECT_TRUE(host.resultLines().isEmpty()) << host.resultLines().join(u'\n').toStdString();
    // A cancelled run lists nothing as unreachable, and its summary says it was cancelled.
    EXPECT_EQ(host.searchSession().results().summary(), u"Cancelled; findings before: 0"_s);
    // The request went out before the cancel, so cancelling stops a check that has already
    // started.
    EXPECT_TRUE(status.requests().contains(u"HEAD /never"_s));
}

TEST(StatForm, ShowsTheProjectAndEachRoot)
{
    SiteFixture site(u"statform"_s);
    MemorySearchHost messages;
    ScriptedAsker asker;
    int saves = 0;
    // The first tool counts presses of the save-upload button. The second is left empty, which
    // leaves Properties disabled.
    TStatForm form(site.project(), asker, messages, nullptr, {[&saves] { ++saves; }, {}});
    EXPECT_EQ(form.objectName(), u"StatForm"_s);
    EXPECT_EQ(form.windowTitle(), u"Project statistics"_s);
    EXPECT_EQ(form.AliasLbl->text(), u"Search site"_s);
    EXPECT_EQ(form.VersionLbl->text(), u"4"_s);
    EXPECT_EQ(form.FilesLbl->text(), u"9"_s);
    EXPECT_EQ(form.RootsLbl->text(), u"2"_s);
    // The site's size is not computed until Calculate is pressed.
    EXPECT_EQ(form.SizeLbl->text(), u"(click calculate)"_s);
    EXPECT_EQ(form.RootTypeLbl->text(), u"Unknown"_s);
    EXPECT_EQ(form.RootBox->count(), 2);
    EXPECT_FALSE(form.BeginLbl->text().isEmpty());

    form.RootBox->setCurrentRow(1);
    EXPECT_EQ(form.RootFilesLbl->text(), u"1"_s);
    EXPECT_EQ(form.RootTypeLbl->text(), u"2"_s);
    EXPECT_EQ(form.RootUploadLbl->text(), u"No"_s);
    // A root under 1024 bytes shows an empty size.
    EXPECT_EQ(form.RootSizeLbl->text(), QString());   // under 1024 bytes
    form.RootBox->setCurrentRow(0);
    EXPECT_EQ(form.RootUploadLbl->text(), u"Yes"_s);

    // Adds 2048 bytes to the site, so the calculated total counts them along with the other files.
    TestSupport::writeAll(site.path(u"www/blank.html"_s), QByteArray(2048, 'a'));
    form.CalcBtn->click();
    EXPECT_EQ(form.SizeLbl->text(), u"2.848kb"_s);

    form.SaveUploadBtn->click();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(form.PropertiesBtn->isEnabled());   // nothing to open it with

    bool doctorShown = false;
    // The doctor form opens a modal loop inside click(), so this check is queued first and runs
    // from within that loop. It then closes the form so click() returns.
    QTimer::singleShot(0, [&] {
        auto *doctor = QApplication::activeModalWidget();
        ASSERT_NE(doctor, nullptr);
        doctorShown = doctor->objectName() == u"DoctorForm"_s;
        doctor->findChild<QPushButton *>(u"CloseBtn"_s)->click();
    });
    form.DoctorBtn->click();
    EXPECT_TRUE(doctorShown);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/SiteCheckCommands.h"

#include "platform/Asker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/HtmlCheck.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/SiteRecode.h"
#include "workshop/search/ui/CheckProgress.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace SiteCheckCommands {

namespace {

// Exists only to give tr() the translation context SiteCheckCommands.
struct SiteCheckCommandsText
{
    Q_DECLARE_TR_FUNCTIONS(SiteCheckCommands)
};

} // namespace

void checkPageHtml(SearchHost &host)
{
    SearchPage *page = host.activePage();
    // With no page active there is nothing to check.
    if (!page)
        return;
    // An unsaved page has no file name, so its findings are listed under "(new page)".
    const QString name = page->fileName().isEmpty() ? SiteCheckCommandsText::tr("(new page)") : page->fileName();
    // The check reads the page's current text as UTF-8, including unsaved edits, and not the file
    // on disk.
    QList<SiteFinding> findings = HtmlCheck::checkText(page->text().toUtf8(), name);
    for (SiteFinding &f : findings) {
        // Each finding gets the page's root and unit, so activating it leads back to this page.
        f.rootIndex = page->rootIndex();
        f.unitIndex = page->unitIndex();
    }
    SiteFindings::listInResults(host, SiteCheckCommandsText::tr("Check HTML of %1").arg(QFileInfo(name).fileName()), findings,
                                SiteFindings::countText(findings.size()));
}

void convertSiteToUtf8(SearchHost &host, Asker &asker, QWidget *parent)
{
    TProject *project = host.project();
    if (!project)
        return;
    const QString question = SiteCheckCommandsText::tr("Convert every text file of the project to UTF-8?\n"
                                "A copy of each file that changes is kept in a backup folder beside the project file.");
    // A No answer or a failed save stops everything. Pages are saved first so that the recode
    // reads the same text the pages show.
    if (asker.ask(AskIcon::Question, question, AskButtons::YesNo) != AskAnswer::Yes || !host.saveAllPages())
        return;
    const QString title = SiteCheckCommandsText::tr("Convert site to UTF-8");
    // The progress window lives only inside this lambda, so it is gone before any error or result
    // is shown.
    Result<SiteRecode::Outcome> outcome = [&] {
        CheckProgress progress(parent, title);
        const QString stage = SiteCheckCommandsText::tr("Converting");
        // step returns false once the user cancels, and that value is handed back to the recode as
        // the callback's answer.
        return SiteRecode::recode(*project, "UTF-8", QDateTime::currentDateTime(),
                                  [&](int done, int total) { return progress.step(stage, done, total); });
    }();
    if (!outcome) {
        asker.error(outcome.error());
        return;
    }
    // Open pages whose files were converted are reloaded so that they hold the new text. A reload
    // failure is added as a message, and the other pages are still reloaded.
    for (int i = 0; i < host.pageCount(); ++i) {
        SearchPage *page = host.page(i);
        if (outcome->converted.contains(page->fileName())) {
            if (Status reloaded = page->reloadFromFile(); !reloaded)
                host.addMessage(reloaded.error());
        }
    }
    QList<SiteFinding> listed;
    const auto list = [&listed](const QString &file, SiteFinding::Kind kind, const QString &what) {
        SiteFinding f;
        f.file = file;
        f.kind = kind;
        f.target = what;
        listed.append(f);
    };
    // Converted files are listed first, then the files left alone with their reasons.
    for (const QString &file : outcome->converted)
        list(file, SiteFinding::Kind::Converted, SiteCheckCommandsText::tr("to UTF-8"));
    for (const SiteRecode::LeftAlone &file : outcome->leftAlone)
        list(file.file, SiteFinding::Kind::LeftAlone, file.reason);
    // After a cancel, the summary states that the files not reached and the project's code page
    // were left as they were.
    QString summary = outcome->cancelled
                          ? SiteCheckCommandsText::tr("Cancelled: files converted: %1, left alone: %2; the other files and the project's code page are as they were")
                          : SiteCheckCommandsText::tr("Files converted: %1, left alone: %2; the project's code page is UTF-8");
    summary = summary.arg(outcome->converted.size()).arg(outcome->leftAlone.size());
    // The backup folder is named only when the recode reports one.
    if (!outcome->backupFolder.isEmpty())
        summary += u"; "_s + SiteCheckCommandsText::tr("backup copies in %1").arg(outcome->backupFolder);
    SiteFindings::listInResults(host, title, listed, summary);
}

} // namespace SiteCheckCommands

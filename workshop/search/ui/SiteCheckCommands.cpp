// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/SiteCheckCommands.h"

#include "platform/Asker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/HtmlCheck.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/SiteRecode.h"

#include <QApplication>
#include <QCoreApplication>

namespace SiteCheckCommands {

namespace {

struct SiteCheckCommandsText
{
    Q_DECLARE_TR_FUNCTIONS(SiteCheckCommands)
};

} // namespace

void checkPageHtml(SearchHost &host)
{
    SearchPage *page = host.activePage();
    if (!page)
        return;
    const QString name = page->fileName().isEmpty() ? SiteCheckCommandsText::tr("(new page)") : page->fileName();
    QList<SiteFinding> findings = HtmlCheck::checkText(page->text().toUtf8(), name);
    for (SiteFinding &f : findings) {
        f.rootIndex = page->rootIndex();
        f.unitIndex = page->unitIndex();
    }
    if (findings.isEmpty())
        host.addMessage(SiteCheckCommandsText::tr("HTML check: no errors or warnings in %1").arg(name));
    SiteFindings::report(findings, host);
    host.showMessages();
}

void convertSiteToUtf8(SearchHost &host, Asker &asker)
{
    TProject *project = host.project();
    if (!project)
        return;
    const QString question = SiteCheckCommandsText::tr("Convert every text file of the project to UTF-8?\n"
                                "A copy of each file that changes is kept in a backup folder beside the project file.");
    if (asker.ask(AskIcon::Question, question, AskButtons::YesNo) != AskAnswer::Yes || !host.saveAllPages())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Result<SiteRecode::Outcome> outcome = SiteRecode::recode(*project, "UTF-8", QDateTime::currentDateTime());
    QApplication::restoreOverrideCursor();
    if (!outcome) {
        asker.error(outcome.error());
        return;
    }
    for (int i = 0; i < host.pageCount(); ++i) {
        SearchPage *page = host.page(i);
        if (outcome->converted.contains(page->fileName())) {
            if (Status reloaded = page->reloadFromFile(); !reloaded)
                host.addMessage(reloaded.error());
        }
    }
    for (const QString &file : outcome->converted)
        host.addMessage(SiteCheckCommandsText::tr("Converted to UTF-8: %1").arg(file));
    for (const SiteRecode::LeftAlone &file : outcome->leftAlone)
        host.addMessage(SiteCheckCommandsText::tr("Left alone: %1: %2").arg(file.file, file.reason));
    if (!outcome->backupFolder.isEmpty())
        host.addMessage(SiteCheckCommandsText::tr("Backup copies: %1").arg(outcome->backupFolder));
    host.addMessage(SiteCheckCommandsText::tr("Converted %1 files, left %2 alone; the project's code page is UTF-8")
                        .arg(outcome->converted.size())
                        .arg(outcome->leftAlone.size()));
    host.showMessages();
}

} // namespace SiteCheckCommands

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/preview/PreviewCommand.h"

#include "platform/Asker.h"
#include "platform/Shell.h"
#include "workshop/preview/PreviewTempFiles.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/klPclasses.h"
#include "workshop/settings/SysUser.h"

#include <QCoreApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

// The page's own file name is the default result, and every early return below keeps it. Only a
// unit that is uploadable, with FastWeb on and a host that can send files, gets the unit's URL and
// send = true.
PreviewCommand::Address PreviewCommand::address(const PreviewPage &page) const
{
    Address result;
    result.address = page.fileName();
    const TProject *project = m_host.project();
    // A negative unit or root index means the page lies outside the project, so GetUnit is not
    // asked at all.
    if (!project || !m_settings.FastWeb || page.unitIndex() < 0 || page.rootIndex() < 0)
        return result;
    const TUnit *unit = project->GetUnit(page.rootIndex(), page.unitIndex());
    if (!unit || !unit->Uploadable)
        return result;
    // The fallback is explained through why, which run() passes on to addMessage.
    if (!m_host.canSendFile()) {
        result.why = u"Live web mode: \"%1\" cannot be sent from here yet, so the local file is shown."_s
                         .arg(page.fileName());
        return result;
    }
    result.address = project->UnitURL(page.rootIndex(), page.unitIndex());
    result.send = true;
    return result;
}

QString PreviewCommand::program(PreviewBrowser browser) const
{
    switch (browser) {
    case PreviewBrowser::Netscape:
        return m_settings.NCPath;
    case PreviewBrowser::MSIE:
        // With IEint set, the MSIE command shows the page in the internal window, so no outside
        // program is returned. run() tests IEint before it calls this.
        return m_settings.IEint ? QString() : m_settings.IEPath;
    case PreviewBrowser::Other1:
        return m_settings.OB1Path;
    case PreviewBrowser::Other2:
        return m_settings.OB2Path;
    }
    // This is reached only for a value outside the four enumerators. The empty program then makes
    // run() report that no browser is set.
    return {};
}

void PreviewCommand::run(PreviewBrowser browser)
{
    PreviewPage *page = m_host.activePage();
    if (!page)
        return;
    QString shown;
    // A page without a file is written as UTF-8 to a fresh temporary .html file. If that write
    // fails, the error is reported and nothing is shown.
    if (page->fileName().isEmpty()) {
        Result<QString> temp = m_temp.write(page->text().toUtf8(), u".html"_s);
        if (!temp) {
            m_asker.error(temp.error());
            return;
        }
        shown = temp.value();
    } else {
        // Unsaved edits are written first so the browser reads the current text. writeForPreview
        // reports its own failure, so nothing more is said here.
        if (page->isModified() && !page->writeForPreview())
            return;
        m_host.setSkipChangeCheck();
        Address where = address(*page);
        if (!where.why.isEmpty())
            m_host.addMessage(where.why);
        // If sending fails, the local file is shown instead, so the browser still gets a page,
        // just not the uploaded copy.
        if (where.send && !m_host.sendFile()) {
            m_host.addMessage(u"Live web mode: sending \"%1\" failed, so the local file is shown."_s
                                  .arg(page->fileName()));
            where.address = page->fileName();
        }
        shown = where.address;
    }

    // For MSIE with IEint set, the internal window is used directly, and program() and Shell are
    // never reached.
    if (browser == PreviewBrowser::MSIE && m_settings.IEint) {
        showInside(shown);
        return;
    }
    const QString browserProgram = program(browser);
    const QString failure = Shell::startProgram(browserProgram, {shown});
    // An empty failure text counts as success. Only PreviewBrowser::Netscape records a check
    // stamp, in DayCount::now() days.
    if (failure.isEmpty()) {
        if (browser == PreviewBrowser::Netscape)
            page->setCheckStamp(DayCount::now());
        return;
    }
    // An empty program gets its own message, since there is no program to name in the error.
    const QString why = browserProgram.isEmpty()
        ? QCoreApplication::translate("PreviewCommand", "No web browser is set for this command.")
        : QCoreApplication::translate("PreviewCommand", "The web browser \"%1\" cannot be started: %2")
              .arg(browserProgram, failure);
    const QString offer = QCoreApplication::translate(
        "PreviewCommand", "Show the page in the internal browser instead? (Preferences, Applications choose the browsers.)");
    if (m_asker.ask(AskIcon::Question, why + u"\n\n"_s + offer, AskButtons::YesNo) == AskAnswer::Yes)
        showInside(shown);
}

void PreviewCommand::showInside(const QString &shown)
{
    const QString url = shown.contains(u"://"_s) ? shown : QUrl::fromLocalFile(shown).toString();
    if (!m_host.showInBrowsingWindow(url))
        m_asker.ask(AskIcon::Error, QString::fromUtf16(BrowsingWindowFailed), AskButtons::Ok);
}

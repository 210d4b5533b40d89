// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ProjectFind.h"

#include "platform/Asker.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/SearchTexts.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace SearchTexts;

namespace {

QString entryText(const ProjectFindRequest &request, const QString &path)
{
    return request.extended ? QString::fromUtf16(CoincidenceEntry).arg(path)
                            : QString::fromUtf16(FindingEntry).arg(request.findText, path);
}

// Step 2: false when the user cancelled or the pages could not be saved.
bool offerToSavePages(SearchHost &host, Asker &asker, bool replacing)
{
    if (!host.projectPageModified())
        return true;
    QString question = QString::fromUtf16(SaveOpenFiles);
    if (replacing)
        question += QString::fromUtf16(MayBeOverwritten);
    switch (asker.ask(AskIcon::Warning, question, AskButtons::YesNoCancel)) {
    case AskAnswer::Yes:
        return host.saveAllPages();
    case AskAnswer::No:
        return true;
    default:
        return false;
    }
}

} // namespace

ProjectFindOutcome runProjectFind(SearchHost &host, Asker &asker, const ProjectFindRequest &request)
{
    TProject *project = host.project();
    if (!project)
        return {};
    if (request.findText.isEmpty()) {
        asker.error(QString::fromUtf16(NoFindText));
        return {};
    }
    if (request.extended) {
        if (request.scope.roots.isEmpty()) {
            asker.error(QString::fromUtf16(NoRoot));
            return {};
        }
        if (std::none_of(request.scope.types.begin(), request.scope.types.end(), [](bool b) { return b; })) {
            asker.error(QString::fromUtf16(NoType));
            return {};
        }
    }
    Result<TextMatcher> matcher = TextMatcher::make(request.findText, request.options);
    if (!matcher) {
        asker.error(matcher.error());
        return {};
    }
    if (!offerToSavePages(host, asker, request.replace))
        return {};

    const auto onHit = [&](const ProjectHit &hit) {
        if (!request.replace)
            host.addMessage(entryText(request, hit.path), hit.column, hit.rootIndex,
                            hit.unitIndex, hit.line);
    };
    Result<ProjectScanResult> scanned = scanProject(*project, request.scope, *matcher, onHit,
                                                    request.replace ? &request.replaceText : nullptr);
    if (!scanned) {
        asker.error(scanned.error());
        return {};
    }
    ProjectScanResult &result = scanned.value();
    if (request.replace) {
        qsizetype writtenFiles = 0;
        const Status written = writeChangedFiles(result.changed, &writtenFiles);
        qsizetype count = 0;
        for (qsizetype i = 0; i < writtenFiles; ++i) {
            const ChangedFile &change = result.changed[i];
            count += change.replacements;
            if (SearchPage *page = host.pageOfUnit(change.unit->Index, change.unit->RootIndex))
                (void)page->reloadFromFile();
        }
        if (count > 0)
            project->Modified = true;
        if (!written)
            asker.error(written.error());
        host.addMessage(QString::fromUtf16(Replaced) + QString::number(count));
        return {true, count};
    }
    host.addMessage(QString::fromUtf16(FoundTotal) + QString::number(result.hits));
    if (request.extended)
        host.showMessages();
    return {true, result.hits};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ProjectFind.h"

#include "platform/Asker.h"
#include "workshop/project/DayCount.h"
#include "workshop/project/UnitPlace.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/FileReplace.h"
#include "workshop/search/HitPlaces.h"
#include "workshop/search/ProjectSearchSession.h"
#include "workshop/search/SearchHost.h"
#include "workshop/search/SearchTexts.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace SearchTexts;

namespace {

// Gives the messages below the translation context ProjectFind.
struct ProjectFindText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFind)
};

// Step 2: false when the user cancelled or the pages could not be saved.
bool offerToSavePages(SearchHost &host, Asker &asker, bool replacing)
{
    // When no project page is modified, nothing is asked and the find goes on.
    if (!host.projectPageModified())
        return true;
    QString question = SaveOpenFiles();
    if (replacing)
        question += MayBeOverwritten();
    // Yes continues only if every page could be saved. No continues with the pages unsaved.
    // Cancel, or any other answer, stops the operation.
    switch (asker.ask(AskIcon::Warning, question, AskButtons::YesNoCancel)) {
    case AskAnswer::Yes:
        return host.saveAllPages();
    case AskAnswer::No:
        return true;
    default:
        return false;
    }
}

// The checked hits in an open page, found again in its text by their line and column, and
// replaced there as one undo step. Fails, changing nothing, when one is no longer there.
Result<qsizetype> replaceInPage(SearchPage &page, const ByteMatcher &matcher, const QString &replacement,
                                const QList<Finding> &findings)
{
    const QString text = page.text();
    const QByteArray utf8 = text.toUtf8();
    // The page text is encoded as UTF-8 so the byte matcher can run on it. HitPlaces turns each
    // byte hit into a line and column that can be compared with the stored findings.
    HitPlaces places(utf8, TextFile::SiteEncoding{"UTF-8", 0, true}, false);
    QList<std::pair<qsizetype, qsizetype>> ranges;   // page offsets of the hits to replace
    qsizetype offsetPos = 0;
    qsizetype offset = 0;
    QList<std::pair<qint64, qsizetype>> wanted;
    for (const Finding &f : findings)
        wanted.append({f.line, f.column});
    // The wanted places are sorted so that each hit can be looked up with binary_search.
    std::sort(wanted.begin(), wanted.end());
    const Status searched = matcher.forEach(utf8, [&](qsizetype start, qsizetype length) {
        const FileHit hit = places.place(start, length);
        if (std::binary_search(wanted.cbegin(), wanted.cend(), std::pair{hit.line, hit.column})) {
            // Byte offsets become page offsets step by step: the UTF-16 length of the bytes since
            // the previous kept hit is added. For example, after "éa" (3 bytes, 2 UTF-16 units), a
            // hit at byte 3 lands at page offset 2.
            offset += utf16Length(QByteArrayView(utf8).sliced(offsetPos, start - offsetPos));
            offsetPos = start;
            ranges.append({offset, offset + utf16Length(QByteArrayView(utf8).sliced(start, length))});
        }
        return true;
    });
    if (!searched)
        return searched;
    // Every stored finding must be found again at its line and column. A different count means the
    // page changed, and it is left untouched.
    if (ranges.size() != findings.size())
        return Result<qsizetype>::failure(ProjectFindText::tr("\"%1\" changed since it was searched: nothing was replaced in it. Search again.")
                                              .arg(page.fileName()));
    QString pageReplacement = replacement;
    // First CRLF and any lone CR become LF, then every LF becomes CRLF, so "a\rb\nc" turns into
    // "a\r\nb\r\nc".
    pageReplacement.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n').replace(u"\n"_s, u"\r\n"_s);
    page.beginReplacing();
    // Ranges are replaced from last to first, so each replacement leaves the offsets of the
    // earlier ranges valid.
    for (auto it = ranges.crbegin(); it != ranges.crend(); ++it)
        page.replaceRange(it->first, it->second, pageReplacement);
    page.endReplacing();
    // A failed save is reported, but the changes stay in the page.
    if (!page.save())
        return Result<qsizetype>::failure(ProjectFindText::tr("\"%1\" was changed in its page but not saved.").arg(page.fileName()));
    return ranges.size();
}

} // namespace

std::optional<PreparedFind> prepareProjectFind(SearchHost &host, Asker &asker, const ProjectFindRequest &request)
{
    TProject *project = host.project();
    // Without a project, nothing is asked or shown.
    if (!project)
        return std::nullopt;
    if (request.findText.isEmpty()) {
        asker.error(NoFindText());
        return std::nullopt;
    }
    if (request.extended) {
        if (request.scope.roots.isEmpty()) {
            asker.error(NoRoot());
            return std::nullopt;
        }
        // At least one type must be checked.
        if (std::none_of(request.scope.types.begin(), request.scope.types.end(), [](bool b) { return b; })) {
            asker.error(NoType());
            return std::nullopt;
        }
    }
    Result<ByteMatcher> matcher = ByteMatcher::make(request.findText, request.options);
    if (!matcher) {
        asker.error(matcher.error());
        return std::nullopt;
    }
    // The save offer comes after every check has passed, so a failed check never asks about
    // saving.
    if (!offerToSavePages(host, asker, request.replace))
        return std::nullopt;
    QString shown = request.findText;
    // Line ends in the find text are shown as ↵ in the title. CRLF is replaced first so that it
    // gives one symbol rather than two.
    shown.replace(u"\r\n"_s, u"↵"_s).replace(u'\n', u"↵"_s).replace(u'\r', u"↵"_s);
    PreparedFind prepared{std::move(matcher).value(), collectTargets(*project, request.scope),
                          request.replace ? ProjectFindText::tr("Replace \"%1\" with \"%2\"").arg(shown, request.replaceText)
                                          : ProjectFindText::tr("Find \"%1\"").arg(shown),
                          std::nullopt};
    // Only a replace carries a replacement. For a find it stays nullopt.
    if (request.replace)
        prepared.replacement = request.replaceText;
    return prepared;
}

bool startProjectFind(SearchHost &host, Asker &asker, const ProjectFindRequest &request)
{
    std::optional<PreparedFind> prepared = prepareProjectFind(host, asker, request);
    if (!prepared)
        return false;
    host.searchSession().start(std::move(*prepared));
    host.showSearchResults();
    return true;
}

qsizetype applyReplacements(SearchHost &host, Asker &asker, const ByteMatcher &matcher, const QString &replacement,
                            const QList<SearchResultsModel::CheckedFile> &files)
{
    TProject *project = host.project();
    qsizetype count = 0;
    QStringList outside;
    for (const SearchResultsModel::CheckedFile &file : files) {
        // A file whose unit leads outside the project is skipped, and all such files are named in
        // one warning at the end.
        const TUnit *unit = project ? project->GetUnit(file.rootIndex, file.unitIndex) : nullptr;
        if (unit && UnitPlace::leadsOutsideProject(*unit)) {
            outside << file.path;
            continue;
        }
        Result<qsizetype> replaced = qsizetype(0);
        // A negative unit index means no unit, so no page is looked for. pageOfUnit takes the unit
        // index first, then the root index.
        SearchPage *page = file.unitIndex >= 0 ? host.pageOfUnit(file.unitIndex, file.rootIndex) : nullptr;
        if (page) {
            replaced = replaceInPage(*page, matcher, replacement, file.findings);
        } else {
            QList<qsizetype> starts;
            // A file that is not open is changed at the byte starts its hits had when it was
            // searched.
            for (const Finding &f : file.findings)
                starts.append(f.hitStart);
            replaced = FileReplace::replaceInFile(file.path, matcher, replacement, starts);
        }
        // The first failure stops the loop. Earlier files stay written, and the modified flag, the
        // warning and the message below still follow.
        if (!replaced) {
            asker.error(replaced.error());
            break;
        }
        count += *replaced;
        // Only a file with at least one replacement gets a new Modified date.
        if (*replaced > 0 && project) {
            if (TUnit *unit = project->GetUnit(file.rootIndex, file.unitIndex))
                unit->Modified = DayCount::now();
        }
    }
    if (count > 0 && project)
        project->Modified = true;
    if (!outside.isEmpty())
        asker.warn(UnitPlace::outsideText(outside));
    // The message is added even when nothing was replaced.
    host.addMessage(Replaced(count));
    return count;
}

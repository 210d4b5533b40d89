// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/HtmlCheck.h"

#include "workshop/project/klPclasses.h"
#include "workshop/search/OrderedWork.h"
#include "workshop/search/SiteTextFile.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>

namespace HtmlCheck {

namespace {

// Handed to Tidy as the document's app data, so that the message callback knows which file to name
// and where to add its findings.
struct Collector
{
    QString file;
    QList<SiteFinding> findings;
};

// Tidy calls this for each message it reports. Only warnings and errors are kept, each with Tidy's
// own line and column; info and other levels are dropped. Returning no tells Tidy not to write the
// message out itself.
Bool TIDY_CALL heard(TidyMessage message)
{
    auto *collector = static_cast<Collector *>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    if (level == TidyWarning || level == TidyError) {
        collector->findings.append(SiteFinding{
            collector->file, tidyGetMessageLine(message), tidyGetMessageColumn(message),
            level == TidyError ? SiteFinding::Kind::HtmlError : SiteFinding::Kind::HtmlWarning,
            QString::fromUtf8(tidyGetMessage(message))});
    }
    return no;   // nothing is printed
}

} // namespace

QList<SiteFinding> checkText(const QByteArray &utf8, const QString &file)
{
    Collector collector{file, {}};
    // The callback and app data must be set before the parse, since messages arrive during
    // tidyParseString. The error buffer takes whatever Tidy writes on its own and is freed unread.
    TidyDoc doc = tidyCreate();
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc, &errors);
    tidySetAppData(doc, &collector);
    tidySetMessageCallback(doc, heard);
    tidySetCharEncoding(doc, "utf8");
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetInt(doc, TidyShowErrors, 1000000);   // every error, not the first six
    const QByteArray text = utf8;   // a terminated copy for tidyParseString
    tidyParseString(doc, text.constData());
    // The document is released before sorting: every finding has already been copied into the
    // collector as a QString.
    tidyRelease(doc);
    tidyBufFree(&errors);
    // Tidy reports some findings when it tidies up, after it has read further: text order.
    std::stable_sort(collector.findings.begin(), collector.findings.end(), [](const SiteFinding &a, const SiteFinding &b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    return collector.findings;
}

QList<SiteFinding> checkProject(const TProject &project, const std::function<bool(int, int)> &progress)
{
    std::vector<const TUnit *> pages;
    for (const auto &root : project.Roots()) {
        for (const auto &unit : root->Units()) {
            // Only units with type index 0 that have a path are taken, and none from a root or
            // unit whose name is refused.
            if (unit->UnitType.TypeIndex == 0 && !unit->NameRefused && !unit->Path.isEmpty() && !root->NameRefused)
                pages.push_back(unit.get());
        }
    }
    // One result slot per page, so the work for page i writes only found[i]. The second lambda
    // moves slot i into `all` and reports progress.
    std::vector<QList<SiteFinding>> found(pages.size());
    QList<SiteFinding> all;
    runInOrder(
        qsizetype(pages.size()),
        [&](qsizetype i) {
            Result<SiteTextFile> file = SiteTextFile::read(pages[i]->Path);
            // A page that cannot be read leaves its slot empty. It adds no findings but still
            // counts towards progress.
            if (!file)
                return;
            found[i] = checkText(file->text.toUtf8(), pages[i]->Path);
            for (SiteFinding &f : found[i]) {
                f.rootIndex = pages[i]->RootIndex;
                f.unitIndex = pages[i]->Index;
            }
        },
        [&](qsizetype i) {
            all += std::move(found[i]);
            // With no progress callback the check always goes on. With 3 pages, finishing the
            // second gives progress(2, 3); a false return ends the check.
            return !progress || progress(int(i) + 1, int(pages.size()));
        });
    return all;
}

} // namespace HtmlCheck

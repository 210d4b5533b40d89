// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SiteFinding.h"

#include "workshop/search/Finding.h"
#include "workshop/search/ProjectSearchSession.h"
#include "workshop/search/SearchHost.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SiteFindings {

// Each kind has its own translated label under the context "SiteFinding"; the return after the
// switch is reached only by a value outside the enumerators.
QString kindText(SiteFinding::Kind kind)
{
    using K = SiteFinding::Kind;
    switch (kind) {
    case K::BrokenLink: return QCoreApplication::translate("SiteFinding", "broken link");
    case K::MissingAnchor: return QCoreApplication::translate("SiteFinding", "missing anchor");
    case K::ExternalBroken: return QCoreApplication::translate("SiteFinding", "broken external link");
    case K::ExternalRedirect: return QCoreApplication::translate("SiteFinding", "redirected link");
    case K::ExternalUnreachable: return QCoreApplication::translate("SiteFinding", "unreachable link");
    case K::HtmlError: return QCoreApplication::translate("SiteFinding", "HTML error");
    case K::HtmlWarning: return QCoreApplication::translate("SiteFinding", "HTML warning");
    case K::BadBytes: return QCoreApplication::translate("SiteFinding", "bytes not in charset");
    case K::CharsetDiffers: return QCoreApplication::translate("SiteFinding", "charset differs from code page");
    case K::MixedLineEnds: return QCoreApplication::translate("SiteFinding", "mixed line ends");
    case K::NewerOnDisk: return QCoreApplication::translate("SiteFinding", "newer on the disk");
    case K::BlankFile: return QCoreApplication::translate("SiteFinding", "blank file");
    case K::MissingFile: return QCoreApplication::translate("SiteFinding", "missing file");
    case K::Cured: return QCoreApplication::translate("SiteFinding", "cured");
    case K::Converted: return QCoreApplication::translate("SiteFinding", "converted");
    case K::LeftAlone: return QCoreApplication::translate("SiteFinding", "left alone");
    }
    return {};
}

QString lineText(const SiteFinding &finding)
{
    QString place = finding.file;
    if (finding.line > 0)
        place += u':' + QString::number(finding.line) + u':' + QString::number(finding.column);
    return place + u": "_s + kindText(finding.kind) + u": "_s + finding.target;
}

QList<Finding> toFindings(const QList<SiteFinding> &findings)
{
    // The panel groups a file's findings when they come one after the other; the checks
    // list some later (external links after every page).
    QList<QString> order;
    // QHash keeps no order, so `order` remembers each file at its first finding and decides the
    // order of the groups.
    QHash<QString, QList<Finding>> byFile;
    for (const SiteFinding &f : findings) {
        auto group = byFile.find(f.file);
        if (group == byFile.end()) {
            order.append(f.file);
            group = byFile.insert(f.file, {});
        }
        // Each SiteFinding becomes one Finding, its kind shown as kindText's label and its target
        // as the text.
        Finding shown;
        shown.path = f.file;
        shown.rootIndex = f.rootIndex;
        shown.unitIndex = f.unitIndex;
        shown.line = f.line;
        shown.column = f.column;
        shown.kind = kindText(f.kind);
        shown.text = f.target;
        group->append(shown);
    }
    QList<Finding> grouped;
    grouped.reserve(findings.size());
    for (const QString &file : std::as_const(order)) {
        // Each check lists in text order; together they are read in text order too.
        QList<Finding> group = byFile.value(file);
        std::stable_sort(group.begin(), group.end(), [](const Finding &a, const Finding &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
        grouped += group;
    }
    return grouped;
}

void listInResults(SearchHost &host, const QString &title, const QList<SiteFinding> &findings,
                   const QString &summary)
{
    // The list is not checkable, as beginList's flag is left at its default; beginList,
    // addFindings and finishList must come in this order, as the model asks.
    SearchResultsModel &results = host.searchSession().results();
    results.beginList(title);
    results.addFindings(toFindings(findings));
    results.finishList(summary);
    // The same title and summary go to the messages as one line before the panel is brought
    // forward.
    host.addMessage(title + u": "_s + summary);
    host.showSearchResults();
}

QString countText(qsizetype count, bool cancelled)
{
    // The count fills %1 of whichever text is chosen; a cancelled check says its findings are only
    // those before the stop.
    return (cancelled ? QCoreApplication::translate("SiteFinding", "Cancelled; findings before: %1")
                      : QCoreApplication::translate("SiteFinding", "Findings: %1"))
        .arg(count);
}

} // namespace SiteFindings

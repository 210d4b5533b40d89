// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class SearchHost;
struct Finding;

// One finding of a site check: where it is and what is wrong. The checks return these as
// plain values; the messages list, the results panel and klc each show them their own way.
struct SiteFinding
{
    enum class Kind {
        BrokenLink,          // a link into the site names no existing file
        MissingAnchor,       // the file exists but has no id or name for the #fragment
        ExternalBroken,      // another site answered with an error status
        ExternalRedirect,    // another site sent the link elsewhere (target holds both)
        ExternalUnreachable, // no answer: refused, unknown host, time-out
        HtmlError,
        HtmlWarning,
        BadBytes,            // bytes that do not decode in the declared charset
        CharsetDiffers,      // the declared charset is not the root's code page
        MixedLineEnds,
        NewerOnDisk,         // the doctor's file checks, when not cured
        BlankFile,
        MissingFile,
        Cured,               // a cure the doctor did (target says which)
        Converted,           // a file a recode converted
        LeftAlone,           // a file a recode left as it was (target says why)
    };

    QString file;            // full name
    int line = 0;            // from 1; 0 when the finding concerns the whole file
    int column = 0;          // from 1; 0 likewise
    Kind kind = Kind::BrokenLink;
    QString target;          // the link as written, or what the finding is about
    int rootIndex = -1;      // the file's place in the project, -1 outside it
    int unitIndex = -1;
};

namespace SiteFindings {

QString kindText(SiteFinding::Kind kind);
// "file:line:column: kind: target" (the place left out when it is 0), as compilers print.
QString lineText(const SiteFinding &finding);
// The findings as entries of the results panel, grouped by file in order of first mention,
// each file's in text order.
QList<Finding> toFindings(const QList<SiteFinding> &findings);
// A new list `title` in the results panel with the findings, brought to the front; the
// messages get one line: title and summary.
void listInResults(SearchHost &host, const QString &title, const QList<SiteFinding> &findings,
                   const QString &summary);
// "Findings: n", or "Cancelled; …" when the check was stopped.
QString countText(qsizetype count, bool cancelled = false);

} // namespace SiteFindings

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class MessageSink;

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
// Each finding as one messages-list entry that jumps to its place.
void report(const QList<SiteFinding> &findings, MessageSink &messages);

} // namespace SiteFindings

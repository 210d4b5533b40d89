// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SiteFinding.h"

#include "workshop/search/SearchHost.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace SiteFindings {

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

void report(const QList<SiteFinding> &findings, MessageSink &messages)
{
    for (const SiteFinding &f : findings)
        messages.addMessage(lineText(f), f.column, f.rootIndex, f.unitIndex, f.line);
}

} // namespace SiteFindings

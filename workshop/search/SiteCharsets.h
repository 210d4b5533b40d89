// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/search/SiteFinding.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TProject;
class TProjectRoot;

// What a site file says about its charset, and whether its bytes agree.
namespace SiteCharsets {

struct Declaration
{
    enum class Source { Bom, Meta };
    QByteArray charset;     // as written ("windows-1251"), "UTF-8" for a BOM
    Source source;
    qsizetype offset = 0;   // of the name in the bytes
    qsizetype length = 0;
};

// A byte-order mark, else (for HTML) the charset of the first <meta> declaring one.
std::optional<Declaration> declaration(const QByteArray &bytes, bool html);
// Do two charset names mean the same charset ("cp1251", "Windows-1251")?
bool sameCharset(const QByteArray &a, const QByteArray &b);
// The offset of the first byte that does not decode in `charset`, or -1. A charset of more
// than one byte per character that fails as a whole gives 0.
qsizetype firstBadByte(const QByteArray &bytes, const QByteArray &charset);
// The code page a root's pages are meant to be in: its own, else the project's.
QByteArray codePage(const TProject &project, const TProjectRoot &root);

// The findings of one text file: bytes that do not decode in the declared charset (else the
// code page), a declared charset that is not `codePage`, mixed line ends.
QList<SiteFinding> auditFile(const QByteArray &bytes, bool html, const QByteArray &codePage, const QString &file);
// Every text file of the project, in project order. `progress` hears the files done and the
// total, and stops the audit by returning false.
QList<SiteFinding> auditProject(const TProject &project,
                                const std::function<bool(int done, int total)> &progress = {});

} // namespace SiteCharsets

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SearchFindings.h"

#include <QChar>

namespace SearchFindings {

namespace {

// Where a hit ends, as line and column.
void endPlace(QByteArrayView subject, const FileHit &hit, qint64 &line, qsizetype &column)
{
    line = hit.line;
    column = hit.column;
    const qsizetype end = hit.start + hit.length;
    for (qsizetype i = hit.start; i < end; ++i) {
        const auto c = uchar(subject[i]);
        if (c == '\r' && i + 1 < subject.size() && subject[i + 1] == '\n') {
            if (i + 1 == end)
                break;   // the match stops inside the line end: it ends on this line
            ++i;
        }
        if (c == '\r' || c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            column += c >= 0xF0 ? 2 : 1;
        }
    }
}

} // namespace

FileFindings of(const SearchTarget &target, const SearchedFile &file, qsizetype maxListed)
{
    FileFindings found{target.path, target.rootIndex, target.unitIndex, file.hits.size(), {}};
    const QByteArrayView subject = file.subject();
    // total keeps every hit; only the first maxListed become findings.
    const qsizetype listed = std::min(maxListed, file.hits.size());
    found.listed.reserve(listed);
    for (qsizetype i = 0; i < listed; ++i) {
        const FileHit &hit = file.hits[i];
        const HitContext context = hitContext(subject, hit, WindowColumns);
        Finding f;
        f.path = target.path;
        f.rootIndex = target.rootIndex;
        f.unitIndex = target.unitIndex;
        f.line = hit.line;
        f.column = hit.column;
        endPlace(subject, hit, f.endLine, f.endColumn);
        const QString ellipsis(QChar(0x2026));
        const QByteArrayView text(context.text);
        // Counted in UTF-16 units of the shown text, plus 1 for the leading ellipsis, which is one
        // unit: an ASCII match at byte 10 of a window cut before starts at 11.
        f.matchStart = (context.cutBefore ? 1 : 0) + utf16Length(text.first(context.matchStart));
        f.matchLength = utf16Length(text.sliced(context.matchStart, context.matchLength));
        f.text = (context.cutBefore ? ellipsis : QString()) + QString::fromUtf8(text) + (context.cutAfter ? ellipsis : QString());
        f.hitStart = hit.start;
        found.listed.append(std::move(f));
    }
    return found;
}

} // namespace SearchFindings

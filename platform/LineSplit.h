// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The one rule for where lines end, shared by TextFile and TextLines.
namespace TextFile {

// Calls `line(start, length, broken)` for every line of `text` in order, where CR LF, a
// lone CR and a lone LF each end a line; `broken` is false only for the text after the
// last line break, which may be empty.
template <typename LineFunction>
void forEachLine(const QString &text, LineFunction line)
{
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        line(p + start, i - start, true);
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    line(p + start, n - start, false);
}

} // namespace TextFile

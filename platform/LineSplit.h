// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The one rule for where lines end, shared by TextFile and SuiteLines.
namespace TextFile {

// Calls `line(start, length, broken)` for every line of the `n` characters (or bytes) at `p`
// in order, where CR LF, a lone CR and a lone LF each end a line; `broken` is false only for
// the text after the last line break, which may be empty.
template <typename Char, typename LineFunction>
void forEachLine(const Char *p, qsizetype n, LineFunction line)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Char c = p[i];
        if (c != Char(u'\r') && c != Char(u'\n'))
            continue;
        line(p + start, i - start, true);
        if (c == Char(u'\r') && i + 1 < n && p[i + 1] == Char(u'\n'))
            ++i;
        start = i + 1;
    }
    line(p + start, n - start, false);
}

template <typename LineFunction>
void forEachLine(const QString &text, LineFunction line)
{
    forEachLine(text.constData(), text.size(), line);
}

} // namespace TextFile

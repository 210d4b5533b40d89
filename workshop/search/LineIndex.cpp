// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/LineIndex.h"

#include <algorithm>

LineIndex::LineIndex(QStringView text)
    : m_text(text)
{
    // Jumps from line end to line end (indexOf scans many characters at a time).
    m_starts.append(0);
    const qsizetype size = text.size();
    qsizetype cr = text.indexOf(u'\r');
    qsizetype lf = text.indexOf(u'\n');
    while (cr >= 0 || lf >= 0) {
        // Whichever of the two marks comes first ends the line. For "a\r\nb", cr=1 and lf=2, so
        // the next line starts at 3.
        if (cr >= 0 && (lf < 0 || cr < lf)) {
            // CR alone, or CR LF: one line end.
            const qsizetype start = (cr + 1 < size && text[cr + 1] == u'\n') ? cr + 2 : cr + 1;
            m_starts.append(start);
            cr = text.indexOf(u'\r', start);
            // A CR LF pair has already used up its LF. An lf that lies before the new start is
            // stale and is looked up again from that start.
            if (lf >= 0 && lf < start)
                lf = text.indexOf(u'\n', start);
        } else {
            m_starts.append(lf + 1);
            lf = text.indexOf(u'\n', lf + 1);
        }
    }
}

int LineIndex::lineOf(qsizetype offset) const
{
    const auto it = std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset);
    return int(it - m_starts.cbegin());
}

int LineIndex::columnOf(qsizetype offset) const
{
    return int(offset - lineStart(lineOf(offset))) + 1;
}

QStringView LineIndex::lineText(qsizetype offset) const
{
    const int line = lineOf(offset);
    const qsizetype start = lineStart(line);
    // Because lines count from 1, m_starts[line] is the next line's start. The last line ends at
    // the end of the text.
    qsizetype end = line < m_starts.size() ? m_starts[line] : m_text.size();
    while (end > start && (m_text[end - 1] == u'\n' || m_text[end - 1] == u'\r'))
        --end;
    return m_text.sliced(start, end - start);
}

qsizetype LineIndex::offsetOf(qint64 line, qsizetype column) const
{
    // The line is clamped to the lines that exist. The column is not checked on its own; only the
    // sum is kept within 0..size.
    const qsizetype start = m_starts[std::clamp<qsizetype>(line, 1, m_starts.size()) - 1];
    return std::clamp<qsizetype>(start + column - 1, 0, m_text.size());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/LineIndex.h"

#include <algorithm>

LineIndex::LineIndex(QStringView text)
    : m_text(text)
{
    m_starts.append(0);
    const QChar *data = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c == u'\n' || (c == u'\r' && (i + 1 >= size || data[i + 1] != u'\n')))
            m_starts.append(i + 1);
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
    qsizetype end = line < m_starts.size() ? m_starts[line] : m_text.size();
    while (end > start && (m_text[end - 1] == u'\n' || m_text[end - 1] == u'\r'))
        --end;
    return m_text.sliced(start, end - start);
}

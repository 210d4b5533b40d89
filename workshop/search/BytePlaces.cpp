// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/BytePlaces.h"

#include <algorithm>

BytePlaces::BytePlaces(QByteArrayView text) : m_text(text)
{
    m_starts.push_back(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR ends a line only when no LF follows it, so CR LF gives one start, after the LF:
        // "a\r\nb" gives starts {0, 3}.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            m_starts.push_back(i + 1);
    }
}

std::pair<int, int> BytePlaces::place(qsizetype offset) const
{
    offset = std::clamp<qsizetype>(offset, 0, m_text.size());
    const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
    const qsizetype start = *(next - 1);
    int column = 1;
    for (qsizetype i = start; i < offset; ++i)
        column += (uchar(m_text[i]) & 0xC0) != 0x80;   // continuation bytes add nothing
    return {int(next - m_starts.begin()), column};
}

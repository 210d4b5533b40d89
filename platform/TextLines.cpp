// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextLines.h"

#include "platform/LineSplit.h"

#include <algorithm>

TextLines::TextLines(QString text) : m_text(std::move(text))
{
    // One line for each LF (of LF and CR LF files) and one after the last: the list is made
    // once at its size, neither regrown nor left half empty.
    m_ends.reserve(size_t(std::count(m_text.cbegin(), m_text.cend(), u'\n')) + 1);
    const QChar *base = m_text.constData();
    TextFile::forEachLine(m_text, [&](const QChar *line, qsizetype length, bool broken) {
        if (broken || length > 0)
            m_ends.push_back(line - base + length);
    });
}

QString TextLines::joined(qsizetype from, qsizetype to, QStringView separator) const
{
    QString text;
    for (qsizetype i = from; i < to; ++i) {
        if (i > from)
            text += separator;
        text += (*this)[i];
    }
    return text;
}

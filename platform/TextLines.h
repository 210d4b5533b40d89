// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// A text and its lines, split where TextFile::splitLines splits (CR LF, LF, lone CR; a final
// line end adds no empty line), kept as places in the one text: a project of thousands of
// files holds tens of thousands of lines, and a string of their own would cost each line an
// allocation. Views stay valid while the TextLines (or a copy of it) lives.
class TextLines
{
public:
    TextLines() = default;
    explicit TextLines(QString text);

    qsizetype size() const { return qsizetype(m_ends.size()); }
    // 0 <= index < size().
    QStringView operator[](qsizetype index) const
    {
        const qsizetype start = index > 0 ? nextStart(m_ends[size_t(index - 1)]) : 0;
        return QStringView(m_text).sliced(start, m_ends[size_t(index)] - start);
    }
    // The line at `index`, or a null view (whose toString() is a null string) past the end.
    QStringView value(qsizetype index) const
    {
        return index >= 0 && index < size() ? (*this)[index] : QStringView();
    }
    // Lines [from, to) joined by `separator`.
    QString joined(qsizetype from, qsizetype to, QStringView separator) const;

private:
    // Where the line after the one that stops at `end` starts: past its CR LF or lone end.
    qsizetype nextStart(qsizetype end) const
    {
        const QChar *text = m_text.constData();
        return end + (text[end] == u'\r' && end + 1 < m_text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }

    QString m_text;
    std::vector<qsizetype> m_ends;   // where each line stops, before its line end
};

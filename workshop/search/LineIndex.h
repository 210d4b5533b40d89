// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

// Line and column (from 1) of offsets in one text whose lines end in CR LF, LF or CR. For
// CR LF text it gives what OffsetToLineCol gives for the text's lines.
class LineIndex
{
public:
    explicit LineIndex(QStringView text);

    int lineOf(qsizetype offset) const;                 // from 1
    int columnOf(qsizetype offset) const;               // from 1
    // The offset of a line (from 1) and column (from 1), kept within the text.
    qsizetype offsetOf(qint64 line, qsizetype column) const;
    // The line holding `offset`, without its line end.
    QStringView lineText(qsizetype offset) const;

private:
    qsizetype lineStart(int line) const { return m_starts[line - 1]; }

    QStringView m_text;
    QList<qsizetype> m_starts;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// The lines of a suite file as TextFile::readSuiteLines reads them (a UTF-8 byte-order mark
// dropped, UTF-8 when valid, else Windows-1251; split at CR LF, LF and lone CR, a final line
// end adding no empty line), kept as places in the file's bytes and decoded a line at a time:
// a project of thousands of files holds tens of thousands of lines, and a decoded copy of the
// whole file, or a string for each line, would cost memory the project does not keep.
class SuiteLines
{
public:
    SuiteLines() = default;
    explicit SuiteLines(QByteArray bytes);

    qsizetype size() const { return qsizetype(m_ends.size()); }
    // The bytes of line `index`, without its line end; a null view outside the lines.
    QByteArrayView bytes(qsizetype index) const
    {
        if (index < 0 || index >= size())
            return {};
        const qsizetype start = index > 0 ? nextStart(m_ends[size_t(index - 1)]) : m_bodyStart;
        return QByteArrayView(m_bytes).sliced(start, m_ends[size_t(index)] - start);
    }
    // The text of line `index`; a null string outside the lines, an empty one for an empty line.
    QString string(qsizetype index) const;
    // The text of line `index` to be read in place, decoded into `scratch` (whose room is used
    // again from line to line); a null view outside the lines.
    QStringView text(qsizetype index, QString &scratch) const;
    // Line `index` read in place when it holds ASCII only, which reads the same in both
    // charsets (a null view outside the lines); nothing when it holds other bytes.
    std::optional<QLatin1StringView> ascii(qsizetype index) const;
    // The text of the first `count` lines as the file has it, with the line ends between them.
    QString leadingText(qsizetype count) const;

    // The bytes that hold the lines (after the byte-order mark), and the index of the line
    // whose bytes hold `position` of them, or size() past the last line.
    QByteArrayView body() const { return QByteArrayView(m_bytes).sliced(m_bodyStart); }
    qsizetype lineAt(qsizetype position) const;

private:
    QString decode(QByteArrayView bytes) const;   // in the file's charset; empty, never null
    // Where the line after the one that stops at `end` starts: past its CR LF or lone end.
    qsizetype nextStart(qsizetype end) const
    {
        const char *p = m_bytes.constData();
        return end + (p[end] == '\r' && end + 1 < m_bytes.size() && p[end + 1] == '\n' ? 2 : 1);
    }

    QByteArray m_bytes;
    qsizetype m_bodyStart = 0;
    bool m_utf8 = true;
    std::vector<qsizetype> m_ends;   // in m_bytes, where each line stops before its line end
};

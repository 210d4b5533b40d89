// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SuiteLines.h"

#include "platform/Charsets.h"
#include "platform/LineSplit.h"
#include "platform/TextFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SuiteLines::SuiteLines(QByteArray bytes) : m_bytes(std::move(bytes))
{
    const QByteArrayView body = TextFile::withoutUtf8Bom(m_bytes);
    // 3 when the file starts with the UTF-8 mark, else 0; every offset below counts from the start
    // of m_bytes, mark included.
    m_bodyStart = m_bytes.size() - body.size();
    // The charset is chosen once for the whole file, from the bytes after the mark.
    m_utf8 = Charsets::isValidUtf8(QByteArray::fromRawData(body.data(), body.size()));
    // Room for lines of 8 bytes on average (a project file's run 9 or more): seldom regrown,
    // and the pages of room left unused are never touched.
    m_ends.reserve(size_t(body.size() / 8 + 1));
    const char *base = m_bytes.constData();
    TextFile::forEachLine(body.data(), body.size(), [&](const char *line, qsizetype length, bool broken) {
        // A line is kept when a line end follows it or it holds bytes, so "a\r\nb\n" gives ends 1
        // and 4 and no third, empty line.
        if (broken || length > 0)
            m_ends.push_back(line - base + length);
    });
}

QString SuiteLines::decode(QByteArrayView bytes) const
{
    if (bytes.isEmpty())
        return u""_s;
    return m_utf8 ? QString::fromUtf8(bytes)
                  : Charsets::decodeCp1251(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

QString SuiteLines::string(qsizetype index) const
{
    const QByteArrayView line = bytes(index);
    return line.isNull() ? QString() : decode(line);
}

std::optional<QLatin1StringView> SuiteLines::ascii(qsizetype index) const
{
    const QByteArrayView line = bytes(index);
    if (!std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; }))
        return std::nullopt;
    return QLatin1StringView(line.data(), line.size());
}

QStringView SuiteLines::text(qsizetype index, QString &scratch) const
{
    const std::optional<QLatin1StringView> line = ascii(index);
    if (!line) {
        scratch = string(index);
        return scratch;
    }
    // Out of range stays null, while an empty line gets a non-null empty view, so callers can tell
    // the two apart.
    if (line->isNull())
        return {};
    if (line->isEmpty())
        return QStringView(u"", 0);
    // Copied into the room `scratch` already has.
    scratch.resize(line->size());
    std::transform(line->begin(), line->end(), scratch.data(), [](char c) { return QChar(QLatin1Char(c)); });
    return scratch;
}

QString SuiteLines::leadingText(qsizetype count) const
{
    // count is clamped to size(); for ends 1, 4, 7 a count of 2 slices up to 4, the first two
    // lines with the line end between them but none after.
    const qsizetype end = count > 0 ? m_ends[size_t(std::min(count, size()) - 1)] : m_bodyStart;
    return decode(QByteArrayView(m_bytes).sliced(m_bodyStart, end - m_bodyStart));
}

qsizetype SuiteLines::lineAt(qsizetype position) const
{
    // Finds the first line whose end is at or past the position, so a byte of a line end counts to
    // the line before it: with ends 1 and 4, position 1 gives 0, 3 gives 1, 5 gives 2.
    return std::lower_bound(m_ends.begin(), m_ends.end(), m_bodyStart + position) - m_ends.begin();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/HitPlaces.h"

#include "platform/Charsets.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first CR or LF in [from, to), or `to`.
const char *firstBreak(const char *from, const char *to)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; to - from >= 16; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const auto mask = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
        if (mask)
            return from + __builtin_ctz(mask);
    }
#endif
    while (from < to && *from != '\r' && *from != '\n')
        ++from;
    return from;
}

bool continuation(char c)
{
    return (uchar(c) & 0xC0) == 0x80;
}

constexpr quint64 HighBits = 0x8080808080808080ULL;

quint64 word(const char *at)
{
    quint64 w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// How many of eight bytes have their high bit in `bits` (only high bits set).
int countHigh(quint64 bits)
{
    return int(((bits >> 7) * 0x0101010101010101ULL) >> 56);
}

// Whether sixteen bytes are all ASCII.
bool asciiBlock(const char *at)
{
#if defined(__SSE2__)
    return _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(at))) == 0;
#else
    return !((word(at) | word(at + 8)) & HighBits);
#endif
}

// The UTF-8 continuation bytes of eight, as their high bits.
quint64 continuations(quint64 w)
{
    return w & HighBits & ~(w << 1);
}

// The first line end at `from` or later, or the end.
qsizetype lineEndFrom(QByteArrayView text, qsizetype from, bool hasCr)
{
    const char *d = text.data();
    if (!hasCr) {
        const void *lf = std::memchr(d + from, '\n', size_t(text.size() - from));
        return lf ? static_cast<const char *>(lf) - d : text.size();
    }
    return firstBreak(d + from, d + text.size()) - d;
}

// Forward over at most `count` characters, not past `limit`; `moved` gets how many. Runs of
// ASCII go sixteen at a time: long lines are mostly ASCII.
qsizetype forward(QByteArrayView text, qsizetype from, qsizetype limit, qsizetype count, qsizetype &moved)
{
    const char *d = text.data();
    moved = 0;
    while (from < limit && moved < count) {
        if (limit - from >= 16 && count - moved >= 16 && asciiBlock(d + from)) {
            from += 16;
            moved += 16;
            continue;
        }
        ++from;
        while (from < limit && continuation(d[from]))
            ++from;
        ++moved;
    }
    return from;
}

qsizetype backward(QByteArrayView text, qsizetype from, qsizetype limit, qsizetype count, qsizetype &moved)
{
    const char *d = text.data();
    moved = 0;
    while (from > limit && moved < count) {
        if (from - limit >= 16 && count - moved >= 16 && asciiBlock(d + from - 16)) {
            from -= 16;
            moved += 16;
            continue;
        }
        --from;
        while (from > limit && continuation(d[from]))
            --from;
        ++moved;
    }
    return from;
}

qsizetype codePoints(QByteArrayView utf8)
{
    const char *d = utf8.data();
    const qsizetype size = utf8.size();
    qsizetype n = 0;
    qsizetype i = 0;
    for (; size - i >= 8; i += 8)
        n += 8 - countHigh(continuations(word(d + i)));
    for (; i < size; ++i)
        n += !continuation(d[i]);
    return n;
}

} // namespace

qsizetype utf16Length(QByteArrayView utf8)
{
    // Each character counts one, and one more when it takes four bytes (lead F0..F4).
    const char *d = utf8.data();
    const qsizetype size = utf8.size();
    qsizetype n = 0;
    qsizetype i = 0;
    for (; size - i >= 8; i += 8) {
        const quint64 w = word(d + i);
        n += 8 - countHigh(continuations(w)) + countHigh(w & (w << 1) & (w << 2) & (w << 3) & HighBits);
    }
    for (; i < size; ++i) {
        if (!continuation(d[i]))
            n += uchar(d[i]) >= 0xF0 ? 2 : 1;
    }
    return n;
}

HitPlaces::HitPlaces(QByteArrayView subject, const TextFile::SiteEncoding &encoding, bool transcoded)
    : m_subject(subject), m_encoding(encoding), m_transcoded(transcoded),
      m_hasCr(std::memchr(subject.data(), '\r', size_t(subject.size())) != nullptr)
{
}

qint64 HitPlaces::fileBytes(qsizetype from, qsizetype to) const
{
    const QByteArrayView piece = m_subject.sliced(from, to - from);
    const QByteArray name = m_encoding.encoding.toUpper();
    if (name.startsWith("UTF-16"))
        return 2 * utf16Length(piece);
    if (name.startsWith("UTF-32"))
        return 4 * codePoints(piece);
    return Charsets::encode(QString::fromUtf8(piece), m_encoding.encoding).size();
}

FileHit HitPlaces::place(qsizetype start, qsizetype length)
{
    const char *d = m_subject.data();
    qsizetype i = m_pos;
    const auto newLine = [this](qsizetype lineStart) {
        ++m_line;
        m_lineStart = lineStart;
        m_lineEnd = -1;
    };
    if (!m_hasCr) {
        while (const void *lf = std::memchr(d + i, '\n', size_t(start - i))) {
            i = static_cast<const char *>(lf) - d + 1;
            newLine(i);
        }
        i = start;
    } else {
        while ((i = firstBreak(d + i, d + start) - d) < start) {
            if (d[i] == '\n') {
                newLine(++i);
            } else if (d[i] == '\r') {
                const bool pair = i + 1 < m_subject.size() && d[i + 1] == '\n';
                if (pair && i + 1 == start)
                    break;   // the hit starts inside this line end: it is on the line before
                i += pair ? 2 : 1;
                newLine(i);
            }
        }
    }
    m_pos = i;
    if (m_columnPos < m_lineStart) {
        m_columnPos = m_lineStart;
        m_column = 1;
    }
    m_column += utf16Length(m_subject.sliced(m_columnPos, start - m_columnPos));
    m_columnPos = start;
    if (m_lineEnd < start)
        m_lineEnd = lineEndFrom(m_subject, start, m_hasCr);

    FileHit hit;
    hit.start = start;
    hit.length = length;
    hit.lineStart = m_lineStart;
    hit.lineEnd = m_lineEnd;
    hit.line = m_line;
    hit.column = m_column;
    if (m_transcoded) {
        m_fileOffset += fileBytes(m_offsetPos, start);
        m_offsetPos = start;
        hit.fileOffset = m_fileOffset + m_encoding.bomSize;
        hit.fileLength = fileBytes(start, start + length);
    } else {
        hit.fileOffset = start + m_encoding.bomSize;
        hit.fileLength = length;
    }
    return hit;
}

HitContext hitContext(QByteArrayView subject, const FileHit &hit, int maxColumns)
{
    const qsizetype lineStart = hit.lineStart;
    const qsizetype lineEnd = std::max(hit.lineEnd, lineStart);
    const qsizetype start = std::clamp(hit.start, lineStart, lineEnd);
    const qsizetype matchEnd = std::clamp(hit.start + hit.length, start, lineEnd);
    HitContext context;
    const QByteArrayView line = subject.sliced(lineStart, lineEnd - lineStart);
    const qsizetype n = maxColumns;
    const bool fits = n <= 0 || line.size() <= n || (line.size() <= 4 * n && codePoints(line) <= n);
    if (fits) {
        context.text = line;
        context.matchStart = start - lineStart;
        context.matchLength = matchEnd - start;
        return context;
    }
    qsizetype matchChars = 0;
    const qsizetype shownEnd = forward(subject, start, matchEnd, n, matchChars);
    const qsizetype room = n - matchChars;
    qsizetype afterChars = 0;
    forward(subject, shownEnd, lineEnd, room, afterChars);
    qsizetype beforeChars = 0;
    const qsizetype from = backward(subject, start, lineStart, std::max(room / 2, room - afterChars), beforeChars);
    const qsizetype to = forward(subject, shownEnd, lineEnd, room - beforeChars, afterChars);
    context.text = subject.sliced(from, to - from);
    context.matchStart = start - from;
    context.matchLength = shownEnd - start;
    context.cutBefore = from > lineStart;
    context.cutAfter = to < lineEnd;
    return context;
}

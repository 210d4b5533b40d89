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

// The sum of `count(byte)` over [from, to); `countBlock` gives the same for sixteen bytes at
// a time, negated (0xFF counts one), each at most `MaxPerByte`.
template<int MaxPerByte, typename Block, typename Byte>
qsizetype countBytes(const char *from, const char *to, Block countBlock, Byte count)
{
    qsizetype n = 0;
#if defined(__SSE2__)
    while (to - from >= 16) {
        // Blocks add their counts bytewise until a byte could overflow, then are summed.
        __m128i counts = _mm_setzero_si128();
        for (int blocks = 0; blocks < 255 / MaxPerByte && to - from >= 16; ++blocks, from += 16)
            counts = _mm_sub_epi8(counts, countBlock(_mm_loadu_si128(reinterpret_cast<const __m128i *>(from))));
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
        n += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; from < to; ++from)
        n += count(uchar(*from));
    return n;
}

bool continuation(char c)
{
    return (uchar(c) & 0xC0) == 0x80;
}

// Characters: the bytes that are no UTF-8 continuation bytes (80..BF, as signed bytes
// below -64).
qsizetype codePointsIn(const char *from, const char *to)
{
    const auto leads = [](uchar c) { return !continuation(char(c)); };
#if defined(__SSE2__)
    return countBytes<1>(from, to, [](__m128i v) { return _mm_cmpgt_epi8(v, _mm_set1_epi8(char(0xBF))); }, leads);
#else
    return countBytes<1>(from, to, nullptr, leads);
#endif
}

// The UTF-16 characters a byte stands for: a character's first byte counts one, and one
// more when it leads four bytes (F0..FF).
int utf16UnitsOf(uchar c)
{
    return int(!continuation(char(c))) + int(c >= 0xF0);
}

#if defined(__SSE2__)
// The same for sixteen bytes, negated (as signed bytes, leads are above -65, four-byte
// leads above -17 and negative).
__m128i negatedUtf16Units(__m128i v)
{
    const __m128i lead = _mm_cmpgt_epi8(v, _mm_set1_epi8(char(0xBF)));
    const __m128i four = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(char(0xEF))), _mm_cmplt_epi8(v, _mm_setzero_si128()));
    return _mm_add_epi8(lead, four);
}
#endif

qsizetype utf16UnitsIn(const char *from, const char *to)
{
#if defined(__SSE2__)
    return countBytes<2>(from, to, negatedUtf16Units, utf16UnitsOf);
#else
    return countBytes<2>(from, to, nullptr, utf16UnitsOf);
#endif
}

// LFs and UTF-16 characters of [from, to) in one pass.
struct BreaksAndUnits
{
    qsizetype breaks = 0;
    qsizetype units = 0;
};

BreaksAndUnits countBreaksAndUnits(const char *from, const char *to)
{
    BreaksAndUnits n;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    while (to - from >= 16) {
        // A byte adds at most 2 units a block: 127 blocks fit the byte-wide sums.
        __m128i breaks = _mm_setzero_si128();
        __m128i units = _mm_setzero_si128();
        for (int blocks = 0; blocks < 127 && to - from >= 16; ++blocks, from += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
            breaks = _mm_sub_epi8(breaks, _mm_cmpeq_epi8(v, lf));
            units = _mm_sub_epi8(units, negatedUtf16Units(v));
        }
        const __m128i breakSums = _mm_sad_epu8(breaks, _mm_setzero_si128());
        const __m128i unitSums = _mm_sad_epu8(units, _mm_setzero_si128());
        n.breaks += _mm_cvtsi128_si32(breakSums) + _mm_extract_epi16(breakSums, 4);
        n.units += _mm_cvtsi128_si32(unitSums) + _mm_extract_epi16(unitSums, 4);
    }
#endif
    for (; from < to; ++from) {
        n.breaks += *from == '\n';
        n.units += utf16UnitsOf(uchar(*from));
    }
    return n;
}

// Whether a CR stands anywhere but right before an LF.
bool hasLoneCr(QByteArrayView text)
{
    const char *d = text.data();
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; size - i > 16; i += 16) {
        const auto crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i)), cr)));
        const auto lfsAfter = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + i + 1)), lf)));
        if (crs & ~lfsAfter)
            return true;
    }
#endif
    for (; i < size; ++i) {
        if (d[i] == '\r' && (i + 1 == size || d[i + 1] != '\n'))
            return true;
    }
    return false;
}

// Whether sixteen bytes are all ASCII.
bool asciiBlock(const char *at)
{
#if defined(__SSE2__)
    return _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(at))) == 0;
#else
    quint64 words[2];
    std::memcpy(words, at, sizeof words);
    return !((words[0] | words[1]) & 0x8080808080808080ULL);
#endif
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
    return codePointsIn(utf8.data(), utf8.data() + utf8.size());
}

} // namespace

qsizetype utf16Length(QByteArrayView utf8)
{
    return utf16UnitsIn(utf8.data(), utf8.data() + utf8.size());
}

HitPlaces::HitPlaces(QByteArrayView subject, const TextFile::SiteEncoding &encoding, bool transcoded)
    : m_subject(subject), m_encoding(encoding), m_transcoded(transcoded),
      m_hasCr(std::memchr(subject.data(), '\r', size_t(subject.size())) != nullptr),
      m_loneCr(m_hasCr && hasLoneCr(subject))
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
    if (!m_loneCr) {
        // Each line ends in an LF (or CR LF), so lines between hits are counted, not visited
        // one by one, and the same pass counts the columns. A hit starting at the LF of a
        // CR LF is on the line before.
        const BreaksAndUnits between = countBreaksAndUnits(d + m_pos, d + start);
        if (between.breaks) {
            m_line += between.breaks - 1;
            newLine(static_cast<const char *>(::memrchr(d + m_pos, '\n', size_t(start - m_pos))) - d + 1);
            m_column = 1 + utf16Length(m_subject.sliced(m_lineStart, start - m_lineStart));
        } else {
            m_column += between.units;
        }
        m_pos = start;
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
        m_pos = i;
        if (m_columnPos < m_lineStart) {
            m_columnPos = m_lineStart;
            m_column = 1;
        }
        m_column += utf16Length(m_subject.sliced(m_columnPos, start - m_columnPos));
    }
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

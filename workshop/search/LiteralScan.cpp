// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/LiteralScan.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Only ASCII letters change. Bytes of 0x80 and above pass through, so UTF-8 sequences are never
// altered.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 32) : c;
}

// A rough rank of how often a byte turns up in web pages and scripts: lower is rarer.
int commonness(unsigned char c, bool caseBlind)
{
    if (c == ' ' || c == 'e' || c == 't' || c == '<' || c == '>' || c == '"' || c == '=')
        return 100;
    if (c == 'a' || c == 'o' || c == 'i' || c == 'n' || c == 's' || c == 'r' || c == '/')
        return 90;
    if (c == 'l' || c == 'd' || c == 'c' || c == 'h' || c == 'p' || c == '\n' || c == '\r' || c == '\t')
        return 80;
    if (c >= 'a' && c <= 'z')
        return 60;
    if (c == 0xD0 || c == 0xD1)   // lead bytes of Cyrillic letters in UTF-8
        return 85;
    if (c >= 0x80)
        return 30;
    if (c >= 'A' && c <= 'Z')
        return caseBlind ? 60 : 35;
    if (c >= '0' && c <= '9')
        return 45;
    if (c == '.' || c == ',' || c == '-' || c == '_' || c == ':' || c == ';' || c == '(' || c == ')')
        return 55;
    return 25;
}

} // namespace

// m_first takes the lowest rank, and on a tie the earliest place, because the comparison is
// strict.
LiteralScan::LiteralScan(QByteArrayView needle, bool asciiCaseBlind)
    : m_needle(needle.toByteArray()), m_caseBlind(asciiCaseBlind)
{
    if (m_caseBlind) {
        for (char &c : m_needle)
            c = asciiLower(c);
    }
    // The rarest byte anchors the scan; the second rarest, at another place, confirms it.
    const auto rank = [this](qsizetype i) { return commonness(uchar(m_needle[i]), m_caseBlind); };
    for (qsizetype i = 1; i < m_needle.size(); ++i) {
        if (rank(i) < rank(m_first))
            m_first = i;
    }
    // The search for m_second starts at a place other than m_first. Only a one-byte needle leaves
    // both at 0.
    m_second = m_first == 0 && m_needle.size() > 1 ? 1 : 0;
    for (qsizetype i = 0; i < m_needle.size(); ++i) {
        // For the needle "<q>", 'q' ranks 60, so m_first=1. m_second starts at 0 and stays there,
        // because '>' at 2 ranks 100, which is not lower than '<' at 100.
        if (i != m_first && (rank(i) < rank(m_second) || m_second == m_first))
            m_second = i;
    }
}

bool LiteralScan::matchesAt(const char *at) const
{
    const qsizetype n = m_needle.size();
    // The caller makes sure n bytes are readable at `at`.
    if (!m_caseBlind)
        return std::memcmp(at, m_needle.constData(), size_t(n)) == 0;
    // The needle is already lower case, so only the haystack byte is lowered.
    for (qsizetype i = 0; i < n; ++i) {
        if (asciiLower(at[i]) != m_needle[i])
            return false;
    }
    return true;
}

// Thirty-two places at a time where the processor has AVX2 (most do): `at` is left where
// the scan stopped; -1 when nothing was found before it. `Folded`: an anchor byte is a
// letter of either case; setting its 0x20 bit makes both cases the lower one, and no other
// byte becomes that letter.
#if defined(__x86_64__)
template<bool Folded>
__attribute__((target("avx2")))
qsizetype LiteralScan::findWideAs(const char *data, qsizetype &at, qsizetype last) const
{
    const char a = m_needle[m_first];
    const char b = m_needle[m_second];
    // The fold value is 0x20 only for a letter. 'A' (0x41) | 0x20 gives 'a' (0x61). A byte that is
    // not a letter gets 0 and is compared unchanged.
    const auto foldOf = [this](char c) { return char(m_caseBlind && asciiUpper(c) != c ? 0x20 : 0); };
    const __m256i va = _mm256_set1_epi8(a), foldA = _mm256_set1_epi8(foldOf(a));
    const __m256i vb = _mm256_set1_epi8(b), foldB = _mm256_set1_epi8(foldOf(b));
    // Every start tried is at most last = size - n. Since m_first and m_second are below n, each
    // 32-byte load ends inside the haystack.
    for (; at + 31 <= last; at += 32) {
        __m256i blockA = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + at + m_first));
        __m256i blockB = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + at + m_second));
        if constexpr (Folded) {
            blockA = _mm256_or_si256(blockA, foldA);
            blockB = _mm256_or_si256(blockB, foldB);
        }
        const __m256i hits = _mm256_and_si256(_mm256_cmpeq_epi8(blockA, va), _mm256_cmpeq_epi8(blockB, vb));
        // Bit k is set when both anchor bytes fit a match starting at at+k. Bits are tried from
        // the lowest, so the earliest match is the one returned.
        auto mask = unsigned(_mm256_movemask_epi8(hits));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            if (matchesAt(data + at + bit))
                return at + bit;
            // This clears the lowest set bit, moving on to the next candidate.
            mask &= mask - 1;
        }
    }
    // `at` now marks the first start the loop did not cover, and the narrower scans in find()
    // resume from there.
    return -1;
}

// The same sixty-four places at a time where the processor has AVX-512.
template<bool Folded>
__attribute__((target("avx512bw")))
qsizetype LiteralScan::findWidestAs(const char *data, qsizetype &at, qsizetype last) const
{
    const char a = m_needle[m_first];
    const char b = m_needle[m_second];
    const auto foldOf = [this](char c) { return char(m_caseBlind && asciiUpper(c) != c ? 0x20 : 0); };
    const __m512i va = _mm512_set1_epi8(a), foldA = _mm512_set1_epi8(foldOf(a));
    const __m512i vb = _mm512_set1_epi8(b), foldB = _mm512_set1_epi8(foldOf(b));
    for (; at + 63 <= last; at += 64) {
        __m512i blockA = _mm512_loadu_si512(data + at + m_first);
        __m512i blockB = _mm512_loadu_si512(data + at + m_second);
        if constexpr (Folded) {
            blockA = _mm512_or_si512(blockA, foldA);
            blockB = _mm512_or_si512(blockB, foldB);
        }
        for (auto mask = _mm512_cmpeq_epi8_mask(blockA, va) & _mm512_cmpeq_epi8_mask(blockB, vb); mask; mask &= mask - 1) {
            const int bit = __builtin_ctzll(mask);
            if (matchesAt(data + at + bit))
                return at + bit;
        }
    }
    return -1;
}

qsizetype LiteralScan::findWide(const char *data, qsizetype &at, qsizetype last) const
{
    // The processor is queried once, on the first call.
    static const bool widest = __builtin_cpu_supports("avx512bw");
    static const bool wide = __builtin_cpu_supports("avx2");
    // Folding is needed only when an anchor byte is a letter and the scan is case blind.
    const bool folded = m_caseBlind && (asciiUpper(m_needle[m_first]) != m_needle[m_first]
                                        || asciiUpper(m_needle[m_second]) != m_needle[m_second]);
    if (widest) {
        // When the 64-wide scan finds nothing, it has already moved `at` on, so the 32-wide scan
        // covers only the fewer than 64 places left.
        if (const qsizetype found = folded ? findWidestAs<true>(data, at, last) : findWidestAs<false>(data, at, last);
            found >= 0)
            return found;
    }
    if (!wide)
        return -1;
    return folded ? findWideAs<true>(data, at, last) : findWideAs<false>(data, at, last);
}
#else
qsizetype LiteralScan::findWide(const char *, qsizetype &, qsizetype) const
{
    return -1;
}
#endif

qsizetype LiteralScan::find(QByteArrayView haystack, qsizetype from) const
{
    const qsizetype n = m_needle.size();
    const char *data = haystack.data();
    const qsizetype size = haystack.size();
    // An empty needle, a negative `from` or fewer than n bytes after `from` give -1.
    if (n == 0 || from < 0 || size - from < n)
        return -1;
    // A single byte compared by case is left to memchr.
    if (!m_caseBlind && n == 1) {
        const void *hit = std::memchr(data + from, m_needle[0], size_t(size - from));
        return hit ? static_cast<const char *>(hit) - data : -1;
    }
    const char a = m_needle[m_first];
    const char b = m_needle[m_second];
    // The 16-wide and byte-by-byte scans test both cases instead of folding. For a byte that is
    // not a letter, a2 equals a.
    const char a2 = m_caseBlind ? asciiUpper(a) : a;
    const char b2 = m_caseBlind ? asciiUpper(b) : b;
    qsizetype at = from;
    const qsizetype last = size - n;   // the last place a match may start
    if (const qsizetype found = findWide(data, at, last); found >= 0)
        return found;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a), va2 = _mm_set1_epi8(a2);
    const __m128i vb = _mm_set1_epi8(b), vb2 = _mm_set1_epi8(b2);
    for (; at + 15 <= last; at += 16) {
        const __m128i blockA = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at + m_first));
        const __m128i blockB = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at + m_second));
        const __m128i hitA = _mm_or_si128(_mm_cmpeq_epi8(blockA, va), _mm_cmpeq_epi8(blockA, va2));
        const __m128i hitB = _mm_or_si128(_mm_cmpeq_epi8(blockB, vb), _mm_cmpeq_epi8(blockB, vb2));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(hitA, hitB)));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            if (matchesAt(data + at + bit))
                return at + bit;
            mask &= mask - 1;
        }
    }
#endif
    // The fewer than 16 starts left, or all of them without SSE2, are tried one at a time.
    for (; at <= last; ++at) {
        const char ca = data[at + m_first];
        const char cb = data[at + m_second];
        if ((ca == a || ca == a2) && (cb == b || cb == b2) && matchesAt(data + at))
            return at;
    }
    return -1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/CaseTables.h"

#include "platform/Charsets.h"

#include <QChar>

#include <memory>

namespace CaseTables {

namespace {

// There is one entry per UTF-16 code unit, so any char16_t indexes a table directly without a
// bounds check.
constexpr int TableSize = 0x10000;

// This is true for ASCII and for any unit that Charsets::cp1251Byte maps to a non-negative byte.
// Only those units count as Windows-1251 characters.
bool isCp1251(char16_t ch) { return ch < 0x80 || Charsets::cp1251Byte(ch) >= 0; }

// Windows-1251 swaps only the Latin and the Russian letters А..я; Ё, ё, the Ukrainian and
// the other Cyrillic letters keep their case.
bool swapsInCp1251(char16_t ch)
{
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= 0x0410 && ch <= 0x044F);
}

// Lower case is tested first. A character that is neither lower nor upper, such as a digit or
// punctuation mark, comes back unchanged.
char32_t unicodeSwap(char32_t ch)
{
    if (QChar::isLower(ch))
        return QChar::toUpper(ch);
    if (QChar::isUpper(ch))
        return QChar::toLower(ch);
    return ch;
}

char32_t unicodeMap(char32_t ch, Mapping mapping)
{
    switch (mapping) {
    case Mapping::Upper: return QChar::toUpper(ch);
    case Mapping::Lower: return QChar::toLower(ch);
    case Mapping::Swap: return unicodeSwap(ch);
    }
    // This is reached only for a value outside the enum, and the character is returned as is.
    return ch;
}

// Decides one table entry. A lone surrogate, or a unit whose mapping would leave the BMP, keeps
// itself because one unit cannot hold the result. For a Windows-1251 character, Swap only changes
// units in the ranges swapsInCp1251 accepts, so Swap on U+0401 returns U+0401. A result that
// Windows-1251 cannot hold is also refused.
char16_t mapUnit(char16_t ch, Mapping mapping)
{
    if (QChar::isSurrogate(ch))
        return ch;
    const char32_t mapped = unicodeMap(ch, mapping);
    if (mapped > 0xFFFF)
        return ch;
    if (isCp1251(ch)) {
        if (mapping == Mapping::Swap && !swapsInCp1251(ch))
            return ch;
        // A Windows-1251 letter whose counterpart lies outside the code page (µ) stays.
        if (!isCp1251(char16_t(mapped)))
            return ch;
    }
    return char16_t(mapped);
}

// table() builds this once per mapping: 65536 entries of two bytes each, so 128 KiB per table.
std::unique_ptr<char16_t[]> buildTable(Mapping mapping)
{
    auto table = std::make_unique<char16_t[]>(TableSize);
    for (int ch = 0; ch < TableSize; ++ch)
        table[ch] = mapUnit(char16_t(ch), mapping);
    return table;
}

// Converts the pair at p[0], p[1] when it is a valid surrogate pair; returns the units used.
int convertPair(char16_t *p, const char16_t *end, Mapping mapping)
{
    // A high surrogate in the last unit, or one not followed by a low surrogate, is left alone and
    // consumes one unit. The scan therefore never pairs across the end of the text.
    if (!QChar::isHighSurrogate(p[0]) || p + 1 >= end || !QChar::isLowSurrogate(p[1]))
        return 1;
    const char32_t mapped = unicodeMap(QChar::surrogateToUcs4(p[0], p[1]), mapping);
    // If the mapped code point no longer needs surrogates, the pair is kept as it was, because
    // writing a single unit would change the length.
    if (QChar::requiresSurrogates(mapped)) {
        p[0] = QChar::highSurrogate(mapped);
        p[1] = QChar::lowSurrogate(mapped);
    }
    return 2;
}

} // namespace

const char16_t *table(Mapping mapping)
{
    // All three tables are function-local statics, so the first call for any mapping builds all of
    // them. C++ guarantees this initialisation runs once, even with concurrent callers.
    static const auto upper = buildTable(Mapping::Upper);
    static const auto lower = buildTable(Mapping::Lower);
    static const auto swap = buildTable(Mapping::Swap);
    switch (mapping) {
    case Mapping::Upper: return upper.get();
    case Mapping::Lower: return lower.get();
    case Mapping::Swap: return swap.get();
    }
    return upper.get();
}

QString applyCase(const QString &text, Mapping mapping)
{
    const char16_t *map = table(mapping);
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.utf16());
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    char16_t *const end = out + text.size();
    // The first pass maps every unit through the table, and surrogates map to themselves. It also
    // records whether any surrogate was seen, so the pair pass runs only when needed.
    bool surrogates = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out[i] = map[in[i]];
        surrogates |= QChar::isSurrogate(in[i]);
    }
    if (surrogates) {
        // Pairs are converted in the output buffer: the first pass left them untouched, so they
        // still hold the original code points.
        for (char16_t *p = out; p < end;)
            p += convertPair(p, end, mapping);
    }
    return result;
}

void convertAt(QString &text, qsizetype index, Mapping mapping)
{
    // index must lie inside the text. When it points at a low surrogate, convertPair finds no high
    // surrogate there and leaves the unit unchanged.
    char16_t *p = reinterpret_cast<char16_t *>(text.data()) + index;
    char16_t *const end = reinterpret_cast<char16_t *>(text.data()) + text.size();
    if (QChar::isSurrogate(*p))
        convertPair(p, end, mapping);
    else
        *p = table(mapping)[*p];
}

} // namespace CaseTables

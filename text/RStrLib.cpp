// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/RStrLib.h"

#include "platform/Charsets.h"

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A byte conversion: the byte each of the 256 bytes becomes.
using ByteMap = std::array<unsigned char, 256>;

// Every conversion starts from this map, where each byte maps to itself, so a builder only lists
// the bytes it changes.
constexpr ByteMap identityMap()
{
    ByteMap map{};
    for (int b = 0; b < 256; ++b)
        map[b] = static_cast<unsigned char>(b);
    return map;
}

// The reverse direction of a conversion: every changed byte mapped back.
constexpr ByteMap reversed(const ByteMap &map)
{
    ByteMap back = identityMap();
    for (int b = 0; b < 256; ++b) {
        // Only changed bytes are reversed. If two bytes share a target, the larger source byte
        // wins because it is written last. For example, winToDos sends 0xC0 to 0x80, so the
        // reversed map sends 0x80 back to 0xC0.
        if (map[b] != b)
            back[map[b]] = static_cast<unsigned char>(b);
    }
    return back;
}

// The small letters in the order of KOI8 0xC0..0xDF (RFC 1489); the capitals follow at
// 0xE0..0xFF in the same order. KOI8-U (RFC 2319) places these letters alike.
constexpr char16_t Koi8SmallLetters[] = u"юабцдефгхийклмнопярстужвьызшэщчъ";

constexpr ByteMap winToKoi8Letters()
{
    ByteMap map = identityMap();
    for (int i = 0; i < 32; ++i) {
        // For position i, the small letter's Windows-1251 byte is 0xE0 plus its offset from а, and
        // its capital sits 0x20 lower. They go to 0xC0+i and 0xE0+i. Trace for i=0: ю is 30 after
        // а, so 0xFE goes to 0xC0 and 0xDE goes to 0xE0.
        const int small = 0xE0 + (Koi8SmallLetters[i] - u'а');
        map[small] = static_cast<unsigned char>(0xC0 + i);
        map[small - 0x20] = static_cast<unsigned char>(0xE0 + i);
    }
    return map;
}

constexpr ByteMap winToKoi8R()
{
    // Both KOI8 tables start from the same letter map, so they differ only in the bytes each
    // builder sets afterwards.
    ByteMap map = winToKoi8Letters();
    map[0xA8] = 0xB3;   // Ё
    map[0xB8] = 0xA3;   // ё
    return map;
}

constexpr ByteMap winToKoi8U()
{
    ByteMap map = winToKoi8Letters();
    map[0xB3] = 0xA6;   // і; Ё, ё and the other Ukrainian letters stay
    return map;
}

constexpr ByteMap winToDos()
{
    ByteMap map = identityMap();
    // Bytes 0xC0..0xEF move down by 0x40 to 0x80..0xAF. Bytes 0xF0..0xFF move down by 0x10 to
    // 0xE0..0xEF, so 0xF5 becomes 0xE5.
    for (int b = 0xC0; b <= 0xEF; ++b)
        map[b] = static_cast<unsigned char>(b - 0x40);
    for (int b = 0xF0; b <= 0xFF; ++b)
        map[b] = static_cast<unsigned char>(b - 0x10);
    map[0xA8] = 0xF0;
    map[0xB8] = 0xF1;
    return map;
}

// Besides the letters, the degree sign, № and the no-break space come over from 866 (but
// do not go back to it).
constexpr ByteMap dosToWin()
{
    ByteMap map = reversed(winToDos());
    // These bytes are set after reversing so they apply in this direction only. winToDos leaves
    // 0xB0, 0xB9 and 0xA0 unchanged and never produces 0xF8, 0xFC or 0xFF.
    map[0xF8] = 0xB0;
    map[0xFC] = 0xB9;
    map[0xFF] = 0xA0;
    return map;
}

constexpr ByteMap winToIso()
{
    ByteMap map = identityMap();
    // Every byte from 0xC0 up moves down by 0x10, so 0xC0 becomes 0xB0 and 0xFF becomes 0xEF.
    // Bytes below 0xC0 stay, except the two set next.
    for (int b = 0xC0; b <= 0xFF; ++b)
        map[b] = static_cast<unsigned char>(b - 0x10);
    map[0xA8] = 0xA1;
    map[0xB8] = 0xF1;
    return map;
}

// Mac Cyrillic keeps а..ю where Windows-1251 has them; only the capitals, Ё, ё and я move.
constexpr ByteMap winToMac()
{
    ByteMap map = identityMap();
    // Only 0xC0..0xDF move, down by 0x40 to 0x80..0x9F. Bytes 0xE0..0xFE keep their values, and
    // 0xFF is set explicitly below.
    for (int b = 0xC0; b <= 0xDF; ++b)
        map[b] = static_cast<unsigned char>(b - 0x40);
    map[0xA8] = 0xDD;
    map[0xB8] = 0xDE;
    map[0xFF] = 0xDF;
    return map;
}

// In means toward Windows-1251 and Out means away from it. The pairs alternate per code page,
// matching the order of ByteMaps. ConversionCount sizes both ByteMaps and the character tables.
enum Conversion { Koi8RIn, Koi8ROut, Koi8UIn, Koi8UOut, MacIn, MacOut, IsoIn, IsoOut, DosIn, DosOut,
                  ConversionCount };

// All ten maps are computed at compile time. The only In map that is not a plain reverse is DosIn,
// which uses dosToWin.
constexpr std::array<ByteMap, ConversionCount> ByteMaps = {
    reversed(winToKoi8R()), winToKoi8R(), reversed(winToKoi8U()), winToKoi8U(),
    reversed(winToMac()),   winToMac(),   reversed(winToIso()),   winToIso(),
    dosToWin(),             winToDos(),
};

QByteArray convertBytes(const QByteArray &bytes, Conversion conversion)
{
    const ByteMap &map = ByteMaps[conversion];
    const qsizetype n = bytes.size();
    // The conversion is byte for byte, so the output has the same length as the input and an empty
    // array yields an empty array.
    QByteArray result(n, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.constData());
    auto *out = reinterpret_cast<unsigned char *>(result.data());
    for (qsizetype i = 0; i < n; ++i)
        out[i] = map[in[i]];
    return result;
}

// The character tables of the text forms: each UTF-16 unit to its replacement, built once
// from the byte maps through the Windows-1251 table.
class CharTables
{
public:
    CharTables()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        // Each byte 0..255 is decoded once as Windows-1251, giving the character that byte stands
        // for. The assert requires exactly one character per byte.
        const QString chars = Charsets::decodeCp1251(all);
        Q_ASSERT(chars.size() == 256);
        for (int c = 0; c < ConversionCount; ++c) {
            // Each table holds 65536 units, so the ten tables take 1.25 MiB, all built on the
            // first text conversion.
            m_tables[c] = std::make_unique<char16_t[]>(0x10000);
            char16_t *table = m_tables[c].get();
            for (int u = 0; u < 0x10000; ++u)
                table[u] = char16_t(u);
            // Only bytes from 0x80 up are entered, so ASCII and every character outside
            // Windows-1251 pass through unchanged. The character of byte b maps to the character
            // of the byte that the byte map gives for b.
            for (int b = 0x80; b < 256; ++b)
                table[chars.at(b).unicode()] = chars.at(ByteMaps[c][b]).unicode();
        }
    }
    const char16_t *table(Conversion conversion) const { return m_tables[conversion].get(); }

private:
    std::array<std::unique_ptr<char16_t[]>, ConversionCount> m_tables;
};

QString convertText(const QString &text, Conversion conversion)
{
    // This is a function-local static, so it is built once on the first call. C++ guarantees the
    // initialisation runs once, even with concurrent callers.
    static const CharTables tables;
    const char16_t *table = tables.table(conversion);
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.utf16());
    auto *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = table[in[i]];
    return result;
}

// -1 when the number asks for no conversion.
int conversionFor(int codePage)
{
    // The sign picks the direction and the magnitude picks the code page. 866 converts from 866 to
    // Windows-1251 and -866 the reverse. 0, 1251 and any unlisted number give -1.
    const bool toWin = codePage > 0;
    switch (toWin ? codePage : -codePage) {
    case 8: return toWin ? Koi8RIn : Koi8ROut;
    case 88: return toWin ? Koi8UIn : Koi8UOut;
    case 111: return toWin ? MacIn : MacOut;
    case 595: return toWin ? IsoIn : IsoOut;
    case 866: return toWin ? DosIn : DosOut;
    default: return -1;
    }
}

} // namespace

QByteArray Koi8RToWin(const QByteArray &bytes) { return convertBytes(bytes, Koi8RIn); }
QByteArray WinToKoi8R(const QByteArray &bytes) { return convertBytes(bytes, Koi8ROut); }
QByteArray Koi8UToWin(const QByteArray &bytes) { return convertBytes(bytes, Koi8UIn); }
QByteArray WinToKoi8U(const QByteArray &bytes) { return convertBytes(bytes, Koi8UOut); }
QByteArray MacToWin(const QByteArray &bytes) { return convertBytes(bytes, MacIn); }
QByteArray WinToMac(const QByteArray &bytes) { return convertBytes(bytes, MacOut); }
QByteArray IsoToWin(const QByteArray &bytes) { return convertBytes(bytes, IsoIn); }
QByteArray WinToIso(const QByteArray &bytes) { return convertBytes(bytes, IsoOut); }
QByteArray DosToWin(const QByteArray &bytes) { return convertBytes(bytes, DosIn); }
QByteArray WinToDos(const QByteArray &bytes) { return convertBytes(bytes, DosOut); }

QByteArray ConvertCodePage(const QByteArray &bytes, int codePage)
{
    const int conversion = conversionFor(codePage);
    // An unknown code page returns the input unchanged rather than failing.
    return conversion < 0 ? bytes : convertBytes(bytes, Conversion(conversion));
}

QString ConvertCodePage(const QString &text, int codePage)
{
    const int conversion = conversionFor(codePage);
    return conversion < 0 ? text : convertText(text, Conversion(conversion));
}

namespace {

// The characters of the Latin layout and the Russian letters on the same keys.
constexpr char16_t LatinKeys[] = u"`qwertyuiop[]asdfghjkl;zxcvbnm,.QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>";
// Position i of RussianKeys is the letter on the key that types position i of LatinKeys. Both hold
// 64 characters plus the terminating null, which the static_assert checks.
constexpr char16_t RussianKeys[] = u"эйцукенгшщзхъфывапролджячсмитьбюЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ";
static_assert(std::size(LatinKeys) == 65 && std::size(RussianKeys) == 65);

struct Layouts
{
    std::array<char16_t, 128> toRussian{};   // by ASCII code, 0 for no key
    std::array<char16_t, 64> toLatin{};      // by letter, А (U+0410) .. я (U+044F)
    constexpr Layouts()
    {
        // Filled at compile time. Every letter А..я appears exactly once in RussianKeys, so
        // toLatin has no gaps. For example, 'q' at position 1 becomes й, and й maps back to 'q'.
        for (int i = 0; i < 64; ++i) {
            toRussian[LatinKeys[i]] = RussianKeys[i];
            toLatin[RussianKeys[i] - u'А'] = LatinKeys[i];
        }
    }
};

constexpr Layouts KeyLayouts;

template <typename Map>
QString retype(const QString &text, Map map)
{
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.utf16());
    auto *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = map(in[i]);
    return result;
}

} // namespace

QString QwertyToCyrillic(const QString &text)
{
    return retype(text, [](char16_t ch) {
        // A zero entry marks ASCII with no key, such as a digit. Those units, and all units from
        // 128 up, pass through unchanged.
        const char16_t mapped = ch < 128 ? KeyLayouts.toRussian[ch] : 0;
        return mapped ? mapped : ch;
    });
}

QString CyrillicToQwerty(const QString &text)
{
    return retype(text, [](char16_t ch) {
        // Only U+0410..U+044F are mapped, so ё and the other Cyrillic letters outside that range
        // are kept.
        return (ch >= u'А' && ch <= u'я') ? KeyLayouts.toLatin[ch - u'А'] : ch;
    });
}

int CharsetToCodePage(const QString &charsetName)
{
    struct Named
    {
        QStringView name;
        int codePage;
    };
    static constexpr Named Names[] = {
        {u"iso-8859-1", 591},    {u"iso-8859-2", 592},    {u"iso-8859-3", 593},
        {u"iso-8859-4", 594},    {u"iso-8859-5", 595},    {u"iso-8859-6", 596},
        {u"iso-8859-7", 597},    {u"windows-1250", 1250}, {u"windows-1251", 1251},
        {u"windows-1252", 1252}, {u"windows-1257", 1257}, {u"koi8-r", 8},
        {u"koi8-u", 88},
    };
    // Only ASCII letters are folded: "İSO-8859-1" is not "iso-8859-1".
    QString lower = charsetName;
    for (QChar &ch : lower) {
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + 32);
    }
    // The default is 1251, so an empty or unknown name gives 1251.
    int codePage = 1251;
    // The loop does not stop at a match, but the names are distinct, so at most one entry can
    // match.
    for (const Named &n : Names) {
        if (lower == n.name)
            codePage = n.codePage;
    }
    // This check runs after the table, so it overrides it. "alt866" gives 866, while "ibm866" has
    // neither dos nor alt and stays 1251.
    if ((lower.contains(u"dos"_s) || lower.contains(u"alt"_s)) && lower.contains(u"866"_s))
        codePage = 866;
    return codePage;
}

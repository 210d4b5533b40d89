// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Charsets.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#endif

using namespace Qt::StringLiterals;

namespace Charsets {

namespace {

// Microsoft's table for 0x80..0xFF. 0x98 has no character in Windows-1251; it maps to
// U+0098 both ways so that every byte survives a decode and encode.
constexpr char16_t HighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Reverse table for the characters above 0x7F: index by UTF-16 unit, 0 meaning "none".
struct ReverseTable
{
    std::array<unsigned char, 0x10000> bytes{};
    ReverseTable()
    {
        for (int i = 0; i < 128; ++i)
            bytes[HighHalf[i]] = static_cast<unsigned char>(0x80 + i);
    }
};

const ReverseTable &reverseTable()
{
    static const ReverseTable table;
    return table;
}

QByteArray normalisedName(const QByteArray &charset)
{
    return charset.trimmed().toLower();
}

bool isCp1251Name(const QByteArray &name)
{
    return name == "windows-1251" || name == "cp1251" || name == "win-1251"
           || name == "x-cp1251" || name == "cp-1251" || name == "windows1251" || name == "1251";
}

bool isUtf8Name(const QByteArray &name)
{
    return name == "utf-8" || name == "utf8";
}

// The Unicode forms Qt converts itself (with their byte-order handling).
std::optional<QStringConverter::Encoding> qtEncoding(const QByteArray &name)
{
    if (name == "utf-16" || name == "utf16")
        return QStringConverter::Utf16;
    if (name == "utf-16le")
        return QStringConverter::Utf16LE;
    if (name == "utf-16be")
        return QStringConverter::Utf16BE;
    if (name == "utf-32" || name == "utf32")
        return QStringConverter::Utf32;
    if (name == "utf-32le")
        return QStringConverter::Utf32LE;
    if (name == "utf-32be")
        return QStringConverter::Utf32BE;
    return std::nullopt;
}

// Names of the web that the C library spells differently.
QByteArray iconvName(const QByteArray &name)
{
    if (name == "x-mac-cyrillic" || name == "x-mac-ukrainian" || name == "maccyrillic")
        return "MAC-CYRILLIC";
    if (name == "ibm866" || name == "cp866" || name == "866")
        return "IBM866";
    return name.toUpper();
}

// A charset name comes from the pages themselves; only plain names reach iconv.
bool isPlainName(const QByteArray &name)
{
    if (name.isEmpty() || name.size() > 40)
        return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
                        || c == '.' || c == ':';
        if (!ok)
            return false;
    }
    return true;
}

class Iconv
{
public:
    Iconv(const QByteArray &to, const QByteArray &from)
        : m_handle(iconv_open(to.constData(), from.constData()))
    {
    }
    ~Iconv()
    {
        if (valid())
            iconv_close(m_handle);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    bool valid() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    // Converts `input`; an input sequence the target cannot take is replaced by
    // `replacement` and skipped: one byte of 8-bit input, one character of UTF-16LE input
    // (`utf16Input`). Returns false if anything was replaced.
    bool convert(const char *input, size_t size, QByteArray &out, const QByteArray &replacement,
                 bool utf16Input)
    {
        bool clean = true;
        out.resize(qsizetype(size * 2 + 16));
        char *in = const_cast<char *>(input);
        size_t inLeft = size;
        size_t written = 0;
        while (inLeft > 0) {
            char *outPtr = out.data() + written;
            size_t outLeft = size_t(out.size()) - written;
            const size_t rc = iconv(m_handle, &in, &inLeft, &outPtr, &outLeft);
            written = size_t(out.size()) - outLeft;
            if (rc != size_t(-1))
                break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ or EINVAL (truncated sequence at the end): replace and go on.
            clean = false;
            size_t skip = utf16Input ? 2 : 1;
            if (utf16Input && inLeft >= 4 && QChar::isHighSurrogate(char16_t(
                    static_cast<unsigned char>(in[0]) | (static_cast<unsigned char>(in[1]) << 8))))
                skip = 4;
            skip = std::min(skip, inLeft);
            in += skip;
            inLeft -= skip;
            out.resize(qMax(out.size(), qsizetype(written + size_t(replacement.size()) + 16)));
            memcpy(out.data() + written, replacement.constData(), size_t(replacement.size()));
            written += size_t(replacement.size());
        }
        out.resize(qsizetype(written));
        return clean;
    }

private:
    iconv_t m_handle;
};

bool iconvKnows(const QByteArray &name)
{
    if (!isPlainName(name))
        return false;
    Iconv probe("UTF-16LE", iconvName(name));
    return probe.valid();
}

} // namespace

QString decodeCp1251(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        const unsigned char b = in[i];
        out[i] = b < 0x80 ? char16_t(b) : HighHalf[b - 0x80];
    }
    return text;
}

int cp1251Byte(char16_t ch)
{
    if (ch < 0x80)
        return ch;
    const unsigned char b = reverseTable().bytes[ch];
    return b ? b : -1;
}

QByteArray encodeCp1251(const QString &text, bool *lossless)
{
    const auto &table = reverseTable().bytes;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    bool clean = true;
    qsizetype written = 0;
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t ch = in[i];
        if (ch < 0x80) {
            out[written++] = char(ch);
            continue;
        }
        const unsigned char b = table[ch];
        if (b) {
            out[written++] = char(b);
            continue;
        }
        clean = false;
        out[written++] = '?';
        // A character outside the BMP is one '?', not two.
        if (QChar::isHighSurrogate(ch) && i + 1 < n && QChar::isLowSurrogate(in[i + 1]))
            ++i;
    }
    bytes.truncate(written);
    if (lossless)
        *lossless = clean;
    return bytes;
}

namespace {

// The first byte at `p` or later that is not ASCII, or `end`.
const unsigned char *skipAscii(const unsigned char *p, const unsigned char *end)
{
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16) {
        const auto mask = unsigned(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p))));
        if (mask)
            return p + __builtin_ctz(mask);
    }
#else
    for (; end - p >= 8; p += 8) {
        quint64 word;
        memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
#endif
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

// Sixteen bytes at a time over text of ASCII and two-byte characters (Cyrillic, Greek,
// accented Latin): there every lead C2..DF must be followed by a continuation byte, and every
// continuation byte must follow such a lead. Starts and stops at a character's start;
// anything else (or an error) is left to the full check.
#if defined(__x86_64__)
// The same thirty-two bytes at a time, where the processor has AVX2 (most do).
__attribute__((target("avx2")))
const unsigned char *skipTwoByteTextWide(const unsigned char *p, const unsigned char *end)
{
    static const bool usable = __builtin_cpu_supports("avx2");
    if (!usable)
        return p;
    quint64 carry = 0;
    for (; end - p >= 32; p += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
        const quint64 high = unsigned(_mm256_movemask_epi8(v));
        const quint64 continuation = unsigned(_mm256_movemask_epi8(_mm256_cmpgt_epi8(_mm256_set1_epi8(char(0xC0)), v)));
        const quint64 lead = unsigned(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpgt_epi8(v, _mm256_set1_epi8(char(0xC1))),
                                                                            _mm256_cmpgt_epi8(_mm256_set1_epi8(char(0xE0)), v))));
        if ((continuation | lead) != high || continuation != (((lead << 1) | carry) & 0xFFFFFFFF))
            break;
        carry = lead >> 31;
    }
    return carry ? p - 1 : p;
}
#else
const unsigned char *skipTwoByteTextWide(const unsigned char *p, const unsigned char *)
{
    return p;
}
#endif

const unsigned char *skipTwoByteText(const unsigned char *p, const unsigned char *end)
{
    p = skipTwoByteTextWide(p, end);
#if defined(__SSE2__)
    unsigned carry = 0;   // the last block ended with a lead
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const auto high = unsigned(_mm_movemask_epi8(v));
        // Signed bytes: 80..BF are below C0; C2..DF are above C1 and below E0.
        const auto continuation = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(char(0xC0)))));
        const auto lead = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(char(0xC1))),
                                                                   _mm_cmplt_epi8(v, _mm_set1_epi8(char(0xE0))))));
        if ((continuation | lead) != high || continuation != (((lead << 1) | carry) & 0xFFFF))
            break;
        carry = lead >> 15;
    }
    if (carry)
        --p;
#endif
    return p;
}

} // namespace

bool isAscii(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    return skipAscii(p, p + bytes.size()) == p + bytes.size();
}

bool isValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            p = skipAscii(p, end);
            continue;
        }
        // Two-byte characters (Cyrillic, Greek, accented Latin) come first: they are most.
        if (c < 0xE0) {
            if (c < 0xC2 || end - p < 2 || (p[1] & 0xC0) != 0x80)
                return false;
            p = skipTwoByteText(p + 2, end);
            continue;
        }
        int extra;
        unsigned char min2 = 0x80, max2 = 0xBF;   // range of the second byte
        if (c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                min2 = 0xA0;   // overlong
            else if (c == 0xED)
                max2 = 0x9F;   // surrogates
        } else if (c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                min2 = 0x90;   // overlong
            else if (c == 0xF4)
                max2 = 0x8F;   // above U+10FFFF
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        if (p[1] < min2 || p[1] > max2)
            return false;
        for (int k = 2; k <= extra; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
        }
        p += extra + 1;
    }
    return true;
}

bool isKnown(const QByteArray &charset)
{
    const QByteArray name = normalisedName(charset);
    return isCp1251Name(name) || isUtf8Name(name) || qtEncoding(name) || iconvKnows(name);
}

QString decode(const QByteArray &bytes, const QByteArray &charset)
{
    const QByteArray name = normalisedName(charset);
    if (isUtf8Name(name))
        return QString::fromUtf8(bytes);
    if (const auto encoding = qtEncoding(name)) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(bytes);
    }
    if (!isCp1251Name(name) && isPlainName(name)) {
        Iconv converter("UTF-16LE", iconvName(name));
        if (converter.valid()) {
            QByteArray utf16;
            converter.convert(bytes.constData(), size_t(bytes.size()), utf16, "\xFD\xFF", false);
            return QString(reinterpret_cast<const QChar *>(utf16.constData()), utf16.size() / 2);
        }
    }
    return decodeCp1251(bytes);
}

QByteArray encode(const QString &text, const QByteArray &charset, bool *lossless)
{
    if (lossless)
        *lossless = true;
    const QByteArray name = normalisedName(charset);
    if (isCp1251Name(name))
        return encodeCp1251(text, lossless);
    if (const auto encoding = qtEncoding(name)) {
        // A bare "UTF-16"/"UTF-32" is written little-endian; the caller adds any BOM.
        QStringConverter::Encoding concrete = *encoding;
        if (concrete == QStringConverter::Utf16)
            concrete = QStringConverter::Utf16LE;
        else if (concrete == QStringConverter::Utf32)
            concrete = QStringConverter::Utf32LE;
        QStringEncoder encoder(concrete);
        return encoder.encode(text);
    }
    if (!isUtf8Name(name) && isPlainName(name)) {
        Iconv converter(iconvName(name), "UTF-16LE");
        if (converter.valid()) {
            QByteArray out;
            const bool clean = converter.convert(reinterpret_cast<const char *>(text.constData()),
                                                 size_t(text.size()) * 2, out, "?", true);
            if (lossless)
                *lossless = clean;
            return out;
        }
    }
    return text.toUtf8();
}

} // namespace Charsets

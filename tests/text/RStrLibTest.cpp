// SPDX-License-Identifier: GPL-3.0-or-later
// Code-page conversions (every byte of every conversion, checked against the C library's
// iconv tables), keyboard layouts and charset names.
#include "text/RStrLib.h"

#include "platform/Charsets.h"

#include "tests/text/PrintQString.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Builds the 256 bytes 0x00..0xFF in order, so byte b sits at index b and each test can compare
// output[b] with what byte b must become.
QByteArray allBytes()
{
    QByteArray bytes(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        bytes[b] = char(b);
    return bytes;
}

// The byte iconv gives for one byte, or -1 when the target has no such character.
int iconvByte(const char *to, const char *from, int byte)
{
    // Opens a new conversion for each byte, so nothing carries over between calls. A failed open
    // returns -2, which never equals a byte 0..255, so any comparison against it fails.
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return -2;
    char in = char(byte);
    char out[8];
    char *inPtr = &in;
    char *outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // An error, or output that is not exactly one byte (none at all, or several), counts as -1,
    // meaning the target has no single byte for that character.
    if (rc == size_t(-1) || outPtr - out != 1)
        return -1;
    return static_cast<unsigned char>(out[0]);
}

std::set<int> range(int first, int last)
{
    std::set<int> bytes;
    for (int b = first; b <= last; ++b)
        bytes.insert(b);
    return bytes;
}

std::set<int> operator+(std::set<int> a, const std::set<int> &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

// One row of the parameter table: a named conversion, the number that selects the same conversion
// through ConvertCodePage, and the iconv names used as the reference. In the table a negative
// number converts from Windows-1251 and its positive twin converts back, e.g. -8 for WinToKoi8R
// and 8 for Koi8RToWin.
struct Conversion
{
    const char *name;
    QByteArray (*apply)(const QByteArray &);
    int codePage;            // as given to ConvertCodePage
    std::set<int> changed;   // exactly the bytes this conversion changes
    const char *iconvFrom;
    const char *iconvTo;
};

// Lets GoogleTest name each parameter by its conversion in test names and failure messages.
void PrintTo(const Conversion &c, std::ostream *os) { *os << c.name; }

// The 64 bytes 0xC0..0xFF, which hold the Windows-1251 letters А..я; most rows add a few more
// bytes to these.
const std::set<int> WinLetters = range(0xC0, 0xFF);

class CodePages : public testing::TestWithParam<Conversion>
{
};

// Every one of the 256 bytes: the listed bytes become what iconv makes of them, all others
// stay as they are.
TEST_P(CodePages, ChangeExactlyTheListedBytesAsIconvDoes)
{
    const Conversion &c = GetParam();
    const QByteArray input = allBytes();
    const QByteArray output = c.apply(input);
    ASSERT_EQ(output.size(), 256);
    int changed = 0;
    for (int b = 0; b < 256; ++b) {
        const int got = static_cast<unsigned char>(output[b]);
        // Only listed bytes are checked against iconv; a listed byte that iconv cannot map gives
        // -1 and fails here.
        if (c.changed.count(b)) {
            EXPECT_EQ(got, iconvByte(c.iconvTo, c.iconvFrom, b)) << "byte " << std::hex << b;
            // Counts listed bytes that really moved, so the check after the loop catches a listed
            // byte the conversion leaves as it is.
            changed += got != b;
        } else {
            EXPECT_EQ(got, b) << "byte " << std::hex << b << " must stay";
        }
    }
    // With the loop this makes each set exact: no listed byte maps to itself and no unlisted byte
    // moves.
    EXPECT_EQ(changed, int(c.changed.size()));
}

TEST_P(CodePages, ConvertCodePageRunsTheSameConversion)
{
    const Conversion &c = GetParam();
    // For each number, ConvertCodePage must run the very function named in the row.
    EXPECT_EQ(ConvertCodePage(allBytes(), c.codePage), c.apply(allBytes()));
}

// The text form reads each Windows-1251 character as its byte.
TEST_P(CodePages, TextFormMatchesTheByteForm)
{
    const Conversion &c = GetParam();
    // Decoding as Windows-1251 gives one character per byte, so the text form and the byte form
    // line up character by character.
    const QString text = Charsets::decodeCp1251(allBytes());
    EXPECT_EQ(ConvertCodePage(text, c.codePage), Charsets::decodeCp1251(c.apply(allBytes())));
}

INSTANTIATE_TEST_SUITE_P(AllTen, CodePages, testing::Values(
    Conversion{"WinToKoi8R", WinToKoi8R, -8, WinLetters + std::set<int>{0xA8, 0xB8}, "CP1251", "KOI8-R"},
    Conversion{"Koi8RToWin", Koi8RToWin, 8, WinLetters + std::set<int>{0xB3, 0xA3}, "KOI8-R", "CP1251"},
    Conversion{"WinToKoi8U", WinToKoi8U, -88, WinLetters + std::set<int>{0xB3}, "CP1251", "KOI8-U"},
    Conversion{"Koi8UToWin", Koi8UToWin, 88, WinLetters + std::set<int>{0xA6}, "KOI8-U", "CP1251"},
    Conversion{"WinToDos", WinToDos, -866, WinLetters + std::set<int>{0xA8, 0xB8}, "CP1251", "CP866"},
    Conversion{"DosToWin", DosToWin, 866,
               range(0x80, 0xAF) + range(0xE0, 0xEF) + std::set<int>{0xF0, 0xF1, 0xF8, 0xFC, 0xFF},
               "CP866", "CP1251"},
    Conversion{"WinToIso", WinToIso, -595, WinLetters + std::set<int>{0xA8, 0xB8}, "CP1251", "ISO-8859-5"},
    Conversion{"IsoToWin", IsoToWin, 595, range(0xB0, 0xEF) + std::set<int>{0xA1, 0xF1}, "ISO-8859-5", "CP1251"},
    Conversion{"WinToMac", WinToMac, -111, range(0xC0, 0xDF) + std::set<int>{0xA8, 0xB8, 0xFF},
               "CP1251", "MAC-CYRILLIC"},
    Conversion{"MacToWin", MacToWin, 111, range(0x80, 0x9F) + std::set<int>{0xDD, 0xDE, 0xDF},
               "MAC-CYRILLIC", "CP1251"}));

// Counts changed bytes without iconv, as a check on the set sizes in the table: 866 to
// Windows-1251 is 48 bytes of 0x80..0xAF, 16 of 0xE0..0xEF and 5 more, 69 in all; Mac is 32 bytes
// of one range plus 3, 35.
TEST(CodePages, SizesOfTheByteSets)
{
    // 66 bytes each way for KOI8-R and ISO, 65 for KOI8-U, 69/66 for 866, 35 for Mac.
    const std::map<int, int> expected = {{8, 66}, {-8, 66}, {88, 65}, {-88, 65}, {866, 69},
                                         {-866, 66}, {595, 66}, {-595, 66}, {111, 35}, {-111, 35}};
    for (const auto &[codePage, count] : expected) {
        const QByteArray in = allBytes();
        const QByteArray out = ConvertCodePage(in, codePage);
        int changed = 0;
        for (int b = 0; b < 256; ++b)
            changed += in[b] != out[b];
        EXPECT_EQ(changed, count) << "code page " << codePage;
    }
}

// 0, 1251, -1251 and numbers with no conversion give the input back in both forms; the text adds
// characters outside Windows-1251 so the text form is checked on those too.
TEST(CodePages, NumbersWithoutConversionChangeNothing)
{
    const QByteArray bytes = allBytes();
    const QString text = Charsets::decodeCp1251(bytes) + u"Ωグ"_s;
    for (int codePage : {1251, -1251, 0, 1250, 1252, 1257, 591, 597, -597, 7, 12345}) {
        EXPECT_EQ(ConvertCodePage(bytes, codePage), bytes) << codePage;
        EXPECT_EQ(ConvertCodePage(text, codePage), text) << codePage;
    }
}

TEST(CodePages, Koi8RRoundTripKeepsEveryByteButTheTwoItCannotHold)
{
    // KOI8-R has no place for Windows-1251's і (0xB3) and Ј (0xA3): they come back as Ё, ё.
    const QByteArray bytes = allBytes();
    // Converts to KOI8-R (-8) and straight back (8).
    const QByteArray back = ConvertCodePage(ConvertCodePage(bytes, -8), 8);
    for (int b = 0; b < 256; ++b) {
        if (b == 0xA3 || b == 0xB3)
            EXPECT_NE(back[b], bytes[b]);
        else
            EXPECT_EQ(back[b], bytes[b]) << "byte " << std::hex << b;
    }
    // This sentence, ё and Ё included, holds neither 0xA3 nor 0xB3, so it must survive the round
    // trip unchanged.
    const QByteArray russian = Charsets::encodeCp1251(u"Съешь же ещё этих мягких французских булок, ЁЖ!"_s);
    EXPECT_EQ(ConvertCodePage(ConvertCodePage(russian, -8), 8), russian);
}

TEST(CodePages, KnownByteSequences)
{
    EXPECT_EQ(WinToKoi8R(Charsets::encodeCp1251(u"Ёлка"_s)), QByteArray("\xB3\xCC\xCB\xC1"));
    EXPECT_EQ(Koi8RToWin(QByteArray("\xB3\xCC\xCB\xC1")), Charsets::encodeCp1251(u"Ёлка"_s));
    EXPECT_EQ(WinToKoi8U(QByteArray("\xA8\xB3")), QByteArray("\xA8\xA6"));
    EXPECT_EQ(Koi8UToWin(QByteArray("\xA3")), QByteArray("\xA3"));
    EXPECT_EQ(DosToWin(QByteArray("\xFC")), QByteArray("\xB9"));
    // Bytes outside the conversion's set, such as 0xB9, 0xB0 and 0xA0 here, pass through
    // unchanged.
    EXPECT_EQ(WinToDos(QByteArray("\xB9\xB0\xA0")), QByteArray("\xB9\xB0\xA0"));
    EXPECT_EQ(WinToMac(Charsets::encodeCp1251(u"Эюя"_s)), QByteArray("\x9D\xFE\xDF"));
    EXPECT_EQ(MacToWin(QByteArray("\xFF")), QByteArray("\xFF"));
    EXPECT_EQ(WinToIso(QByteArray("ab\xC0\xFF")), QByteArray("ab\xB0\xEF"));
    // Empty input gives empty output.
    EXPECT_EQ(WinToKoi8R(QByteArray()), QByteArray());
}

TEST(CodePages, TextFormLeavesCharactersOutsideWindows1251)
{
    // Ё becomes the byte 0xB3, which reads back as і in Windows-1251.
    EXPECT_EQ(ConvertCodePage(u"Ёлка"_s, -8), u"іМЛБ"_s);
    // € is a Windows-1251 character, so the 866 conversion works on its byte and gives И.
    EXPECT_EQ(ConvertCodePage(u"€"_s, 866), u"И"_s);
    // Characters outside Windows-1251, one of them a surrogate pair, keep their place unchanged
    // while the € among them converts.
    EXPECT_EQ(ConvertCodePage(u"Ω€グ\U0001F600"_s, 866), u"ΩИグ\U0001F600"_s);
}

TEST(KeyboardLayouts, RetypeTheKeysOfTheOtherLayout)
{
    EXPECT_EQ(QwertyToCyrillic(u"ghbdtn"_s), u"привет"_s);
    // Case follows the key: a capital Latin letter gives a capital Cyrillic letter, while the
    // space and ! stay.
    EXPECT_EQ(QwertyToCyrillic(u"Ghbdtn vbh!"_s), u"Привет мир!"_s);
    EXPECT_EQ(QwertyToCyrillic(u"`{}:\"<>"_s), u"эХЪЖЭБЮ"_s);
    EXPECT_EQ(CyrillicToQwerty(u"э"_s), u"`"_s);
    EXPECT_EQ(CyrillicToQwerty(u"Руддщ, Цщкдв"_s), u"Hello, World"_s);
    // These are left alone in both directions: ' and the other listed symbols, ё and Ё, digits,
    // and letters of neither layout.
    for (const QString &kept : {u"'"_s, u"/?~ёЁ1@"_s, u"Ωé"_s}) {
        EXPECT_EQ(QwertyToCyrillic(kept), kept);
        EXPECT_EQ(CyrillicToQwerty(kept), kept);
    }
}

TEST(KeyboardLayouts, ExactInversesOverSixtyFourKeys)
{
    QString ascii;
    // All 95 printable ASCII characters, 0x20..0x7E.
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii += QChar(c);
    const QString russian = QwertyToCyrillic(ascii);
    int changed = 0;
    std::set<char16_t> letters;
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        if (russian[i] != ascii[i]) {
            ++changed;
            letters.insert(russian[i].unicode());
            EXPECT_TRUE(russian[i] >= u'А' && russian[i] <= u'я');
        }
    }
    // 64 keys change, into 64 distinct letters all inside А..я, which holds exactly 64 characters,
    // so the map is one-to-one onto that range and CyrillicToQwerty can undo it.
    EXPECT_EQ(changed, 64);
    EXPECT_EQ(letters.size(), 64u);
    EXPECT_EQ(CyrillicToQwerty(russian), ascii);

    QString alphabet;
    for (char16_t c = u'А'; c <= u'я'; ++c)
        alphabet += QChar(c);
    // The other direction: every letter of А..я survives a trip to the Latin keys and back.
    EXPECT_EQ(QwertyToCyrillic(CyrillicToQwerty(alphabet)), alphabet);
}

TEST(CharsetToCodePage, NamesToNumbers)
{
    // Names match without regard to case; a name not recognised, an empty one or one with a
    // trailing space gives 1251, as do cp866, ibm866 and x-mac-cyrillic.
    const std::map<QString, int> cases = {
        {u"KOI8-R"_s, 8},          {u"koi8-u"_s, 88},         {u"Windows-1250"_s, 1250},
        {u"windows-1251"_s, 1251}, {u"WINDOWS-1252"_s, 1252}, {u"windows-1257"_s, 1257},
        {u"iso-8859-1"_s, 591},    {u"ISO-8859-5"_s, 595},    {u"iso-8859-7"_s, 597},
        {u"iso-8859-8"_s, 1251},   {u"dos-866"_s, 866},       {u"x-alt866"_s, 866},
        {u"cp866"_s, 1251},        {u"ibm866"_s, 1251},       {u"x-mac-cyrillic"_s, 1251},
        {u"utf-8"_s, 1251},        {u""_s, 1251},             {u"koi8-r "_s, 1251},
    };
    for (const auto &[name, codePage] : cases)
        EXPECT_EQ(CharsetToCodePage(name), codePage) << name.toStdString();
}

} // namespace

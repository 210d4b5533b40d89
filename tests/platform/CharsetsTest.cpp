// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Charsets.h"

#include <gtest/gtest.h>

#include <iconv.h>

using namespace Qt::StringLiterals;

namespace {

// One byte through the C library's converter; nothing when it has no character for it.
std::optional<char16_t> iconvDecodeByte(const char *charset, unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-16LE", charset);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char in[1] = {char(byte)};
    unsigned char out[4] = {};
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1) || outLeft != 2)
        return std::nullopt;
    return char16_t(out[0] | (out[1] << 8));
}

TEST(Cp1251, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Charsets::decodeCp1251(all);
    ASSERT_EQ(text.size(), 256);
    bool lossless = false;
    EXPECT_EQ(Charsets::encodeCp1251(text, &lossless), all);
    EXPECT_TRUE(lossless);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(Charsets::cp1251Byte(text[b].unicode()), b) << "byte " << b;
}

TEST(Cp1251, TableAgreesWithIconv)
{
    for (int b = 0; b < 256; ++b) {
        const char16_t ours = Charsets::decodeCp1251(QByteArray(1, char(b)))[0].unicode();
        const std::optional<char16_t> theirs = iconvDecodeByte("CP1251", static_cast<unsigned char>(b));
        if (!theirs) {
            // The one byte without a character keeps its own code point.
            EXPECT_EQ(b, 0x98);
            EXPECT_EQ(ours, char16_t(0x98));
            continue;
        }
        EXPECT_EQ(ours, *theirs) << "byte " << b;
    }
}

TEST(Cp1251, CharactersWithoutByteBecomeQuestionMarks)
{
    bool lossless = true;
    // A Latin letter with accent, a CJK character and one outside the BMP (one '?').
    EXPECT_EQ(Charsets::encodeCp1251(u"aé中😀Я"_s, &lossless), QByteArray("a???\xDF"));
    EXPECT_FALSE(lossless);
    EXPECT_EQ(Charsets::cp1251Byte(u'é'), -1);
    EXPECT_EQ(Charsets::cp1251Byte(u'Ё'), 0xA8);
    EXPECT_EQ(Charsets::cp1251Byte(u'€'), 0x88);
}

TEST(Utf8Validation, AcceptsWellFormedAndRejectsTheRest)
{
    // Long runs of two-byte letters are checked many bytes at a time: errors and
    // characters that straddle those blocks, at every offset, must still be told.
    const QByteArray cyrillic = QByteArray("\xD0\xBF\xD1\x80\xD0\xB8 ").repeated(9);   // "при " nine times
    const struct
    {
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ascii text that is longer than eight bytes", true},
        {"\xD0\x9F\xD1\x80\xD0\xB8", true},          // "При"
        {"\xE2\x82\xAC", true},                      // euro sign
        {"\xF0\x9F\x98\x80", true},                  // emoji
        {"\xF4\x8F\xBF\xBF", true},                  // U+10FFFF
        {"\xC0\x80", false},                         // overlong NUL
        {"\xE0\x80\x80", false},                     // overlong
        {"\xED\xA0\x80", false},                     // surrogate
        {"\xF4\x90\x80\x80", false},                 // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", false},             // five-byte form
        {"abc\xD0", false},                          // cut at the end
        {"\xCF\xF0\xE8\xE2\xE5\xF2", false},         // Windows-1251 "Привет"
        {"\x80", false},                             // lone continuation byte
        {cyrillic, true},
        {"a" + cyrillic, true},                      // every lead one byte later: across blocks
        {cyrillic + "\xD0", false},                  // cut after a long run
        {"a" + cyrillic.first(31) + " " + cyrillic, false},   // a lead followed by ASCII
        {cyrillic + "\xBF" + cyrillic, false},        // a continuation byte after a space
        {cyrillic.first(20) + "\xC1\xBF" + cyrillic, false},   // overlong two-byte form
        {cyrillic.first(20) + "\xE2\x80\xA6" + cyrillic, true},   // "…" amid the letters
        {cyrillic.first(20) + "\xE2\x80" + cyrillic, false},   // a three-byte form cut short
        {cyrillic.first(20) + "\xD0\xBF\xBF" + cyrillic, false},   // one continuation too many
        {"a" + cyrillic + cyrillic.first(20) + "\xD0 " + cyrillic, false},   // the same in a later block
        {"a" + cyrillic.repeated(3) + cyrillic.first(21) + "\xBF" + cyrillic, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Charsets::isValidUtf8(c.bytes), c.valid) << c.bytes.toHex().constData();
    // Runs of every length starting at each character of "при ": somewhere a character
    // straddles the end of the last whole block, whatever the block's width.
    const QByteArray word = cyrillic.first(7);
    for (int words = 1; words < 20; ++words) {
        for (const qsizetype from : {0, 2, 4, 6})
            EXPECT_TRUE(Charsets::isValidUtf8(word.repeated(words).sliced(from))) << words << " " << from;
    }
    // ASCII is told sixteen bytes at a time too: one high byte anywhere is found.
    for (const qsizetype at : {0, 5, 15, 16, 17, 40}) {
        QByteArray text(41, 'a');
        EXPECT_TRUE(Charsets::isAscii(text));
        text[at] = char(0xD0);
        EXPECT_FALSE(Charsets::isAscii(text)) << at;
    }
}

TEST(Charsets, OtherCyrillicCharsetsRoundTripThroughIconv)
{
    const QString text = u"Съешь же ещё этих мягких французских булок, ЁЖ"_s;
    const struct
    {
        QByteArray name;
        QByteArray privet;   // "Привет" in that charset
    } cases[] = {
        {"koi8-r", "\xF0\xD2\xC9\xD7\xC5\xD4"},
        {"KOI8-U", "\xF0\xD2\xC9\xD7\xC5\xD4"},
        {"iso-8859-5", "\xBF\xE0\xD8\xD2\xD5\xE2"},
        {"ibm866", "\x8F\xE0\xA8\xA2\xA5\xE2"},
        {"cp866", "\x8F\xE0\xA8\xA2\xA5\xE2"},
        {"x-mac-cyrillic", "\x8F\xF0\xE8\xE2\xE5\xF2"},
        {"windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2"},
        {"utf-8", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        {"UTF-16LE", QByteArray("\x1F\x04\x40\x04\x38\x04\x32\x04\x35\x04\x42\x04", 12)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.constData());
        EXPECT_TRUE(Charsets::isKnown(c.name));
        EXPECT_EQ(Charsets::encode(u"Привет"_s, c.name), c.privet);
        EXPECT_EQ(Charsets::decode(c.privet, c.name), u"Привет"_s);
        bool lossless = false;
        EXPECT_EQ(Charsets::decode(Charsets::encode(text, c.name, &lossless), c.name), text);
        EXPECT_TRUE(lossless);
    }
}

TEST(Charsets, EncodingReportsLostCharacters)
{
    bool lossless = true;
    EXPECT_EQ(Charsets::encode(u"Я中😀z"_s, "koi8-r", &lossless), QByteArray("\xF1??z"));
    EXPECT_FALSE(lossless);
}

TEST(Charsets, UnknownNamesFallBackWithoutLoss)
{
    for (const QByteArray &name : {QByteArray("no-such-charset"), QByteArray("../../etc/x"),
                                  QByteArray("koi8-r//TRANSLIT"), QByteArray()}) {
        SCOPED_TRACE(name.constData());
        EXPECT_FALSE(Charsets::isKnown(name));
        EXPECT_EQ(Charsets::decode("\xCF\xF0\xE8", name), u"При"_s);
        bool lossless = false;
        EXPECT_EQ(Charsets::encode(u"При中"_s, name, &lossless), u"При中"_s.toUtf8());
        EXPECT_TRUE(lossless);
    }
}

TEST(Charsets, InvalidInputDecodesToReplacementCharacters)
{
    // 0xFF is no Shift_JIS byte; the converter goes on after it.
    EXPECT_EQ(Charsets::decode("a\xFF" "b", "shift_jis"), u"a\uFFFDb"_s);
    EXPECT_EQ(Charsets::decode("\xD0\x9F\xFF", "utf-8"), u"П\uFFFD"_s);
}

} // namespace

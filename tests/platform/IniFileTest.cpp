// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/Charsets.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// Loads the sample file from the test data and saves it unchanged to a fresh folder. Section and
// key names match without regard to case, Cyrillic ones included. The byte comparison at the end
// checks that a plain load and save keeps every line as it was.
TEST(IniFile, SampleFileLoadsAndSavesUnchanged)
{
    const QString source = TestSupport::dataFile(u"platform/sample.ini"_s);
    IniFile ini(source);
    // Sections come back in file order with the spelling they have in the file, even though the
    // lookups below use other letter cases.
    EXPECT_EQ(ini.sections(), (QStringList{u"Main"_s, u"Empty"_s, u"Русский"_s}));
    EXPECT_EQ(ini.keys(u"main"_s), (QStringList{u"Name"_s, u"Count"_s, u"Flag"_s}));
    EXPECT_EQ(ini.readString(u"MAIN"_s, u"name"_s), u"Site one"_s);
    EXPECT_EQ(ini.readInteger(u"Main"_s, u"Count"_s), 12);
    EXPECT_TRUE(ini.readBool(u"Main"_s, u"Flag"_s));
    EXPECT_EQ(ini.readString(u"русский"_s, u"КЛЮЧ"_s), u"Значение"_s);
    EXPECT_EQ(ini.readString(u"Русский"_s, u"Path"_s), u"C:\\Sites\\one"_s);
    EXPECT_TRUE(ini.sectionExists(u"empty"_s));
    EXPECT_TRUE(ini.keys(u"Empty"_s).isEmpty());

    const QString copy = freshDir(u"ini"_s) + u"copy.ini"_s;
    ASSERT_TRUE(ini.saveAs(copy).ok());
    // Raw bytes are compared, not parsed values, because only that proves the save loses nothing.
    EXPECT_EQ(readAll(copy), readAll(source));
}

TEST(IniFile, MissingValuesGiveTheDefault)
{
    // The key Empty is present with an empty value, which is not the same as absent.
    const IniFile ini = IniFile::fromText(u"[S]\r\nEmpty=\r\n"_s);
    EXPECT_EQ(ini.readString(u"S"_s, u"none"_s, u"def"_s), u"def"_s);
    // The section T is missing, so the default comes back even though a key named Empty exists in
    // S.
    EXPECT_EQ(ini.readString(u"T"_s, u"Empty"_s, u"def"_s), u"def"_s);
    // A present key returns its stored text even when that text is empty; only an absent section
    // or key falls back to the default.
    EXPECT_EQ(ini.readString(u"S"_s, u"Empty"_s, u"def"_s), u""_s);   // present, though empty
    EXPECT_EQ(ini.readInteger(u"S"_s, u"none"_s, -7), -7);
    EXPECT_TRUE(ini.readBool(u"S"_s, u"none"_s, true));
    EXPECT_FALSE(ini.valueExists(u"S"_s, u"none"_s));
    EXPECT_TRUE(ini.valueExists(u"s"_s, u"EMPTY"_s));
}

// Reads integers as plain decimals. A sign and surrounding blanks are accepted, but trailing
// letters, hex, words, empty text and anything past 2147483647 give the default 99. For booleans,
// "0" and "00" read false and other integers read true, while every value that fails as an integer
// gives the default true.
TEST(IniFile, IntegersAndBooleansAreReadAsDecimalNumbers)
{
    const struct
    {
        const char16_t *value;
        int integer;   // with default 99
        bool boolean;  // with default true
    } cases[] = {
        {u"0", 0, false},       {u"1", 1, true},          {u"-15", -15, true},
        {u"+8", 8, true},       {u" 42 ", 42, true},      {u"12abc", 99, true},
        {u"abc", 99, true},     {u"", 99, true},          {u"0x10", 99, true},
        {u"2147483647", 2147483647, true},                {u"2147483648", 99, true},
        {u"True", 99, true},    {u"00", 0, false},        {u"7", 7, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
        IniFile ini;
        // The in-memory value is trimmed so that it matches what the parser keeps once it drops
        // the blanks around a value.
        ini.writeString(u"S"_s, u"K"_s, QString::fromUtf16(c.value).trimmed());
        // The raw value follows the equals sign directly, so " 42 " reaches the parser with its
        // blanks.
        const IniFile parsed = IniFile::fromText(u"[S]\nK="_s + QString::fromUtf16(c.value));
        EXPECT_EQ(parsed.readInteger(u"S"_s, u"K"_s, 99), c.integer);
        EXPECT_EQ(parsed.readBool(u"S"_s, u"K"_s, true), c.boolean);
        EXPECT_EQ(ini.readInteger(u"S"_s, u"K"_s, 99), c.integer);
    }
    IniFile ini;
    ini.writeBool(u"S"_s, u"On"_s, true);
    ini.writeBool(u"S"_s, u"Off"_s, false);
    ini.writeInteger(u"S"_s, u"N"_s, -12);
    // Booleans are written as 1 and 0. A document built in memory puts CR LF after every line, the
    // section header included.
    EXPECT_EQ(ini.toText(), u"[S]\r\nOn=1\r\nOff=0\r\nN=-12\r\n"_s);
}

TEST(IniFile, WritingKeepsOrderAndReplacesInPlace)
{
    // The input has a comment before any section, a comment inside A, and a blank line that ends
    // A.
    IniFile ini = IniFile::fromText(u"; head\n[A]\nx=1\n;note\ny=2\n\n[B]\nz=3\n"_s);
    // The existing key x matches without regard to case, so only its value changes and it keeps
    // its lower-case name.
    ini.writeString(u"a"_s, u"X"_s, u"10"_s);    // replaced where it stands, spelling kept
    // The new key goes after y=2 but before the blank line, so the blank still separates A from B.
    ini.writeString(u"A"_s, u"new"_s, u"4"_s);   // after the last line, before the blank one
    // The new section is appended after B's last line, with no blank line inserted.
    ini.writeString(u"C"_s, u"w"_s, u"5"_s);     // a new section at the end
    // The value is stored verbatim with its blanks, as the expected text shows.
    ini.writeString(u"b"_s, u"Z"_s, u" padded "_s);
    EXPECT_EQ(ini.toText(),
              u"; head\r\n[A]\r\nx=10\r\n;note\r\ny=2\r\nnew=4\r\n\r\n[B]\r\nz= padded \r\n[C]\r\nw=5\r\n"_s);
    // Surrounding blanks are not part of a value read back.
    EXPECT_EQ(IniFile::fromText(ini.toText()).readString(u"B"_s, u"z"_s), u"padded"_s);
}

TEST(IniFile, EraseSectionAndDeleteKey)
{
    // The input has duplicate keys x and X in A, and a later section [a] that differs from [A]
    // only in case.
    IniFile ini = IniFile::fromText(u"[A]\nx=1\nX=dup\ny=2\n[B]\nz=3\n[a]\nq=4\n"_s);
    EXPECT_EQ(ini.readString(u"A"_s, u"x"_s), u"1"_s);   // the first of duplicates wins
    // Both x and X are removed, as the next two checks show. keys("A") lists only y, not [a]'s q,
    // so keys reads just the first matching section.
    ini.deleteKey(u"a"_s, u"X"_s);
    EXPECT_FALSE(ini.valueExists(u"A"_s, u"x"_s));
    EXPECT_EQ(ini.keys(u"A"_s), QStringList{u"y"_s});
    // Deleting from a section that does not exist changes nothing and does not fail.
    ini.deleteKey(u"none"_s, u"y"_s);
    // Both [A] and [a] disappear, leaving only B.
    ini.eraseSection(u"A"_s);
    EXPECT_EQ(ini.sections(), QStringList{u"B"_s});
    EXPECT_EQ(ini.toText(), u"[B]\r\nz=3\r\n"_s);
    // sectionValues returns the raw name=value lines of the section, found without regard to case.
    EXPECT_EQ(ini.sectionValues(u"b"_s), QStringList{u"z=3"_s});
    ini.clear();
    EXPECT_EQ(ini.toText(), u""_s);
}

TEST(IniFile, ValuesAreReadUpTo2047Characters)
{
    IniFile ini;
    const QString longValue = QString(3000, u'x');
    ini.writeString(u"S"_s, u"Long"_s, longValue);
    // Reads stop at MaxValueLength characters, while the stored value keeps all 3000.
    EXPECT_EQ(ini.readString(u"S"_s, u"Long"_s).size(), IniFile::MaxValueLength);
    // The whole value stays in the document.
    EXPECT_TRUE(ini.toText().contains(longValue));
}

// Three bodies hold the same section and key with different bytes and line ends: CR LF, LF with no
// final end, and CR only. Each is loaded, queried with other letter cases, and saved. Every save
// must produce the same bytes, one form with CR LF after each line.
TEST(IniFile, AnyLineEndAndWindows1251Files)
{
    const QString dir = freshDir(u"ini-enc"_s);
    const QByteArray bodies[] = {
        "[\xD1\xE0\xE9\xF2]\r\n\xC8\xEC\xFF=\xCF\xF0\xE8\xE2\xE5\xF2\r\nN=1\r\n",   // Windows-1251, CR LF
        "[\xD0\xA1\xD0\xB0\xD0\xB9\xD1\x82]\n\xD0\x98\xD0\xBC\xD1\x8F=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\nN=1",
        "[\xD0\xA1\xD0\xB0\xD0\xB9\xD1\x82]\r\xD0\x98\xD0\xBC\xD1\x8F=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\rN=1\r",
    };
    for (const QByteArray &body : bodies) {
        SCOPED_TRACE(body.toHex().constData());
        // The same file name is rewritten for each body, so each load sees only its own bytes.
        writeAll(dir + u"f.ini"_s, body);
        IniFile ini(dir + u"f.ini"_s);
        EXPECT_EQ(ini.readString(u"САЙТ"_s, u"имя"_s), u"Привет"_s);
        EXPECT_EQ(ini.readInteger(u"сайт"_s, u"n"_s), 1);
        ASSERT_TRUE(ini.save().ok());
        EXPECT_EQ(readAll(dir + u"f.ini"_s),
                  "[\xD0\xA1\xD0\xB0\xD0\xB9\xD1\x82]\r\n\xD0\x98\xD0\xBC\xD1\x8F=\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\nN=1\r\n");
    }
    // A missing file gives an empty document rather than an error, and path() still reports the
    // name given.
    IniFile missing(dir + u"missing.ini"_s);
    EXPECT_TRUE(missing.sections().isEmpty());
    EXPECT_EQ(missing.path(), dir + u"missing.ini"_s);
}

// Writes 2000 keys, rewrites every 7th one (286 of them) with the section in upper case and the
// key in lower case, then deletes FILE3. A count of 1999 proves the rewrites replaced keys in
// place instead of adding 286 more. 14 is a multiple of 7, so it reads -14; 1999 is not, so it
// keeps 1999.
TEST(IniFile, LargeSectionsFindKeysWithoutRegardToCase)
{
    // Enough keys for the section's index; written, read, rewritten and deleted.
    IniFile ini;
    for (int i = 0; i < 2000; ++i)
        ini.writeInteger(u"Units"_s, u"File%1"_s.arg(i), i);
    for (int i = 0; i < 2000; i += 7)
        ini.writeInteger(u"UNITS"_s, u"file%1"_s.arg(i), -i);
    ini.deleteKey(u"units"_s, u"FILE3"_s);
    const IniFile parsed = IniFile::fromText(ini.toText());
    // The same checks run on the document in memory and on a copy parsed from its text, so the
    // index and the serialized form have to agree.
    for (const IniFile *doc : {static_cast<const IniFile *>(&ini), &parsed}) {
        EXPECT_EQ(doc->keys(u"Units"_s).size(), 1999);
        EXPECT_EQ(doc->readInteger(u"units"_s, u"FILE14"_s), -14);
        EXPECT_EQ(doc->readInteger(u"units"_s, u"file1999"_s), 1999);
        EXPECT_EQ(doc->readInteger(u"units"_s, u"file3"_s, -1), -1);
    }
    // File0 was later rewritten as file0 (0 is a multiple of 7), yet the first spelling stays.
    EXPECT_EQ(parsed.keys(u"Units"_s).first(), u"File0"_s);
}

TEST(IniFile, LinesOutsideSectionsAndWithoutEqualsAreKeptButNoKeys)
{
    // Covers a line outside any section, a line without '=', a name left empty, and a ';' line.
    // All are kept verbatim, but only k is a key, and its value is everything after the first '='.
    IniFile ini = IniFile::fromText(u"loose=1\n[S]\njust text\n=novalue\n;c=1\nk=v=w\n"_s);
    EXPECT_EQ(ini.keys(u"S"_s), QStringList{u"k"_s});
    EXPECT_EQ(ini.readString(u"S"_s, u"k"_s), u"v=w"_s);
    // A ';' line is not a key even when its text is asked for directly.
    EXPECT_EQ(ini.readString(u"S"_s, u";c"_s, u"none"_s), u"none"_s);
    EXPECT_EQ(ini.toText(), u"loose=1\r\n[S]\r\njust text\r\n=novalue\r\n;c=1\r\nk=v=w\r\n"_s);
}

} // namespace

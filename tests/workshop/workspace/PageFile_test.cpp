// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/OpeningCopy.h"
#include "workshop/workspace/PageFile.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

struct RoundTrip
{
    const char *name;
    QByteArray bytes;
    QByteArray encoding;
};

class PageFileRoundTrip : public testing::TestWithParam<RoundTrip>
{
};

// Tabs, runs of spaces and the file's encoding come back byte for byte.
TEST_P(PageFileRoundTrip, SavesWhatItRead)
{
    const QString path = freshDir(u"roundtrip"_s) + u"page.html"_s;
    writeAll(path, GetParam().bytes);
    const auto read = readPageFile(path);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error());
    EXPECT_EQ(read->encoding.toLower(), GetParam().encoding.toLower());
    EXPECT_EQ(read->bytes, GetParam().bytes);
    const auto written = writePageFile(path, read->text, read->encoding, read->bom);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(readAll(path), GetParam().bytes);
    EXPECT_EQ(*written, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, PageFileRoundTrip,
    testing::Values(
        RoundTrip{"utf8TabsAndSpaces",
                  "<pre>\r\n\tint x;\r\n        eight spaces\r\n    four\t\tmixed  \r\n</pre>\r\n",
                  "UTF-8"},
        RoundTrip{"utf8Bom", "\xEF\xBB\xBF<p>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</p>\r\n", "UTF-8"},
        RoundTrip{"cp1251Fallback", "<p>\xCF\xF0\xE8\xE2\xE5\xF2\t\xEC\xE8\xF0</p>\r\n", "windows-1251"},
        RoundTrip{"koi8Declared",
                  "<meta charset=\"koi8-r\">\r\n<p>\xF0\xD2\xC9\xD7\xC5\xD4    </p>\r\n", "koi8-r"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PageFile, TextKeepsTabsAndUsesCrLf)
{
    const QString path = freshDir(u"text"_s) + u"a.txt"_s;
    writeAll(path, "a\tb\nc    d\n");
    const auto read = readPageFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->text, u"a\tb\r\nc    d\r\n"_s);
}

TEST(PageFile, WrapOnLoadBreaksLongLines)
{
    const QString path = freshDir(u"wrap"_s) + u"a.txt"_s;
    writeAll(path, "one two three four five six\r\n");
    const auto read = readPageFile(path, 10);
    ASSERT_TRUE(read.ok());
    EXPECT_GT(read->text.count(u"\r\n"_s), 1);
    EXPECT_EQ(read->text.count(u'\n'), read->text.count(u'\r'));   // every break is CR LF
}

TEST(PageFile, MissingFileFails)
{
    EXPECT_FALSE(readPageFile(freshDir(u"missing"_s) + u"none.htm"_s).ok());
}

TEST(OpeningCopy, MakeRestoreRemove)
{
    const QString file = freshDir(u"copy"_s) + u"index.htm"_s;
    writeAll(file, "original");
    ASSERT_TRUE(OpeningCopy::make(file).ok());
    EXPECT_EQ(readAll(file + u".~tmp"_s), "original");
    writeAll(file, "changed");
    ASSERT_TRUE(OpeningCopy::restore(file).ok());
    EXPECT_EQ(readAll(file), "original");
    OpeningCopy::remove(file);
    EXPECT_FALSE(OpeningCopy::exists(file));
    EXPECT_FALSE(OpeningCopy::restore(file).ok());
}

// A link planted at the copy's name is replaced, and the file it points to stays intact.
TEST(OpeningCopy, PlantedLinkIsNotFollowed)
{
    const QString dir = freshDir(u"link"_s);
    const QString file = dir + u"index.htm"_s;
    const QString victim = dir + u"victim.txt"_s;
    writeAll(file, "page");
    writeAll(victim, "precious");
    ASSERT_TRUE(QFile::link(victim, file + u".~tmp"_s));
    ASSERT_TRUE(OpeningCopy::write(file, "page").ok());
    EXPECT_EQ(readAll(victim), "precious");
    EXPECT_FALSE(QFileInfo(file + u".~tmp"_s).isSymLink());
    EXPECT_EQ(readAll(file + u".~tmp"_s), "page");

    // Restoring refuses a copy that has become a link.
    OpeningCopy::remove(file);
    ASSERT_TRUE(QFile::link(victim, file + u".~tmp"_s));
    EXPECT_FALSE(OpeningCopy::restore(file).ok());
    EXPECT_EQ(readAll(file), "page");
    OpeningCopy::remove(file);
    EXPECT_EQ(readAll(victim), "precious");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing in files changes the hits and nothing else: line ends (mixed, CR only), the
// charset, the byte-order mark and bytes the charset cannot decode all stay.
#include "platform/Charsets.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"
#include "workshop/search/ByteMatcher.h"
#include "workshop/search/FileReplace.h"
#include "workshop/search/FileSearch.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;

namespace {

QByteArray cp1251(const QString &text)
{
    return Charsets::encodeCp1251(text);
}

// The two bytes FF FE come before the text, so the file starts with the little-endian byte-order
// mark that the case expects to survive.
QByteArray utf16le(const QString &text)
{
    return QByteArray("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text);
}

// before is the file's bytes as written, and after is the bytes expected once every hit of find
// has been replaced.
struct ReplaceCase
{
    const char *name;
    QByteArray before;
    QString find;
    QString replacement;
    QByteArray after;
};

// This gives gtest the case name, so failures and parameter listings show it instead of raw bytes.
void PrintTo(const ReplaceCase &c, std::ostream *os) { *os << c.name; }

class FileReplaceForm : public ::testing::TestWithParam<ReplaceCase>
{
};

TEST_P(FileReplaceForm, ChangesOnlyTheHits)
{
    const ReplaceCase &c = GetParam();
    const QString file = TestSupport::freshDir(u"filereplace"_s) + u"page.html"_s;
    ASSERT_TRUE(TextFile::writeBytes(file, c.before).ok());
    // The options are match case, not whole word, not regex; the case Cyrillic text depends on
    // match case.
    const Result<ByteMatcher> matcher = ByteMatcher::make(c.find, {true, false, false});
    // The result is the number of hits replaced, and every case must replace at least one.
    const Result<qsizetype> replaced = FileReplace::replaceInFile(file, *matcher, c.replacement);
    ASSERT_TRUE(replaced.ok()) << replaced.error().toStdString();
    EXPECT_GT(*replaced, 0);
    EXPECT_EQ(readAll(file), c.after);
}

// In "a text across a lone CR", the \n in the find text matches the lone CR between the
// paragraphs, so both lines join into "<p>end start</p>". In "mixed line ends", "d cat" has no
// line end of its own, so its break takes the file's first one, CR LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileReplaceForm,
    ::testing::Values(
        // A line break in the replacement takes the line end of the hit's own line; at the
        // end of the file, the file's first line end.
        ReplaceCase{"mixed line ends", "a cat\r\nb cat\nc cat\rd cat", u"cat"_s, u"dog\nx"_s,
                    "a dog\r\nx\r\nb dog\nx\nc dog\rx\rd dog\r\nx"},
        ReplaceCase{"CR only", "one cat\rtwo cat\r", u"cat"_s, u"lion"_s, "one lion\rtwo lion\r"},
        ReplaceCase{"a text across a lone CR", "<p>end</p>\r<p>start</p>\r", u"</p>\n<p>"_s, u" "_s,
                    "<p>end start</p>\r"},
        ReplaceCase{"Windows-1251 with an undefined byte", cp1251(u"<p>кот и кот</p>\r\n"_s) + "\x98\r\n",
                    u"кот"_s, u"пёс"_s, cp1251(u"<p>пёс и пёс</p>\r\n"_s) + "\x98\r\n"},
        ReplaceCase{"UTF-16 with its mark", utf16le(u"x cat\r\nкот cat\n"_s), u"cat"_s, u"кит"_s,
                    utf16le(u"x кит\r\nкот кит\n"_s)},
        ReplaceCase{"UTF-8 with its mark", "\xEF\xBB\xBF<p>кот</p>\n", u"кот"_s, u"cat"_s, "\xEF\xBB\xBF<p>cat</p>\n"}));

TEST(FileReplace, WritesOnlyTheChosenHits)
{
    const QString file = TestSupport::freshDir(u"filereplace_chosen"_s) + u"page.html"_s;
    ASSERT_TRUE(TextFile::writeBytes(file, "cat cat\ncat\n").ok());
    const Result<ByteMatcher> matcher = ByteMatcher::make(u"cat"_s, {});
    // The offsets are where hits start in "cat cat\ncat\n": 0, 4 and 8. Choosing 4 and 8 replaces
    // the second and third, and the first "cat" stays.
    const Result<qsizetype> replaced = FileReplace::replaceInFile(file, *matcher, u"dog"_s, QList<qsizetype>{4, 8});
    ASSERT_TRUE(replaced.ok());
    EXPECT_EQ(*replaced, 2);
    EXPECT_EQ(readAll(file), "cat dog\ndog\n");
}

TEST(FileReplace, RefusesWhatTheCharsetCannotHoldAndAChangedFile)
{
    const QString folder = TestSupport::freshDir(u"filereplace_refused"_s);
    const QString file = folder + u"page.html"_s;
    const QByteArray before = cp1251(u"<p>кот</p>\r\n"_s);
    ASSERT_TRUE(TextFile::writeBytes(file, before).ok());
    const Result<ByteMatcher> matcher = ByteMatcher::make(u"кот"_s, {});
    // 猫 has no byte in windows-1251, so the whole replacement is refused. The error names the file
    // and the charset, and the file keeps its bytes.
    Result<qsizetype> replaced = FileReplace::replaceInFile(file, *matcher, u"猫"_s);
    ASSERT_FALSE(replaced.ok());
    EXPECT_TRUE(replaced.error().contains(file)) << replaced.error().toStdString();
    EXPECT_TRUE(replaced.error().contains(u"windows-1251"_s)) << replaced.error().toStdString();
    EXPECT_EQ(readAll(file), before);

    // The file starts with '<', so a chosen offset of 0 matches no hit. The file is then taken as
    // changed since the search and is not written.
    replaced = FileReplace::replaceInFile(file, *matcher, u"пёс"_s, QList<qsizetype>{0});   // no hit starts at 0
    ASSERT_FALSE(replaced.ok());
    EXPECT_TRUE(replaced.error().contains(u"changed since it was searched"_s)) << replaced.error().toStdString();
    EXPECT_EQ(readAll(file), before);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/OpeningCopy.h"
#include "workshop/workspace/PageFile.h"

#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {

// Each case carries a name for the test suffix, the raw bytes written to disk verbatim, and the
// encoding readPageFile is expected to report for them.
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
    // The read is checked before any dereference, and its error text is printed if it failed.
    const auto read = readPageFile(path);
    ASSERT_TRUE(read.ok()) << qPrintable(read.error());
    // Both sides are lowercased, so the reported encoding name may differ from the expected one in
    // letter case only.
    EXPECT_EQ(read->encoding.toLower(), GetParam().encoding.toLower());
    EXPECT_EQ(read->bytes, GetParam().bytes);
    // The text, encoding and BOM flag all come from the read, so any change in the output comes
    // from the write path. Both the file left on disk and the bytes the call returns must equal
    // the input exactly.
    const auto written = writePageFile(path, read->text, read->encoding, read->bom);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(readAll(path), GetParam().bytes);
    EXPECT_EQ(*written, GetParam().bytes);
}

// The cases cover a BOM, bytes with no declaration that must be reported as windows-1251, a
// charset declared in a meta tag, each line-end style alone and mixed, a missing final line end,
// and NUL bytes. The nulInside bytes are built with an explicit length of 9 because the plain char
// pointer constructor stops at the first NUL. The lambda turns each case's name into the test's
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Encodings, PageFileRoundTrip,
    testing::Values(
        RoundTrip{"utf8TabsAndSpaces",
                  "<pre>\r\n\tint x;\r\n        eight spaces\r\n    four\t\tmixed  \r\n</pre>\r\n",
                  "UTF-8"},
        RoundTrip{"utf8Bom", "\xEF\xBB\xBF<p>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</p>\r\n", "UTF-8"},
        RoundTrip{"cp1251Fallback", "<p>\xCF\xF0\xE8\xE2\xE5\xF2\t\xEC\xE8\xF0</p>\r\n", "windows-1251"},
        RoundTrip{"koi8Declared",
                  "<meta charset=\"koi8-r\">\r\n<p>\xF0\xD2\xC9\xD7\xC5\xD4    </p>\r\n", "koi8-r"},
        RoundTrip{"lf", "<p>\n\t\xD0\x9C\xD0\xB8\xD1\x80\n</p>\n", "UTF-8"},
        RoundTrip{"cr", "<p>\r\tone\r</p>\r", "UTF-8"},
        RoundTrip{"mixed", "a\r\nb\nc\rd\r\n\n\r", "UTF-8"},
        RoundTrip{"noFinalLineEnd", "a\nb", "UTF-8"},
        RoundTrip{"nulInside", QByteArray("a\0b\n\0\0c\n", 9), "UTF-8"}),
    [](const auto &info) { return std::string(info.param.name); });

// The decoded text keeps tabs, runs of spaces and each line's own end. Here an LF line is followed
// by a CR LF line in the same file, and neither is normalised.
TEST(PageFile, TextKeepsTabsAndTheFilesLineEnds)
{
    const QString path = freshDir(u"text"_s) + u"a.txt"_s;
    writeAll(path, "a\tb\nc    d\r\n");
    const auto read = readPageFile(path);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->text, u"a\tb\nc    d\r\n"_s);
}

// The disk fills up during a save: the old file stays whole and the message names it.
TEST(PageFile, FailedSaveKeepsTheOldFile)
{
    const QString path = freshDir(u"full"_s) + u"page.html"_s;
    writeAll(path, "old page\n");
    // The result starts as a successful empty value so it can be assigned inside the block where
    // the size limit is in force.
    Result<QByteArray> written = QByteArray();
    {
        // The limit exists only inside this block. The 3000-character text is written under a
        // limit of 1000, and the checks below run after the block has ended.
        TestSupport::FileSizeLimit limit(1000);
        written = writePageFile(path, QString(3000, u'x'), "UTF-8", false);
    }
    ASSERT_FALSE(written.ok());
    // The error text must contain the page's full path.
    EXPECT_TRUE(written.error().contains(path)) << written.error().toStdString();
    // Reading back the old bytes shows that the failed write left the original file as it was.
    EXPECT_EQ(readAll(path), "old page\n");
}

TEST(PageFile, WrapOnLoadBreaksLongLines)
{
    const QString path = freshDir(u"wrap"_s) + u"a.txt"_s;
    writeAll(path, "one two three four five six\r\n");
    // The second argument, 10, asks for wrapping at that width. The 27-character line must
    // therefore gain at least one break besides its own CR LF.
    const auto read = readPageFile(path, 10);
    ASSERT_TRUE(read.ok());
    EXPECT_GT(read->text.count(u"\r\n"_s), 1);
    // Equal counts of LF and CR mean no inserted break is a bare LF or a bare CR. Every added
    // break follows the file's CR LF.
    EXPECT_EQ(read->text.count(u'\n'), read->text.count(u'\r'));   // every break is CR LF
}

TEST(PageFile, MissingFileFails)
{
    // Reading a name that was never written must report failure rather than produce an empty page.
    EXPECT_FALSE(readPageFile(freshDir(u"missing"_s) + u"none.htm"_s).ok());
}

// make saves the file's current content as the copy, and restore writes it back over later edits.
// remove deletes the copy, after which exists is false and restore fails instead of leaving the
// file as it is.
TEST(OpeningCopy, MakeRestoreRemove)
{
    const QString file = freshDir(u"copy"_s) + u"index.htm"_s;
    writeAll(file, "original");
    ASSERT_TRUE(OpeningCopy::make(file).ok());
    EXPECT_EQ(readAll(OpeningCopy::nameFor(file)), "original");
    writeAll(file, "changed");
    ASSERT_TRUE(OpeningCopy::restore(file).ok());
    EXPECT_EQ(readAll(file), "original");
    OpeningCopy::remove(file);
    EXPECT_FALSE(OpeningCopy::exists(file));
    EXPECT_FALSE(OpeningCopy::restore(file).ok());
}

// The copy lives in the user's private state folder, never beside the site's files, and
// two files of the same name in different folders keep copies of their own.
TEST(OpeningCopy, CopiesLiveInThePrivateStateFolder)
{
    const QString one = freshDir(u"one"_s) + u"index.htm"_s;
    const QString two = freshDir(u"two"_s) + u"index.htm"_s;
    writeAll(one, "one");
    writeAll(two, "two");
    ASSERT_TRUE(OpeningCopy::make(one).ok());
    ASSERT_TRUE(OpeningCopy::make(two).ok());
    // Listing with QDir::Hidden finds only the page itself, so no copy, hidden or not, was written
    // beside it.
    EXPECT_EQ(QDir(QFileInfo(one).path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"index.htm"_s});
    const QString copy = OpeningCopy::nameFor(one);
    EXPECT_TRUE(copy.startsWith(UserStateDir()));
    // Two pages both named index.htm in different folders get different copy names, and each copy
    // holds its own page's text.
    EXPECT_NE(copy, OpeningCopy::nameFor(two));
    EXPECT_EQ(readAll(OpeningCopy::nameFor(two)), "two");
    // The folder holding the copy grants no read to group or others. The copy itself must be mode
    // 0600; masking st_mode with 0777 drops the file-type bits and leaves only the permission
    // bits.
    EXPECT_EQ(QFileInfo(QFileInfo(copy).path()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Another user plants "page.~tmp" beside the victim's page in a shared folder: a discard
// restores the victim's own text, never the planted one, and the planted file stays unread.
TEST(OpeningCopy, CopyPlantedBesideThePageIsNeverRestored)
{
    const QString file = freshDir(u"shared"_s) + u"index.htm"_s;
    writeAll(file, "the owner's page");
    // The planted file uses the page's name followed by ".~tmp".
    writeAll(file + u".~tmp"_s, "<script>planted</script>");
    ASSERT_TRUE(OpeningCopy::make(file).ok());
    writeAll(file, "edited, then discarded");
    // restore must bring back the text that make saved, not the planted content.
    ASSERT_TRUE(OpeningCopy::restore(file).ok());
    EXPECT_EQ(readAll(file), "the owner's page");
    // The planted file is neither changed nor deleted by make or restore.
    EXPECT_EQ(readAll(file + u".~tmp"_s), "<script>planted</script>");
}

// The disk is full: the copy cannot be written, the message names the page.
TEST(OpeningCopy, FailedCopyNamesThePage)
{
    const QString file = freshDir(u"full"_s) + u"index.htm"_s;
    writeAll(file, QByteArray(5000, 'x'));
    // A default Status is assigned inside the block so the limit applies only to make.
    Status made;
    {
        // The 5000-byte page cannot be copied under a limit of 100.
        TestSupport::FileSizeLimit limit(100);
        made = OpeningCopy::make(file);
    }
    ASSERT_FALSE(made.ok());
    EXPECT_TRUE(made.error().contains(file)) << made.error().toStdString();
    // A failed make leaves no copy behind, so exists reports false.
    EXPECT_FALSE(OpeningCopy::exists(file));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LineEnds.h"
#include "platform/TextFile.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using TestSupport::freshDir;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// Each case holds a name for the trace, the raw bytes, the expected text with CR LF ends, the
// encoding name reported and whether a mark was found.
struct SiteCase
{
    const char *name;
    QByteArray bytes;
    QString text;
    QByteArray encoding;
    bool bom;
};

// A byte-order mark decides the encoding first. A meta charset is followed when the page names
// one, and pure ASCII keeps it too. A utf-8 claim the bytes do not bear out and an unknown charset
// both fall back to windows-1251. Every kind of line end in the text comes back as CR LF, and
// encoding names come back in lower case even when the meta spells them in capitals.
TEST(SiteText, DecodingPicksTheEncodingByBomUtf8MetaAndFallback)
{
    const SiteCase cases[] = {
        {"utf-8 bom", "\xEF\xBB\xBF\xD0\xAF\n", u"Я\r\n"_s, "UTF-8", true},
        {"utf-16le bom", QByteArray("\xFF\xFE\x2F\x04\x0D\x00\x0A\x00", 8), u"Я\r\n"_s, "UTF-16LE", true},
        {"utf-16be bom", QByteArray("\xFE\xFF\x04\x2F", 4), u"Я"_s, "UTF-16BE", true},
        {"utf-8 text", "\xD0\xAF\r", u"Я\r\n"_s, "UTF-8", false},
        {"1251 without meta", "\xDF\r\n", u"Я\r\n"_s, "windows-1251", false},
        {"meta charset", "<meta charset=\"koi8-r\">\xF1", u"<meta charset=\"koi8-r\">Я"_s, "koi8-r", false},
        {"meta http-equiv",
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=KOI8-R\">\n\xF1",
         u"<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=KOI8-R\">\r\nЯ"_s, "koi8-r", false},
        {"ascii keeps its declared charset", "<meta charset=windows-1251>\r\nabc",
         u"<meta charset=windows-1251>\r\nabc"_s, "windows-1251", false},
        {"ascii without meta", "abc\n\n", u"abc\r\n\r\n"_s, "UTF-8", false},
        {"false utf-8 claim keeps the bytes", "<meta charset=utf-8>\xDF",
         u"<meta charset=utf-8>Я"_s, "windows-1251", false},
        {"unknown meta", "<meta charset=\"x-nonsense\">\xDF", u"<meta charset=\"x-nonsense\">Я"_s,
         "windows-1251", false},
    };
    for (const SiteCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TextFile::SiteText site = TextFile::decodeSiteBytes(c.bytes);
        EXPECT_EQ(site.text, c.text);
        EXPECT_EQ(site.encoding, c.encoding);
        EXPECT_EQ(site.bom, c.bom);
    }
}

// declaredCharset takes the value from a meta charset attribute, quoted or not, or from "charset="
// inside a meta tag's content, with blanks allowed around '='. It returns it in lower case, even
// from a tag cut off at the end. Text outside a meta tag, a content that merely contains the word,
// <metadata>, and a meta placed 9000 bytes in all give empty.
TEST(SiteText, DeclaredCharsetFindsBothMetaForms)
{
    const struct
    {
        QByteArray page;
        QByteArray charset;
    } cases[] = {
        {"<html><head><meta charset='UTF-8'></head>", "utf-8"},
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset = windows-1251\">",
         "windows-1251"},
        {"<meta name=\"author\" content=\"x\"><meta charset=koi8-u />", "koi8-u"},
        {"<p>charset=koi8-r</p>", ""},
        {"<meta name=\"x\" content=\"charset\">", ""},
        {QByteArray(9000, ' ') + "<meta charset=koi8-r>", ""},   // too far into the page
        {"<HTML><HEAD><META CHARSET=KOI8-R></HEAD>", "koi8-r"},
        {"<m<me<meta charset=\"cp866\"", "cp866"},             // a tag cut at the end
        {"a < b <metadata> <meta", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextFile::declaredCharset(c.page), c.charset) << c.page.left(60).constData();
}

TEST(SiteText, EncodedPagesDecodeToTheSameTextAndEncoding)
{
    // What a page written by encodeSiteText reads back as: found by its BOM, or for the
    // 8-bit charsets by the page's own declaration.
    const struct
    {
        QByteArray encoding;
        bool bom;
    } cases[] = {
        {"UTF-8", false}, {"UTF-8", true}, {"UTF-16LE", true}, {"UTF-16BE", true},
        {"windows-1251", false}, {"koi8-r", false}, {"ibm866", false}, {"iso-8859-5", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.encoding.constData());
        // The meta names the charset in lower case, so the 8-bit encodings are found through the
        // page's own declaration.
        const QString text = u"<meta charset=%1>\n<p>Привет, мир</p>\rвторая\r\n"_s.arg(
            QString::fromLatin1(c.encoding.toLower()));
        const TextFile::SiteText site =
            TextFile::decodeSiteBytes(TextFile::encodeSiteText(text, c.encoding, c.bom));
        EXPECT_EQ(site.text, TextFile::toCrLf(text));
        // Names are compared without regard to case, because decoding reports them in lower case.
        EXPECT_EQ(site.encoding.toLower(), c.encoding.toLower());
        EXPECT_EQ(site.bom, c.bom);
    }
}

TEST(SiteText, FileWrittenBackInItsEncoding)
{
    const QString path = freshDir(u"site"_s) + u"page.html"_s;
    const QByteArray original = "<meta charset=koi8-r>\n\xF0\xD2\xC9\xD7\xC5\xD4\n";
    writeAll(path, original);
    const Result<TextFile::SiteText> site = TextFile::readSiteFile(path);
    ASSERT_TRUE(site.ok());
    // The file is written back in the encoding it was read with, and only its line ends turn into
    // CR LF.
    ASSERT_TRUE(TextFile::writeSiteText(path, site->text, site->encoding, TextFile::LineEnd::CrLf, site->bom).ok());
    EXPECT_EQ(readAll(path), "<meta charset=koi8-r>\r\n\xF0\xD2\xC9\xD7\xC5\xD4\r\n");
    // A missing file gives a failed Result.
    EXPECT_FALSE(TextFile::readSiteFile(path + u".missing"_s).ok());
}

TEST(LineEnds, EveryLineEndBecomesCrLf)
{
    // "\n\r" counts as two ends, LF and then a lone CR, so it becomes two CR LF.
    EXPECT_EQ(TextFile::toCrLf(u"a\nb\rc\r\nd\n\re"_s), u"a\r\nb\r\nc\r\nd\r\n\r\ne"_s);
    EXPECT_EQ(TextFile::toCrLf(u""_s), u""_s);
    EXPECT_EQ(TextFile::toCrLf(u"\r"_s), u"\r\n"_s);
    // The empty line between the two CR LF is kept, but a final line end adds no empty line, and
    // empty text gives no lines at all.
    EXPECT_EQ(TextFile::splitLines(u"a\nb\rc\r\n\r\nd"_s), (QStringList{u"a"_s, u"b"_s, u"c"_s, u""_s, u"d"_s}));
    EXPECT_EQ(TextFile::splitLines(u"a\r\n"_s), QStringList{u"a"_s});
    EXPECT_EQ(TextFile::splitLines(u""_s), QStringList());
}

// SuiteLines reads, line by line, what readSuiteLines reads at once: the same lines whatever
// the mix of line ends, the byte-order mark, the charset or the last line's end.
TEST(SuiteFiles, SuiteLinesHoldTheLinesOfTheWholeDecodedText)
{
    // The cases cover mixed ends, empty input, ends only, a last line without an end, a mark at
    // the start, the same mark bytes at the end of other text, and a NUL.
    const QByteArray cases[] = {
        "a\nb\rc\r\n\r\nd", "a\r\n", "", "\r", "\n\n", "\r\r\n\n", "a\r\n\r",
        "last line without end", "\r\n\r\nx\ry\nz\r\n", "\n\r\n\r",
        "\xEF\xBB\xBF[\xD0\xA0\xD0\xB0\xD0\xB7]\nkey=\xD0\xAF\r",   // UTF-8 with its mark
        "[\xD0\xE0\xE7]\r\nkey=\xDF\n\r\xEF\xBB\xBF",              // Windows-1251
        QByteArray("nul\0inside\r\n", 13),
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        const QStringList expected = TextFile::splitLines(TextFile::decodeSuiteBytes(bytes));
        // SuiteLines is built from the raw bytes. For each line, string() and text() must give the
        // expected line, and text() may build it in the scratch buffer.
        const SuiteLines lines(bytes);
        QStringList strings, texts;
        QString scratch;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            strings << lines.string(i);
            texts << lines.text(i, scratch).toString();
            // string() is never null, even for an empty line, so null is left to mean "no such
            // line".
            EXPECT_FALSE(lines.string(i).isNull());
            const QByteArrayView line = lines.bytes(i);
            // The line's start minus the start of body() is its byte offset, and lineAt must map
            // that offset back to the line's index.
            EXPECT_EQ(lines.lineAt(line.data() - lines.body().data()), i);
        }
        EXPECT_EQ(strings, expected);
        EXPECT_EQ(texts, expected);
        // Split again, the leading lines are the same as when joined by LF.
        for (qsizetype count = 0; count <= lines.size(); ++count) {
            EXPECT_EQ(TextFile::splitLines(lines.leadingText(count)),
                      TextFile::splitLines(expected.mid(0, count).join(u'\n')));
        }
        // -1 and size() lie just outside the range, and every accessor returns null there.
        for (qsizetype outside : {qsizetype(-1), lines.size()}) {
            EXPECT_TRUE(lines.bytes(outside).isNull());
            EXPECT_TRUE(lines.string(outside).isNull());
            EXPECT_TRUE(lines.text(outside, scratch).isNull());
        }
    }
}

// A file with a mark and LF and CR ends, and a file without a mark, read as the same two lines.
// Both line readers are checked, and a missing file makes readSuiteFileLines fail.
TEST(SuiteFiles, ReadAsUtf8OrWindows1251AndWrittenWithCrLf)
{
    const QString dir = freshDir(u"suite"_s);
    writeAll(dir + u"utf8.ini"_s, "\xEF\xBB\xBF[Раздел]\nkey=\xD0\xAF\r");
    writeAll(dir + u"ansi.ini"_s, "[\xD0\xE0\xE7\xE4\xE5\xEB]\r\nkey=\xDF");
    const QStringList expected{u"[Раздел]"_s, u"key=Я"_s};
    EXPECT_EQ(TextFile::readSuiteLines(dir + u"utf8.ini"_s).value(), expected);
    EXPECT_EQ(TextFile::readSuiteLines(dir + u"ansi.ini"_s).value(), expected);
    for (const QString &name : {u"utf8.ini"_s, u"ansi.ini"_s}) {
        const Result<SuiteLines> lines = TextFile::readSuiteFileLines(dir + name);
        ASSERT_TRUE(lines.ok());
        EXPECT_EQ(TextFile::splitLines(lines->leadingText(lines->size())), expected);
    }
    EXPECT_FALSE(TextFile::readSuiteFileLines(dir + u"missing.ini"_s).ok());

    // writeSuiteLines puts CR LF after every line, the last included.
    ASSERT_TRUE(TextFile::writeSuiteLines(dir + u"out.ini"_s, expected).ok());
    EXPECT_EQ(readAll(dir + u"out.ini"_s), "[\xD0\xA0\xD0\xB0\xD0\xB7\xD0\xB4\xD0\xB5\xD0\xBB]\r\nkey=\xD0\xAF\r\n");
    ASSERT_TRUE(TextFile::writeSuiteText(dir + u"text.txt"_s, u"a\nb"_s).ok());
    // writeSuiteText turns LF into CR LF but adds no end after the last line.
    EXPECT_EQ(readAll(dir + u"text.txt"_s), "a\r\nb");
}

// writeBytes with its private flag set creates the file with mode 0600 and keeps that mode on a
// rewrite. Without the flag, an existing file keeps its 0644 and a new file gets 0666 less the
// umask.
TEST(AtomicWrite, PrivateFilesGetMode0600AndOthersKeepTheirMode)
{
    const QString dir = freshDir(u"atomic"_s);
    const QString secret = dir + u"secret.dat"_s;
    ASSERT_TRUE(TextFile::writeBytes(secret, "one", true).ok());
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(secret).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Rewriting a private file keeps it private.
    ASSERT_TRUE(TextFile::writeBytes(secret, "two", true).ok());
    ASSERT_EQ(::stat(QFile::encodeName(secret).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(readAll(secret), "two");

    const QString shared = dir + u"shared.txt"_s;
    writeAll(shared, "old");
    ::chmod(QFile::encodeName(shared).constData(), 0644);
    ASSERT_TRUE(TextFile::writeBytes(shared, "new").ok());
    ASSERT_EQ(::stat(QFile::encodeName(shared).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(readAll(shared), "new");

    // A new ordinary file gets the usual mode, not the temporary file's 0600.
    const mode_t oldMask = ::umask(022);
    const QString fresh = dir + u"fresh.html"_s;
    ASSERT_TRUE(TextFile::writeBytes(fresh, "<p>").ok());
    ::umask(oldMask);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(AtomicWrite, FailedWriteKeepsTheOldFile)
{
    const QString dir = freshDir(u"failing"_s);
    // A folder where the file should be: the write fails and the folder stays.
    QDir().mkpath(dir + u"taken/inner"_s);
    // When a folder stands where the file should be, the write fails and the folder and its
    // contents stay.
    EXPECT_FALSE(TextFile::writeBytes(dir + u"taken"_s, "data").ok());
    EXPECT_TRUE(QFileInfo(dir + u"taken/inner"_s).isDir());
    // A missing folder: an error, not a crash.
    const Status missing = TextFile::writeBytes(dir + u"nowhere/file.txt"_s, "data");
    EXPECT_FALSE(missing.ok());
    // The error text names the path that could not be written.
    EXPECT_TRUE(missing.error().contains(u"nowhere/file.txt"_s));
}

TEST(AtomicWrite, ReadOnlyFolderKeepsTheOldFile)
{
    // Permission bits do not stop root, so the test would prove nothing as root.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    const QString locked = freshDir(u"locked"_s);
    QDir().mkpath(locked);
    writeAll(locked + u"page.html"_s, "old contents");
    ::chmod(QFile::encodeName(locked).constData(), 0555);
    // The folder is 0555, so nothing can be created in it, and the write must fail without
    // touching page.html.
    EXPECT_FALSE(TextFile::writeBytes(locked + u"page.html"_s, "new").ok());
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    EXPECT_EQ(readAll(locked + u"page.html"_s), "old contents");
}

} // namespace

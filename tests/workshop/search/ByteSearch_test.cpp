// SPDX-License-Identifier: GPL-3.0-or-later
// The project search engine against GNU grep on the same files: every hit grep finds, on
// the same line, with the same text; charsets other than UTF-8 through iconv; texts that
// span lines whatever the file's line ends; long lines shown as a window around the hit.
#include "platform/Charsets.h"
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"
#include "workshop/search/ByteMatcher.h"
#include "workshop/search/FileSearch.h"
#include "workshop/search/LiteralScan.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray run(const QString &program, const QStringList &args)
{
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_LE(process.exitCode(), 1) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

struct GrepCase
{
    const char *name;
    QByteArray bytes;         // the file
    QString find;
    FindOptions options;
    QStringList grep;         // grep's options and pattern, before the file
    const char *charset = nullptr;   // the file's charset when not UTF-8: grep reads it through iconv
};

void PrintTo(const GrepCase &c, std::ostream *os) { *os << c.name; }

QByteArray repeated(const QByteArray &piece, int times)
{
    QByteArray bytes;
    for (int i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

const QByteArray Words = "<p>Pagekiln pagekiln PAGEKILN Pagekilns xPagekiln</p>\n"
                         "<td>table Table TABLE tables _table table_ 1table table2 йtable tableё (table) "
                         "таблица table</td>\r\n"
                         "<a href=\"page1237.html\">x</a> <a href=\"page12a7.html\">y</a> href=\"page9997.html\"\n"
                         "no hits on this line\n";

class GrepExactness : public ::testing::TestWithParam<GrepCase>
{
};

TEST_P(GrepExactness, FindsWhatGrepFindsOnTheSameLines)
{
    const GrepCase &c = GetParam();
    const QString folder = TestSupport::freshDir(u"grep_"_s + QString::fromLatin1(c.name).replace(u' ', u'_'));
    const QString file = folder + u"page.html"_s;
    ASSERT_TRUE(TextFile::writeBytes(file, c.bytes).ok());
    QString grepFile = file;
    if (c.charset) {
        grepFile = folder + u"page-utf8.html"_s;
        ASSERT_TRUE(TextFile::writeBytes(grepFile, run(u"iconv"_s, {u"-f"_s, QString::fromLatin1(c.charset), u"-t"_s, u"UTF-8"_s, file})).ok());
    }
    const QList<QByteArray> expected = run(u"grep"_s, QStringList{u"-o"_s, u"-n"_s} + c.grep + QStringList{u"--"_s, grepFile}).split('\n');

    const Result<ByteMatcher> matcher = ByteMatcher::make(c.find, c.options);
    ASSERT_TRUE(matcher.ok()) << matcher.error().toStdString();
    const Result<SearchedFile> searched = searchFile(file, *matcher);
    ASSERT_TRUE(searched.ok()) << searched.error().toStdString();
    QList<QByteArray> found;
    for (const FileHit &hit : searched->hits)
        found.append(QByteArray::number(hit.line) + ':' + searched->subject().sliced(hit.start, hit.length).toByteArray());
    found.append(QByteArray());   // grep's output ends with a line end
    EXPECT_GT(found.size(), 1) << "a case that finds nothing proves nothing";
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GrepExactness,
    ::testing::Values(
        GrepCase{"literal", repeated(Words, 50), u"Pagekiln"_s, {true, false, false}, {u"-F"_s, u"Pagekiln"_s}},
        GrepCase{"case-blind literal", repeated(Words, 50), u"pageKILN"_s, {false, false, false},
                 {u"-i"_s, u"-F"_s, u"pagekiln"_s}},
        GrepCase{"case-blind word", repeated(Words, 50), u"TABLE"_s, {false, true, false},
                 {u"-i"_s, u"-w"_s, u"-F"_s, u"TABLE"_s}},
        GrepCase{"regex", repeated(Words, 50), uR"(href="page[0-9]{3}7\.html")"_s, {false, false, true},
                 {u"-P"_s, uR"(href="page[0-9]{3}7\.html")"_s}},
        GrepCase{"Cyrillic word in a Windows-1251 page",
                 Charsets::encodeCp1251(u"<p>Страница и страница, СТРАНИЦА</p>\r\n<p>нет</p>\r\nстраницы страница\r\n"_s),
                 u"страница"_s, {false, true, false}, {u"-i"_s, u"-w"_s, u"страница"_s}, "CP1251"},
        GrepCase{"ASCII word in a KOI8-R page",
                 "<meta charset=\"koi8-r\">\n\xF3\xD4\xD2\xC1\xCE\xC9\xC3\xC1 table\n\xD4\xC1\xC2table table\n",
                 u"table"_s, {true, true, false}, {u"-w"_s, u"table"_s}, "KOI8-R"},
        GrepCase{"one very long line", "<script>" + repeated("var a=\"needle\";var b=1;", 40000) + "</script>\n",
                 u"needle"_s, {true, false, false}, {u"-F"_s, u"needle"_s}}));

// grep -z reads the whole file as one line, so a pattern may span its line ends.
int grepAcrossLines(const QString &file, const QString &pattern)
{
    return int(run(u"grep"_s, {u"-z"_s, u"-o"_s, u"-P"_s, pattern, file}).count('\0'));
}

TEST(ByteSearch, ATextWithALineBreakMatchesEveryLineEnd)
{
    const QString folder = TestSupport::freshDir(u"bytesearch_lines"_s);
    const struct
    {
        const char *name;
        QByteArray end;
    } files[] = {{"lf", "\n"}, {"crlf", "\r\n"}, {"cr", "\r"}, {"mixed", ""}};
    for (const auto &f : files) {
        QByteArray bytes;
        for (int i = 0; i < 30; ++i) {
            const QByteArray end = f.end.isEmpty() ? QList<QByteArray>{"\n", "\r\n", "\r"}[i % 3] : f.end;
            bytes += "<p>end</p>" + end + "<p>start " + QByteArray::number(i) + "</p>" + end;
        }
        const QString file = folder + QString::fromLatin1(f.name) + u".html"_s;
        ASSERT_TRUE(TextFile::writeBytes(file, bytes).ok());
        const int expected = grepAcrossLines(file, uR"(</p>(\r\n|\n|\r)<p>start)"_s);
        EXPECT_EQ(expected, 30) << f.name;
        for (const QString &find : {u"</p>\n<p>start"_s, u"</p>\r\n<p>start"_s, u"</p>\r<p>START"_s}) {
            const Result<ByteMatcher> matcher = ByteMatcher::make(find, {});
            const Result<SearchedFile> searched = searchFile(file, *matcher);
            ASSERT_TRUE(searched.ok());
            EXPECT_EQ(searched->hits.size(), expected) << f.name;
            // Lines count CR LF, LF and a lone CR as one line end each.
            EXPECT_EQ(searched->hits.last().line, 59) << f.name;
        }
    }
}

TEST(ByteSearch, ALongLineIsShownAsAWindowAroundEachHit)
{
    const QByteArray line = repeated("abcdefghij", 100000) + "needle" + repeated("klmnopqrst", 100000);
    const QString file = TestSupport::freshDir(u"bytesearch_window"_s) + u"index.js"_s;
    ASSERT_TRUE(TextFile::writeBytes(file, "first\n" + line + "\nlast needle\n").ok());
    const Result<ByteMatcher> matcher = ByteMatcher::make(u"needle"_s, {true, false, false});
    const Result<SearchedFile> searched = searchFile(file, *matcher);
    ASSERT_TRUE(searched.ok());
    ASSERT_EQ(searched->hits.size(), 2);
    const FileHit &hit = searched->hits[0];
    EXPECT_EQ((std::tuple{hit.line, hit.column, hit.fileOffset}), (std::tuple{qint64(2), qsizetype(1000001), qint64(1000006)}));

    const HitContext window = hitContext(searched->subject(), hit, 200);
    EXPECT_EQ(window.text.size(), 200);
    EXPECT_TRUE(window.cutBefore);
    EXPECT_TRUE(window.cutAfter);
    EXPECT_EQ(window.text.sliced(window.matchStart, window.matchLength).toByteArray(), "needle");
    EXPECT_EQ(window.matchStart, 97);

    const HitContext whole = hitContext(searched->subject(), hit, 0);
    EXPECT_EQ(whole.text.toByteArray(), line);
    const HitContext last = hitContext(searched->subject(), searched->hits[1], 200);
    EXPECT_EQ(last.text.toByteArray(), "last needle");
    EXPECT_FALSE(last.cutBefore || last.cutAfter);
}

// Windows and columns on lines that mix runs of ASCII (counted many bytes at a time) with
// two- and four-byte characters, the hit at every kind of place: the window holds the hit,
// about as many characters as asked, starts and ends on whole characters, and says where it
// cut; the column counts UTF-16 units as the editor does.
TEST(ByteSearch, WindowsAndColumnsOnMixedLinesAreExact)
{
    const struct
    {
        QString before;
        QString after;
        int maxColumns;
    } cases[] = {
        {QString(300, u'a'), QString(300, u'b'), 200},
        {u"я"_s.repeated(300), u"ж"_s.repeated(300), 200},
        {u"abcdefg\U0001F600я"_s.repeated(40), u"\U0001F600xyzя"_s.repeated(40), 200},
        {u"ab"_s + u"я"_s.repeated(7) + QString(301, u'c'), QString(7, u'd') + u"я"_s.repeated(301), 50},
        {QString(13, u'a'), QString(5, u'b'), 200},
        {u"я"_s.repeated(3), QString(900, u'q'), 9},
    };
    const QString folder = TestSupport::freshDir(u"bytesearch_mixed"_s);
    const Result<ByteMatcher> matcher = ByteMatcher::make(u"NEEDLE"_s, {true, false, false});
    for (const auto &c : cases) {
        const QString line = c.before + u"NEEDLE"_s + c.after;
        const QString file = folder + u"page.html"_s;
        ASSERT_TRUE(TextFile::writeBytes(file, "top\n" + line.toUtf8() + "\n").ok());
        const Result<SearchedFile> searched = searchFile(file, *matcher);
        ASSERT_TRUE(searched.ok());
        ASSERT_EQ(searched->hits.size(), 1);
        const FileHit &hit = searched->hits[0];
        EXPECT_EQ(hit.column, c.before.size() + 1) << c.before.size();
        const HitContext window = hitContext(searched->subject(), hit, c.maxColumns);
        const QString shown = QString::fromUtf8(window.text);
        EXPECT_EQ(shown.toUtf8(), window.text.toByteArray()) << "cut inside a character";
        EXPECT_TRUE(line.contains(shown));
        EXPECT_EQ(window.text.sliced(window.matchStart, window.matchLength).toByteArray(), "NEEDLE");
        const qsizetype characters = shown.toUcs4().size();
        const qsizetype lineCharacters = line.toUcs4().size();
        EXPECT_EQ(characters, std::min<qsizetype>(lineCharacters, c.maxColumns)) << shown.toStdString();
        EXPECT_EQ(window.cutBefore, !line.startsWith(shown));
        EXPECT_EQ(window.cutAfter, !line.endsWith(shown));
    }
}

// Lines between hits are counted in bulk: far apart, across thousands of lines and many
// kilobytes, the line numbers stay exact whatever the line ends.
TEST(ByteSearch, LineNumbersOfHitsFarApartAreExact)
{
    const QString file = TestSupport::freshDir(u"bytesearch_lines"_s) + u"long.txt"_s;
    const Result<ByteMatcher> matcher = ByteMatcher::make(u"needle"_s, {true, false, false});
    for (const QByteArray &end : {QByteArray("\n"), QByteArray("\r\n")}) {
        QByteArray text;
        for (int line = 1; line <= 20000; ++line)
            text += (line % 997 == 0 ? "a needle" : "filler line " + QByteArray::number(line)) + end;
        ASSERT_TRUE(TextFile::writeBytes(file, text).ok());
        const Result<SearchedFile> searched = searchFile(file, *matcher);
        ASSERT_TRUE(searched.ok());
        ASSERT_EQ(searched->hits.size(), 20);
        for (qsizetype k = 0; k < 20; ++k) {
            EXPECT_EQ(searched->hits[k].line, 997 * (k + 1)) << end.toHex().constData();
            EXPECT_EQ(searched->hits[k].column, 3);
        }
    }
}

TEST(ByteSearch, MissingFilesHaveNoHitsAndUnreadableOnesFail)
{
    const QString folder = TestSupport::freshDir(u"bytesearch_files"_s);
    const Result<ByteMatcher> matcher = ByteMatcher::make(u"x"_s, {});
    const Result<SearchedFile> missing = searchFile(folder + u"gone.html"_s, *matcher);
    ASSERT_TRUE(missing.ok());
    EXPECT_TRUE(missing->missing());
    const QString locked = folder + u"locked.html"_s;
    ASSERT_TRUE(TextFile::writeBytes(locked, "x").ok());
    QFile::setPermissions(locked, {});
    if (QFile(locked).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running as root: every file can be read";
    const Result<SearchedFile> failed = searchFile(locked, *matcher);
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().contains(locked)) << failed.error().toStdString();
}

} // namespace

namespace {

qsizetype plainFind(QByteArrayView haystack, QByteArrayView needle, qsizetype from, bool caseBlind)
{
    for (qsizetype at = from; at + needle.size() <= haystack.size(); ++at) {
        const QByteArrayView here = haystack.sliced(at, needle.size());
        if (caseBlind ? here.compare(needle, Qt::CaseInsensitive) == 0 : here == needle)
            return at;
    }
    return -1;
}

} // namespace

// The literal scan looks at many places at once: a needle at every offset of a block, in
// either case, among near misses (its anchor bytes apart, its other case), is found where a
// plain scan finds it, and nothing else is.
TEST(LiteralScanning, FindsWhatAPlainScanFinds)
{
    const struct
    {
        QByteArray needle;
        bool caseBlind;
    } needles[] = {{"Pagekiln", false}, {"pagekiln", true}, {"charset", true}, {"<p>=", true},
                   {"x7", false}, {"Q", false}, {"q", true}, {"\xD1\x82\xD0\xB0", false}};
    for (const auto &n : needles) {
        const LiteralScan scan(n.needle, n.caseBlind);
        // Near misses: each anchor alone, the needle cut short, the other case.
        QByteArray filler;
        for (int i = 0; filler.size() < 140; ++i)
            filler += n.needle.first(std::max<qsizetype>(1, n.needle.size() - 1 - i % 3)) + (i % 2 ? " " : "\r\n");
        for (qsizetype at = 0; at < 100; ++at) {
            QByteArray haystack = filler;
            const QByteArray placed = at % 2 && n.caseBlind ? n.needle.toUpper() : n.needle;
            haystack.replace(at, placed.size(), placed);
            for (const qsizetype from : {qsizetype(0), at, at + 1}) {
                ASSERT_EQ(scan.find(haystack, from), plainFind(haystack, n.needle, from, n.caseBlind))
                    << n.needle.constData() << " at " << at << " from " << from;
            }
        }
    }
}

// A case-blind k or s also matches the Kelvin sign or the long s, whose bytes hold no k or
// s: wherever one stands, even across the blocks the bytes are looked at in, it is found.
TEST(ByteSearch, TheKelvinSignAndTheLongSAreFoundAnywhere)
{
    const Result<ByteMatcher> matcher = ByteMatcher::make(u"kiss"_s, {false, false, false});
    ASSERT_TRUE(matcher.ok());
    for (const QByteArray &spelled : {QByteArray("\xE2\x84\xAAiss"), QByteArray("ki\xC5\xBFs")}) {
        for (qsizetype at = 0; at < 80; ++at) {
            const QByteArray text = QByteArray(at, 'x') + spelled + QByteArray(40, 'y');
            QList<qsizetype> starts;
            ASSERT_TRUE(matcher->forEach(text, [&](qsizetype start, qsizetype) {
                starts << start;
                return true;
            }).ok());
            EXPECT_EQ(starts, QList<qsizetype>{at}) << spelled.toHex().constData() << " at " << at;
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// HTML validation, the encoding audit and converting a site to UTF-8, on small fixtures.
#include "platform/Charsets.h"
#include "tests/support/TestSupport.h"
#include "tests/text/PrintQString.h"
#include "tests/workshop/search/SearchFixture.h"
#include "workshop/project/klPclasses.h"
#include "workshop/search/HtmlCheck.h"
#include "workshop/search/SiteCharsets.h"
#include "workshop/search/SiteRecode.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::readAll;
using TestSupport::writeAll;

namespace {

// Cuts the file name off the front by its length, so each finding reads ":line:column: kind:
// text".
QStringList shown(const QList<SiteFinding> &findings, const QString &file)
{
    QStringList out;
    for (const SiteFinding &f : findings)
        out << SiteFindings::lineText(f).mid(file.size());
    return out;
}

// Places are line and column in the page's bytes, and findings come in order of place. The
// misspelled tag yields an error and a warning at the same place, 4:1. A page with no problems
// gives an empty list.
TEST(HtmlCheck, ListsTidysErrorsAndWarningsWithTheirPlace)
{
    const QByteArray page = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n"
                            "<p>one <b>two</p>\n<tabel><tr><td>x</td></tr></tabel>\n</body></html>\n";
    const QList<SiteFinding> findings = HtmlCheck::checkText(page, u"/p.html"_s);
    EXPECT_EQ(shown(findings, u"/p.html"_s), (QStringList{u":3:8: HTML warning: missing </b> before </p>"_s,
                                                          u":4:1: HTML error: <tabel> is not recognized!"_s,
                                                          u":4:1: HTML warning: discarding unexpected <tabel>"_s,
                                                          u":4:16: HTML warning: inserting implicit <b>"_s,
                                                          u":4:27: HTML warning: discarding unexpected </tabel>"_s}));
    EXPECT_TRUE(HtmlCheck::checkText("<!DOCTYPE html>\n<html><head><title>t</title></head><body><p>ok</p></body></html>\n",
                                     u"/ok.html"_s)
                    .isEmpty());
}

// The check reads the project's pages from disk and must leave their bytes unchanged. The first
// finding belongs to index.html under root 0, unit 0.
TEST(HtmlCheck, ProjectPagesAreCheckedAndLeftAsTheyWere)
{
    const SiteFixture site(u"tidy"_s);
    const QByteArray before = readAll(site.path(u"www/index.html"_s));
    const QList<SiteFinding> findings = HtmlCheck::checkProject(site.project());
    ASSERT_FALSE(findings.isEmpty());
    EXPECT_EQ(findings[0].file, site.path(u"www/index.html"_s));
    EXPECT_EQ((std::pair{findings[0].rootIndex, findings[0].unitIndex}), (std::pair{0, 0}));
    EXPECT_EQ(readAll(site.path(u"www/index.html"_s)), before);
}

// One audit input: the file's bytes, whether they are HTML with meta charsets, the project code
// page, and the expected findings.
struct AuditCase
{
    const char *name;
    QByteArray bytes;
    bool html;
    QByteArray codePage;
    QStringList findings;   // lineText without the file name
};

void PrintTo(const AuditCase &c, std::ostream *os)
{
    *os << c.name;
}

class AuditTest : public ::testing::TestWithParam<AuditCase>
{
};

// Every case is audited under the name "/f", which shown() strips again.
TEST_P(AuditTest, ListsWhatDoesNotAgree)
{
    EXPECT_EQ(shown(SiteCharsets::auditFile(GetParam().bytes, GetParam().html, GetParam().codePage, u"/f"_s), u"/f"_s),
              GetParam().findings);
}

// The page's meta declares windows-1251, and its body holds non-ASCII bytes. It is used both as
// audit input and as a file to convert.
const QByteArray Cp1251Page = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\r\n"
                              "<p>\xcf\xf0\xe8\xe2\xe5\xf2</p>\r\n";

const AuditCase AuditCases[] = {
    {"windows-1251 page in its code page", Cp1251Page, true, "Windows-1251", {}},
    {"windows-1251 page in a UTF-8 project", Cp1251Page, true, "UTF-8",
     {u":1:61: charset differs from code page: windows-1251 (meta), code page UTF-8"_s}},
    {"UTF-8 page with a stray byte", "<meta charset=\"utf-8\">\n<p>\xd0\x9f\xd1\x80\n<p>a\xff</p>", true, "UTF-8",
     {u":3:5: bytes not in charset: byte 0xff is not utf-8 (meta)"_s}},
    {"Latin-1 byte in a UTF-8 code page", "body { content: \"\xe9\" }", false, "UTF-8",
     {u":1:18: bytes not in charset: byte 0xe9 is not UTF-8 (code page)"_s}},
    {"byte-order mark", "\xEF\xBB\xBFp { }", false, "windows-1251",
     {u":1:1: charset differs from code page: UTF-8 (byte-order mark), code page windows-1251"_s}},
    {"mixed line ends", "a\r\nb\r\nc\nd\r\n", false, "UTF-8", {u":3:2: mixed line ends: CR LF 3, LF 1, CR 0"_s}},
    {"one kind of line end", "a\nb\nc\n", false, "UTF-8", {}},
    {"cp1251 is windows-1251", "<meta charset=cp1251><p>\xcf", true, "Windows-1251", {}},
};

INSTANTIATE_TEST_SUITE_P(Files, AuditTest, ::testing::ValuesIn(AuditCases));

class RecodeTest : public ::testing::Test
{
protected:
    // Each test gets its own copy of the site with three files overwritten: about.html in
    // windows-1251, item.html declared as UTF-8, and style.css with both CR LF and LF ends.
    RecodeTest() : site(u"recode"_s)
    {
        writeAll(site.path(u"www/about.html"_s), Cp1251Page);
        // Declared UTF-8, but one byte is not: converting could only guess it.
        writeAll(site.path(u"www/news/item.html"_s), "<meta charset=utf-8>\n<p>\xd0\x9f \xcf</p>\n");
        writeAll(site.path(u"www/style.css"_s), "p { }\r\nb { }\n");
    }
    SiteFixture site;
};

// Only about.html is converted. Its meta value and body are rewritten, and its CR LF ends are
// kept. The project and its root take the canonical spelling "UTF-8", though "utf-8" was asked
// for, and the project is marked modified.
TEST_F(RecodeTest, ConvertsKeepsLineEndsBacksUpAndLeavesLossyFilesAlone)
{
    const QByteArray itemBefore = readAll(site.path(u"www/news/item.html"_s));
    const QByteArray indexBefore = readAll(site.path(u"www/index.html"_s));
    const QDateTime now(QDate(2026, 12, 13), QTime(4, 5, 6));
    Result<SiteRecode::Outcome> outcome = SiteRecode::recode(site.project(), "utf-8", now);
    ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();

    EXPECT_EQ(outcome->converted, QStringList{site.path(u"www/about.html"_s)});
    EXPECT_EQ(readAll(site.path(u"www/about.html"_s)),
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
              "<p>\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82</p>\r\n");
    ASSERT_EQ(outcome->leftAlone.size(), 1);
    EXPECT_EQ(outcome->leftAlone[0].file, site.path(u"www/news/item.html"_s));
    EXPECT_EQ(readAll(site.path(u"www/news/item.html"_s)), itemBefore);
    EXPECT_EQ(readAll(site.path(u"www/index.html"_s)), indexBefore);   // ASCII without a meta: nothing to change
    EXPECT_EQ(readAll(site.path(u"www/style.css"_s)), "p { }\r\nb { }\n");

    // The backup folder sits directly in the site folder and is named from the time passed in, as
    // yyyyMMdd-hhmmss, so the test can predict it. It holds only the converted files, at their
    // relative paths.
    const QString backup = site.folder + u"site-backup-20261213-040506/"_s;
    EXPECT_EQ(outcome->backupFolder, backup);
    EXPECT_EQ(readAll(backup + u"www/about.html"_s), Cp1251Page);
    EXPECT_EQ(QDir(backup + u"www"_s).entryList(QDir::Files), QStringList{u"about.html"_s});

    EXPECT_EQ(site.project().Decoration.CodePageName, u"UTF-8"_s);
    EXPECT_EQ(site.project().GetRoot(0)->Decoration.CodePageName, u"UTF-8"_s);
    EXPECT_TRUE(site.project().Modified);
    // The converted site agrees with its new code page, but for the file left alone.
    QStringList files;
    // Mixed line ends are skipped here because conversion keeps line ends. Every other finding
    // must come from the file that was left alone.
    for (const SiteFinding &f : SiteCharsets::auditProject(site.project()))
        if (f.kind != SiteFinding::Kind::MixedLineEnds)
            files << f.file;
    EXPECT_EQ(files, QStringList{site.path(u"www/news/item.html"_s)});
}

// The reason text names the target charset as it was asked for. A file left alone keeps its bytes
// exactly.
TEST_F(RecodeTest, AFileTheCharsetCannotHoldIsLeftAlone)
{
    writeAll(site.path(u"www/news/item.html"_s), "<meta charset=utf-8>\n<p>\xd0\x9f \xe2\x9c\x93</p>\n");   // П ✓
    const QByteArray before = readAll(site.path(u"www/news/item.html"_s));
    Result<SiteRecode::Outcome> outcome = SiteRecode::recode(site.project(), "windows-1251", QDateTime::currentDateTime());
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome->leftAlone.size(), 1);
    EXPECT_EQ(outcome->leftAlone[0].file, site.path(u"www/news/item.html"_s));
    EXPECT_EQ(outcome->leftAlone[0].reason, u"windows-1251 cannot hold all its characters"_s);
    EXPECT_EQ(readAll(site.path(u"www/news/item.html"_s)), before);
    EXPECT_TRUE(outcome->converted.isEmpty());   // the others are windows-1251 or ASCII already
}

// The callback runs after each file, with done counting the files so far. Returning false after
// the first file stops the run, and stopping is not an error: the outcome is ok with cancelled
// set. The file already converted stays converted and backed up. The code page is not changed and
// the project is not marked modified.
TEST_F(RecodeTest, StoppedItKeepsEachFileWholeAndTheCodePage)
{
    writeAll(site.path(u"www/index.html"_s), Cp1251Page);   // the first text file of the project
    const QString codePage = site.project().Decoration.CodePageName;
    const QByteArray aboutBefore = readAll(site.path(u"www/about.html"_s));
    int heard = 0;
    Result<SiteRecode::Outcome> outcome = SiteRecode::recode(site.project(), "utf-8", QDateTime::currentDateTime(),
                                                             [&heard](int done, int total) {
                                                                 ++heard;
                                                                 EXPECT_EQ(done, 1);
                                                                 EXPECT_GT(total, 3);
                                                                 return false;
                                                             });
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(outcome->cancelled);
    EXPECT_EQ(outcome->converted, QStringList{site.path(u"www/index.html"_s)});
    EXPECT_EQ(readAll(site.path(u"www/index.html"_s)),
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
              "<p>\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82</p>\r\n");
    EXPECT_EQ(readAll(site.path(u"www/about.html"_s)), aboutBefore);   // not reached: as it was
    EXPECT_FALSE(outcome->backupFolder.isEmpty());
    EXPECT_EQ(readAll(outcome->backupFolder + u"www/index.html"_s), Cp1251Page);
    EXPECT_EQ(site.project().Decoration.CodePageName, codePage);
    EXPECT_FALSE(site.project().Modified);
}

// The unary plus turns each captureless lambda into a function pointer, so the list has one
// element type. Each check reports done as 1 and then 2. At 2 the callback returns false, so no
// third call comes.
TEST(SiteChecksProgress, AuditAndHtmlCheckStopWhenTold)
{
    const SiteFixture site(u"stopped"_s);
    for (auto check : {+[](const TProject &p, const std::function<bool(int, int)> &f) { return SiteCharsets::auditProject(p, f); },
                       +[](const TProject &p, const std::function<bool(int, int)> &f) { return HtmlCheck::checkProject(p, f); }}) {
        QList<int> done;
        check(site.project(), [&done](int d, int) {
            done << d;
            return d < 2;
        });
        EXPECT_EQ(done, (QList<int>{1, 2}));
    }
}

} // namespace

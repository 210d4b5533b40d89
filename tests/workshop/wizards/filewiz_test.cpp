// SPDX-License-Identifier: GPL-3.0-or-later
// The page header wizard's texts: exact pages for the option combinations, each checked
// by tidy for its doctype; the style text; writing a page in and out of a project.
#include "TidyCheck.h"
#include "WizardTestHost.h"

#include "platform/LineEnds.h"
#include "platform/NewFileLineEnd.h"
#include "platform/ProgramDir.h"
#include "platform/TextFile.h"
#include "tests/support/TestLanguage.h"
#include "tests/support/TestSupport.h"
#include "workshop/wizards/filewiz.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Expected pages end every line with CRLF, the last one included, as the composed text does.
QString lines(const QStringList &list) { return list.join(u"\r\n"_s) + u"\r\n"_s; }

// Left without its closing so HTML cases can add ">" and XHTML cases " />".
const QString Generator = u" <META NAME=\"Generator\" CONTENT=\"Tarvo Pagekiln 3.5 (pagekiln.tarvo.example)\""_s;

// Base answers for every page case: keywords, description and a charset all switched on, and each
// case changes only what it tests.
FileWizAnswers homePage()
{
    FileWizAnswers a;
    a.Title = u"Home"_s;
    a.KeyChk = true;
    a.Key = u"site, pages"_s;
    a.DescrChk = true;
    a.Descr = u"My site"_s;
    a.InsCharset = true;
    a.Charset = u"Windows-1251"_s;
    return a;
}

// The syntax behind the default page: upper-case HTML, not XHTML, in Russian, with the author that
// the Author META shows.
const PageSyntax Plain{false, false, u"Russian"_s, u"Ivan Petrov"_s};

// set edits the base answers and syntax; expected holds the page's lines without their line ends,
// which lines() adds.
struct PageCase
{
    const char *name;
    std::function<void(FileWizAnswers &, PageSyntax &)> set;
    QStringList expected;
    bool xml = false;   // checked as XML
};

class PageTest : public ::testing::TestWithParam<PageCase>
{};

// The CSS file name is passed only when CSSinFile is set, so cases that don't ask for an external
// sheet get the inline style block.
TEST_P(PageTest, ExactTextAndWellFormed)
{
    FileWizAnswers a = homePage();
    PageSyntax syntax = Plain;
    GetParam().set(a, syntax);
    const QString page = ComposePage(a, syntax, a.decor.CSSinFile ? a.decor.CSSfilename : QString());
    EXPECT_EQ(page, lines(GetParam().expected));
    // The page is written out and judged by tidy against its own DOCTYPE, as XML for the XHTML
    // cases.
    const QString file = TestSupport::scratchDir() + u"tidy.html"_s;
    TestSupport::writeAll(file, page.toUtf8());
    EXPECT_TRUE(TidyClean(file, GetParam().xml));
}

// The style block for default decoration. The XHTML case reuses only its inner lines, through
// mid(1, size - 2), since its opening and closing lines change case there.
const QStringList DefaultStyle{u"<STYLE TYPE=\"text/css\"><!--"_s, u"BODY {"_s,
                               u" background: #FFFFFF;"_s, u" color: #000000;}"_s,
                               u"A:link {color: #0000FF}"_s, u"A:visited {color: #7F007F}"_s,
                               u"A:active {color: #FF0000}"_s, u"A:hover {color: #00FF00}"_s,
                               u"--></STYLE>"_s};

// The default doctype is HTML 4.0 Transitional, and with CSS on, the colours sit in the style
// block, so BODY has no attributes; the empty line is the body's content.
QStringList defaultPage()
{
    return QStringList{u"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"_s,
                       u"<HTML>"_s, u"<HEAD>"_s, u" <TITLE>Home</TITLE>"_s,
                       u" <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; Charset=Windows-1251\">"_s,
                       u" <META NAME=\"KeyWords\" CONTENT=\"site, pages\">"_s,
                       u" <META NAME=\"Description\" CONTENT=\"My site\">"_s,
                       u" <META NAME=\"Author\" CONTENT=\"Ivan Petrov\">"_s, Generator + u">"_s}
           + DefaultStyle + QStringList{u"</HEAD>"_s, u"<BODY>"_s, u""_s, u"</BODY>"_s, u"</HTML>"_s};
}

// The lower-case expectation is derived from the default page. The DOCTYPE line is skipped, and
// selectors such as "BODY {" stay upper case because only "BODY>" is replaced. replace() is
// case-sensitive, so values like Content-Type are untouched.
QStringList lowered(QStringList page)
{
    for (QString &line : page) {
        if (!line.startsWith(u"<!DOCTYPE"_s))
            line = line.replace(u"<HTML>"_s, u"<html>"_s).replace(u"HEAD>"_s, u"head>"_s)
                       .replace(u"TITLE>"_s, u"title>"_s).replace(u"<META"_s, u"<meta"_s)
                       .replace(u"HTTP-EQUIV="_s, u"http-equiv="_s).replace(u"CONTENT="_s, u"content="_s)
                       .replace(u"NAME="_s, u"name="_s).replace(u"STYLE"_s, u"style"_s)
                       .replace(u"TYPE="_s, u"type="_s).replace(u"BODY>"_s, u"body>"_s)
                       .replace(u"</HTML>"_s, u"</html>"_s);
    }
    return page;
}

// Every case name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Combinations, PageTest,
    ::testing::Values(
        PageCase{"Defaults", [](FileWizAnswers &, PageSyntax &) {}, defaultPage()},
        PageCase{"LowerCase", [](FileWizAnswers &, PageSyntax &s) { s.Lowercase = true; },
                 lowered(defaultPage())},
        PageCase{"Xhtml11",
                 [](FileWizAnswers &a, PageSyntax &s) {
                     // Without a charset the Content-Type is bare "text/xml", yet the XML
                     // declaration still names UTF-8. With CSS off the colours move to body
                     // attributes, and Russian gives lang "ru".
                     s.UseXHTML = s.Lowercase = true;
                     a.Doctype = u"-//W3C//DTD XHTML 1.1//EN"_s;
                     a.InsCharset = false;
                     a.decor.UseCSS = false;
                 },
                 QStringList{u"<?xml version=\"1.1\" encoding=\"UTF-8\"?>"_s,
                             u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\">"_s,
                             u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"ru\" lang=\"ru\">"_s,
                             u"<head>"_s, u" <title>Home</title>"_s,
                             u" <meta http-equiv=\"Content-Type\" content=\"text/xml\" />"_s,
                             u" <meta name=\"KeyWords\" content=\"site, pages\" />"_s,
                             u" <meta name=\"Description\" content=\"My site\" />"_s,
                             u" <meta name=\"Author\" content=\"Ivan Petrov\" />"_s,
                             u" <meta name=\"Generator\" content=\"Tarvo Pagekiln 3.5 (pagekiln.tarvo.example)\" />"_s,
                             u"</head>"_s,
                             u"<body text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" vlink=\"#7F007F\" bgcolor=\"#FFFFFF\">"_s,
                             u""_s, u"</body>"_s, u"</html>"_s},
                 true},
        PageCase{"Xhtml10StrictStyleBlockUtf8",
                 [](FileWizAnswers &a, PageSyntax &s) {
                     // The XHTML 1.0 doctype gives XML version 1.0, English gives lang "en", and
                     // the charset is appended to text/xml. The style rules inside the lower-case
                     // style element keep their own case.
                     s.UseXHTML = s.Lowercase = true;
                     s.LangName = u"English"_s;
                     a.Doctype = u"-//W3C//DTD XHTML 1.0 Strict//EN"_s;
                     a.Charset = u"UTF-8"_s;
                 },
                 QStringList{u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s,
                             u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">"_s,
                             u"<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">"_s,
                             u"<head>"_s, u" <title>Home</title>"_s,
                             u" <meta http-equiv=\"Content-Type\" content=\"text/xml; Charset=UTF-8\" />"_s,
                             u" <meta name=\"KeyWords\" content=\"site, pages\" />"_s,
                             u" <meta name=\"Description\" content=\"My site\" />"_s,
                             u" <meta name=\"Author\" content=\"Ivan Petrov\" />"_s,
                             u" <meta name=\"Generator\" content=\"Tarvo Pagekiln 3.5 (pagekiln.tarvo.example)\" />"_s,
                             u"<style type=\"text/css\"><!--"_s}
                     + DefaultStyle.mid(1, DefaultStyle.size() - 2)
                     + QStringList{u"--></style>"_s, u"</head>"_s, u"<body>"_s, u""_s,
                                   u"</body>"_s, u"</html>"_s},
                 true},
        PageCase{"Html32WithoutCharsetOrTitle",
                 [](FileWizAnswers &a, PageSyntax &) {
                     // Keywords and description are dropped and Content-Type has no charset; the
                     // title remains despite the case's name. The background picture is written by
                     // file name only, "back.gif", not by its full path.
                     a.Doctype = u"-//W3C//DTD HTML 3.2 Final//EN"_s;
                     a.InsCharset = false;
                     a.KeyChk = a.DescrChk = false;
                     a.decor.UseCSS = false;
                     a.decor.BgPicFn = u"/pics/back.gif"_s;
                 },
                 QStringList{u"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"_s,
                             u"<HTML>"_s, u"<HEAD>"_s, u" <TITLE>Home</TITLE>"_s,
                             u" <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">"_s,
                             u" <META NAME=\"Author\" CONTENT=\"Ivan Petrov\">"_s, Generator + u">"_s,
                             u"</HEAD>"_s,
                             u"<BODY TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#7F007F\" BGCOLOR=\"#FFFFFF\" BACKGROUND=\"back.gif\">"_s,
                             u""_s, u"</BODY>"_s, u"</HTML>"_s}},
        PageCase{"XhtmlOptionWithHtml401",
                 [](FileWizAnswers &a, PageSyntax &s) {
                     // XHTML with an HTML 4.01 doctype keeps upper-case tags and writes no XML
                     // declaration, but still closes empty elements with " />". CSSinFile turns
                     // the style block into a LINK to default.css.
                     s.UseXHTML = true;
                     a.Doctype = u"-//W3C//DTD HTML 4.01 Strict//EN"_s;
                     a.KeyChk = a.DescrChk = false;
                     a.decor.CSSinFile = true;
                     a.decor.CSSfilename = u"default.css"_s;
                 },
                 QStringList{u"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Strict//EN\">"_s,
                             u"<HTML>"_s, u"<HEAD>"_s, u" <TITLE>Home</TITLE>"_s,
                             u" <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; Charset=Windows-1251\" />"_s,
                             u" <META NAME=\"Author\" CONTENT=\"Ivan Petrov\" />"_s, Generator + u" />"_s,
                             u" <LINK REL=\"Stylesheet\" HREF=\"default.css\" TYPE=\"text/css\" />"_s,
                             u"</HEAD>"_s, u"<BODY>"_s, u""_s, u"</BODY>"_s, u"</HTML>"_s}},
        PageCase{"NoCssQuotesAndRefresh",
                 [](FileWizAnswers &a, PageSyntax &) {
                     // The title and description are escaped: & becomes &amp;, quotes become
                     // &quot;, and < and > become &lt; and &gt;. The Refresh META follows
                     // Content-Type and carries the seconds as given.
                     a.decor.UseCSS = false;
                     a.Title = u"Tom & \"Jerry\""_s;
                     a.Descr = u"say \"hi\" <b>"_s;
                     a.Refresh = true;
                     a.RefreshSec = 30;
                     a.KeyChk = false;
                     a.Charset = u"KOI8-R"_s;
                 },
                 QStringList{u"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"_s,
                             u"<HTML>"_s, u"<HEAD>"_s, u" <TITLE>Tom &amp; &quot;Jerry&quot;</TITLE>"_s,
                             u" <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; Charset=KOI8-R\">"_s,
                             u" <META HTTP-EQUIV=\"Refresh\" CONTENT=\"30\">"_s,
                             u" <META NAME=\"Description\" CONTENT=\"say &quot;hi&quot; &lt;b&gt;\">"_s,
                             u" <META NAME=\"Author\" CONTENT=\"Ivan Petrov\">"_s, Generator + u">"_s,
                             u"</HEAD>"_s,
                             u"<BODY TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#7F007F\" BGCOLOR=\"#FFFFFF\">"_s,
                             u""_s, u"</BODY>"_s, u"</HTML>"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

// Background shorthand order is colour, URL, horizontal, vertical, repeat, fixed. Here indices 2,
// 1 and 3 give center, top and no-repeat, and the second argument is the picture name used in
// URL(...).
TEST(StyleText, LinksFontsAndBackground)
{
    DecorAnswers d;
    d.UndLink = false;
    d.UndHLink = true;
    d.FontName = u"Verdana"_s;
    d.FontSz = 12;
    d.FontSzUnit = u"px"_s;
    d.BgPicFn = u"/pics/back.gif"_s;
    d.BgHorizPos = 2;
    d.BgVertPos = 1;
    d.BgRepeat = 3;
    d.BgFix = true;
    // A cleared visited colour drops the A:visited rule, and links left without underline get an
    // "A {text-decoration: none}" rule, with the underline put back on hover.
    d.VLinkColor.clear();
    EXPECT_EQ(ComposeStyleText(d, u"back.gif"_s),
              lines({u"BODY {"_s,
                     u" background: #FFFFFF URL(\"back.gif\") center top no-repeat fixed;"_s,
                     u" color: #000000; font-family: Verdana; font-size: 12px;}"_s,
                     u"A {text-decoration: none}"_s, u"A:link {color: #0000FF}"_s,
                     u"A:active {color: #FF0000}"_s,
                     u"A:hover {color: #00FF00; text-decoration: underline}"_s}));
    // With links underlined, hover takes the underline away instead.
    d.UndLink = true;
    EXPECT_TRUE(ComposeStyleText(d, {}).contains(u"A:hover {color: #00FF00; text-decoration: none}"_s));
    // Exporting to a sheet replaces all rules with a single LINK, in a shorter form than the
    // page's own LINK.
    d.ExportCSS = true;
    d.CSSfilename = u"site.css"_s;
    EXPECT_EQ(ComposeStyleText(d, {}), u"<LINK REL=STYLESHEET HREF=\"site.css\">"_s);
}

// No project and root -1: the picture is copied beside the page, the existing sheet is overwritten
// after one question, and the sheet refers to the picture by its bare name.
TEST(FileWizard, PageOutsideProjectCopiesPictureAndWritesSheet)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"outside"_s);
    const QString pics = TestSupport::freshDir(u"pics"_s);
    TestSupport::writeAll(pics + u"back.gif"_s, "GIF89a");
    TestSupport::writeAll(dir + u"site.css"_s, "old");
    FileWizAnswers a = homePage();
    a.decor.CSSinFile = true;
    a.decor.CSSfilename = u"site.css"_s;
    a.decor.BgPicFn = pics + u"back.gif"_s;
    // Consumed by the single overwrite question, checked on the next lines.
    host.scripted.queueAnswer(AskAnswer::Yes);   // replace site.css
    ASSERT_TRUE(FinishFileWizard({dir + u"page.htm"_s, nullptr, -1, {}, {}, false}, a, host));
    EXPECT_EQ(host.scripted.texts(), QStringList{u"Overwrite the existing file site.css?"_s});
    EXPECT_EQ(TestSupport::readAll(dir + u"back.gif"_s), "GIF89a");
    EXPECT_TRUE(TestSupport::readAll(dir + u"site.css"_s).contains("URL(\"back.gif\")"));
    const QByteArray page = TestSupport::readAll(dir + u"page.htm"_s);
    EXPECT_TRUE(page.contains("<LINK REL=\"Stylesheet\" HREF=\"site.css\" TYPE=\"text/css\">"));
    EXPECT_TRUE(page.endsWith("</HTML>\n\n"));   // line ends of new files: LF by default
    EXPECT_EQ(host.openPages, QStringList{dir + u"page.htm"_s});
}

// The page and the style sheet a wizard makes are new files of the user's: every line ends
// as the preference "Line ends of new files" says.
class NewFileLineEnds : public ::testing::TestWithParam<TextFile::LineEnd>
{
protected:
    // The preference outlives a test, so it goes back to LF; other tests, such as the one checking
    // "</HTML>\n\n", expect LF.
    void TearDown() override { ASSERT_TRUE(NewFileLineEnd::set(TextFile::LineEnd::Lf).ok()); }
};

// Both files must hold more than one line break so the check means something. withLineEnds leaves
// the text unchanged only when every line already ends as the preference says, and the last line
// must end too.
TEST_P(NewFileLineEnds, PageAndSheetFollowThePreference)
{
    ASSERT_TRUE(NewFileLineEnd::set(GetParam()).ok());
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"lineends"_s);
    FileWizAnswers a = homePage();
    a.decor.CSSinFile = true;
    a.decor.CSSfilename = u"site.css"_s;
    ASSERT_TRUE(FinishFileWizard({dir + u"page.htm"_s, nullptr, -1, {}, {}, false}, a, host));
    const QString end = TextFile::lineEndText(GetParam());
    for (const QString &name : {u"page.htm"_s, u"site.css"_s}) {
        const QString text = QString::fromUtf8(TestSupport::readAll(dir + name));
        ASSERT_GT(text.count(u'\n'), 1) << name.toStdString();
        EXPECT_EQ(TextFile::withLineEnds(text, GetParam()), text) << name.toStdString();
        EXPECT_TRUE(text.endsWith(end)) << name.toStdString();
    }
}

// Each preference is tried once, LF and CRLF.
INSTANTIATE_TEST_SUITE_P(Preference, NewFileLineEnds,
                         ::testing::Values(TextFile::LineEnd::Lf, TextFile::LineEnd::CrLf));

// makeProject never creates "missing", so writing the page fails. Exactly one message must name
// the target, and root 0 must get no unit.
TEST(FileWizard, UnwritablePageIsReportedAndNothingAdded)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"unwritable"_s);
    TProject &project = host.makeProject(dir);
    FileWizJob job{dir + u"MainRoot/missing/page.htm"_s, &project, 0, {}, {}, false};
    EXPECT_FALSE(FinishFileWizard(job, homePage(), host));
    ASSERT_EQ(host.scripted.shown.size(), 1);
    EXPECT_TRUE(host.scripted.shown[0].text.startsWith(u"Could not write the file "_s + job.target));
    EXPECT_EQ(project.GetRoot(0)->NumUnits(), 0);
}

// The page sits one folder below its root, so the link to the root's sheet must come out as
// "../site.css".
TEST(FileWizard, ProjectPageLinksSheetOfItsRootAndJoinsTheProject)
{
    WizardTestHost host;
    const QString dir = TestSupport::freshDir(u"inproject"_s);
    TProject &project = host.makeProject(dir);
    TProjectRoot *root = project.GetRoot(0);
    QDir().mkpath(dir + u"MainRoot/docs"_s);
    (void)project.AddDir(std::make_unique<TDir>(u"docs"_s), root);
    TestSupport::writeAll(dir + u"MainRoot/site.css"_s, "BODY {}");
    // The sheet joins the project without going through the host, so only the page shows up in
    // treeNodes later.
    TUnit *sheet = AddFileDirectly(project, 0, {}, {}, dir + u"MainRoot/site.css"_s, 1);
    ASSERT_TRUE(sheet);
    root->Decoration.StyleFile = u"site.css"_s;
    root->Decoration.UseCSS = true;
    // The root's decoration names the sheet by its unit index, which is how the wizard finds the
    // sheet of the page's root.
    root->Decoration.CSSFileID = sheet->Index;
    FileWizAnswers a = InitialFileWizAnswers(host.settings(), &project, 0, u"Docs"_s);
    // An absolute path is given here; the page must still get a path relative to itself.
    a.decor.CSSfilename = dir + u"MainRoot/site.css"_s;
    ASSERT_TRUE(FinishFileWizard({dir + u"MainRoot/docs/page.htm"_s, &project, 0, u"docs"_s, {}, false}, a, host));
    EXPECT_TRUE(TestSupport::readAll(dir + u"MainRoot/docs/page.htm"_s)
                    .contains("<LINK REL=\"Stylesheet\" HREF=\"../site.css\" TYPE=\"text/css\">"));
    // Unit 0 is the sheet and unit 1 the new page, filed under "docs".
    ASSERT_EQ(root->NumUnits(), 2);
    EXPECT_EQ(root->unit(1)->Dir, u"docs"_s);
    EXPECT_EQ(host.treeNodes, QStringList{u"page.htm"_s});
    EXPECT_EQ(host.openPages.size(), 1);
}

} // namespace

// The preview page of the page header wizard speaks the run's language: its own sample texts,
// and the suite's sample text while it is as shipped; a sample text the user wrote shows as is.
class PreviewLanguage : public testing::Test
{
protected:
    // Restores English and removes the sample written into the program folder, so later tests see
    // neither.
    void TearDown() override
    {
        TestSupport::useLanguage(UiLanguage::English);
        QFile::remove(ProgramDir() + u"templates/forsample.txt"_s);
    }
};

// While the shipped sample is in place, the preview shows that sample's text in the run's
// language. A sample the user wrote is shown as written, while the preview's own texts, like the
// link names, still follow the language.
TEST_F(PreviewLanguage, SampleTextsFollowTheRunsLanguage)
{
    const QByteArray shipped =
        TestSupport::readAll(qEnvironmentVariable("WEBORIA_SOURCE_DIR") + u"/data/templates/forsample.txt"_s);
    const QByteArray own = "<p>My own sample</p>\r\n";
    const struct
    {
        UiLanguage language;
        QByteArray sample;
        QStringList shown;
    } cases[] = {
        {UiLanguage::English, shipped,
         {u"<h1>Hello!</h1>This is a Tarvo Pagekiln sample output."_s, u">Unvisited link</a>"_s,
          u"<p>This paragraph shows the text colour and the font of the page.</p>"_s}},
        {UiLanguage::Russian, shipped,
         {u"<h1>Здравствуйте!</h1>Так выглядит страница, сделанная в Tarvo Pagekiln."_s,
          u">Непосещённая ссылка</a>"_s, u"<p>Этот абзац показывает цвет текста и шрифт страницы.</p>"_s,
          u">Посещённая ссылка</a>"_s}},
        {UiLanguage::Russian, own, {u">Непосещённая ссылка</a>"_s, u"<p>My own sample</p>"_s}},
    };
    // The program folder may have no templates folder yet, and the sample is written there for
    // each case.
    QDir().mkpath(ProgramDir() + u"templates"_s);
    for (const auto &c : cases) {
        TestSupport::useLanguage(c.language);
        TestSupport::writeAll(ProgramDir() + u"templates/forsample.txt"_s, c.sample);
        // Default decoration and no picture: only the language and the sample file vary between
        // cases.
        const QString preview = ComposePreview(DecorAnswers{}, {});
        for (const QString &text : c.shown)
            EXPECT_TRUE(preview.contains(text)) << text.toStdString() << "\n" << preview.toStdString();
    }
}

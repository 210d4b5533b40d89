// SPDX-License-Identifier: GPL-3.0-or-later
// Which links a page holds as an HTML5 parser reads it, and where they stand.
#include "tests/text/PrintQString.h"
#include "workshop/search/HtmlLinks.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ExtractCase
{
    const char *name;
    const char *html;
    QStringList links;   // "target@line:column"
};

void PrintTo(const ExtractCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each link is turned into "target@line:column", the form the cases give, so a whole page is
// compared in one list.
QStringList shown(const QList<HtmlLinks::Link> &links)
{
    QStringList out;
    for (const HtmlLinks::Link &l : links)
        out << u"%1@%2:%3"_s.arg(l.target).arg(l.line).arg(l.column);
    return out;
}

class ExtractTest : public ::testing::TestWithParam<ExtractCase>
{
};

TEST_P(ExtractTest, TakesExactlyTheLinks)
{
    // Links are compared in the order the page holds them.
    EXPECT_EQ(shown(HtmlLinks::readHtml(QByteArray(GetParam().html)).links), GetParam().links);
}

// Columns count from 1 in source characters, with entities as written. In "escaped code in pre",
// `<pre>` (5), the escaped text (33), `</pre>` (6) and `<a href="` (9) fill 53 characters, so
// y.html is at 54. "Привет" counts 6 columns, not its 12 UTF-8 bytes, which gives 13 + 8 + 1 = 22.
// CR LF, LF and a lone CR each end one line. For " sp ace.html ", the column (38) is that of its
// first non-space character once the outer spaces are trimmed.
const ExtractCase ExtractCases[] = {
    {"escaped code in pre", "<pre>&lt;a href=&quot;x.html&quot;&gt;</pre><a href=\"y.html\">", {u"y.html@1:54"_s}},
    {"comment", "<!-- <a href=\"old.html\"> --><img src=a.png>", {u"a.png@1:38"_s}},
    {"script strings", "<script>var s = '<a href=\"js.html\">'; x.src = \"q.png\";</script><a href=b.html>",
     {u"b.html@1:72"_s}},
    {"href and src of any element, any case", "<A HREF='a.html'><link href=s.css><script src=j.js></script>\n"
                                              "<iframe src=f.html></iframe><area href=m.html><embed src=e.swf>",
     {u"a.html@1:10"_s, u"s.css@1:29"_s, u"j.js@1:47"_s, u"f.html@2:13"_s, u"m.html@2:40"_s, u"e.swf@2:58"_s}},
    {"data- attributes are no links", "<a data-href=no.html href=yes.html>", {u"yes.html@1:27"_s}},
    {"object data, background, poster", "<object data=o.swf></object><table background=t.gif><tr>"
                                        "<td background=\"c.gif\"></td></tr></table><video poster=p.jpg>",
     {u"o.swf@1:14"_s, u"t.gif@1:47"_s, u"c.gif@1:73"_s, u"p.jpg@1:112"_s}},
    {"body background", "<html><body background=\"bg.jpg\">x</body></html>", {u"bg.jpg@1:25"_s}},
    {"srcset", "<img srcset=\"a.png 1x, b%20c.png 2x,d.png\">", {u"a.png@1:14"_s, u"b%20c.png@1:24"_s, u"d.png@1:37"_s}},
    {"meta refresh", "<meta http-equiv=\"Refresh\" content=\"3; URL='next.html'\"><meta name=x content=\"1; url=no.html\">",
     {u"next.html@1:45"_s}},
    {"css in style attribute and element", "<div style=\"background:url( 'w.png' )\"></div>\n"
                                           "<style>/* url(no.png) */ @import \"i.css\"; p{background:URL(u.png)}</style>",
     {u"w.png@1:30"_s, u"i.css@2:35"_s, u"u.png@2:60"_s}},
    {"entities and spaces", "<a href=\"a&amp;b.html\"></a><a href=\" sp ace.html \"></a>", {u"a&b.html@1:10"_s, u"sp ace.html@1:38"_s}},
    {"fragments and queries kept as written", "<a href=\"p.html?q=1#s\">", {u"p.html?q=1#s@1:10"_s}},
    {"columns count characters", "<p>Привет</p><a href=x.html>", {u"x.html@1:22"_s}},
    {"lines end in CR LF, LF or CR", "<p>\r\n<p>\n<p>\r<a href=x.html>", {u"x.html@4:9"_s}},
    {"empty values are no links", "<a href=\"\"></a><a href></a><img src=\"  \">", {}},
};

INSTANTIATE_TEST_SUITE_P(Pages, ExtractTest, ::testing::ValuesIn(ExtractCases));

TEST(HtmlLinks, AnchorsAreIdsAndNamesOfA)
{
    // ids of any element count as anchors, but name only on <a>. The input's name and the id
    // inside the comment are not anchors.
    const HtmlLinks::Page page = HtmlLinks::readHtml(
        "<h1 id=top-id>x</h1><a name=\"n1\"></a><input name=field><!-- <p id=gone> --><span id='s'>");
    EXPECT_EQ(page.anchors, (QSet<QString>{u"top-id"_s, u"n1"_s, u"s"_s}));
}

TEST(HtmlLinks, StyleSheetsGiveUrlsAndImports)
{
    // Both @import forms give a link, url() in a comment does not, and "url(no)" inside a string
    // is plain text. `@import url("` is 13 characters, so base.css is at column 14.
    const QByteArray css = "@import url(\"base.css\");\n@import 'print.css' print;\n"
                           "/* background: url(old.png) */\nb { background: url(img/b.png) } i::after { content: \"url(no)\" }";
    EXPECT_EQ(shown(HtmlLinks::readCss(css)),
              (QStringList{u"base.css@1:14"_s, u"print.css@2:10"_s, u"img/b.png@4:21"_s}));
}

} // namespace

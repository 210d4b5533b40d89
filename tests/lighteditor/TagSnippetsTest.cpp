// SPDX-License-Identifier: GPL-3.0-or-later
#include "lighteditor/QlDocument.h"
#include "lighteditor/TagSnippets.h"

#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "workshop/wizards/ImageSize.h"
#include "workshop/workspace/PageText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TagSnippets::Insertion;
using TagSnippets::Placement;

// From the cases: kind 0 never adds the close; kind 1 adds it only around a selection placed
// Inside; kind 2 always adds it. With After, kind 1 loses the close, while kind 2 keeps it and
// puts the selection behind it.
TEST(InsertSnippet, KindsPlacementsAndCaret)
{
    const auto after = Placement::After;
    const auto inside = Placement::Inside;
    const struct
    {
        const char *label;
        QString open, close;
        int kind;
        Placement placement;
        QString selection;
        Insertion expected;
    } cases[] = {
        {"kind 1 without selection: open only", u"<P>"_s, u"</P>"_s, 1, inside, {}, {u"<P>"_s, 3}},
        {"kind 1 around a selection", u"<P>"_s, u"</P>"_s, 1, inside, u"abc"_s, {u"<P>abc</P>"_s, 10}},
        {"kind 2 empty pair, caret between", u"<B>"_s, u"</B>"_s, 2, inside, {}, {u"<B></B>"_s, 3}},
        {"kind 2 around a selection", u"<B>"_s, u"</B>"_s, 2, inside, u"x y"_s, {u"<B>x y</B>"_s, 10}},
        {"close with a line feed", u"<UL>\n <LI>"_s, u"\n</UL>"_s, 2, inside, {},
         {u"<UL>\n <LI>\n</UL>"_s, 10}},
        {"kind 0 drops the close", u"<BR>"_s, u"</BR>"_s, 0, after, u"abc"_s, {u"<BR>abc"_s, 7}},
        {"kind 0 inside", u"<IMG SRC=\"\">"_s, u"</IMG>"_s, 0, inside, u"pic"_s,
         {u"<IMG SRC=\"\">pic"_s, 15}},
        {"after: selection behind the close", u"<FRAMESET>\n <FRAME SRC=\"\" NAME=\"\">"_s,
         u"\n</FRAMESET>"_s, 2, after, u"abc"_s,
         {u"<FRAMESET>\n <FRAME SRC=\"\" NAME=\"\">\n</FRAMESET>abc"_s, 34}},
        {"kind 1 after drops the close", u"<X>"_s, u"</X>"_s, 1, after, u"abc"_s, {u"<X>abc"_s, 6}},
        {"empty close", u"document."_s, u""_s, 0, inside, {}, {u"document."_s, 9}},
        {"script close", u"function "_s, u"()"_s, 2, inside, {}, {u"function ()"_s, 9}},
    };
    // The caret is an offset into the inserted text. It sits after the open when nothing is
    // selected (3 in "<B></B>") and at the end when a selection is wrapped (10 in "<P>abc</P>").
    // For kind 2 After it sits after the open, at 34, just before "\n</FRAMESET>abc".
    for (const auto &c : cases) {
        EXPECT_EQ(TagSnippets::InsertSnippet(c.open, c.close, c.kind, c.placement, c.selection),
                  c.expected)
            << c.label;
    }
}

TEST(TagMenus, EntriesAreCompleteAndRefreshIsHttpEquiv)
{
    for (const auto *menu : {&TagSnippets::HtmlMenu(), &TagSnippets::JavaScriptMenu(),
                             &TagSnippets::CssMenu()}) {
        for (const TagSnippets::Submenu &submenu : *menu) {
            for (const TagSnippets::Entry &entry : submenu.entries) {
                EXPECT_GE(entry.kind, 0);
                EXPECT_LE(entry.kind, 2);
                // Only Fixed entries must carry their own open text; entries from other sources
                // may leave it empty.
                if (entry.source == TagSnippets::Source::Fixed) {
                    EXPECT_FALSE(QStringView(entry.open).isEmpty())
                        << QString::fromUtf8(entry.caption).toStdString();
                }
                if (QLatin1StringView(entry.caption) == u"Refresh"_s) {
                    // The open text is read as UTF-16 and the caption as Latin-1.
                    EXPECT_EQ(QString::fromUtf16(entry.open),
                              u"<META HTTP-EQUIV=\"Refresh\" CONTENT=\"60\">"_s);
                }
            }
        }
    }
}

TEST(TagSnippets, TextsBuiltFromFilesAndSettings)
{
    EXPECT_EQ(TagSnippets::AuthorOpen(u"Анна Б."_s), u"<META NAME=\"Author\" CONTENT=\"Анна Б.\">"_s);
    EXPECT_EQ(TagSnippets::LinkToFileOpen(u"/home/u/my page.html"_s),
              u"<A HREF=\"file:///home/u/my page.html\">"_s);
    EXPECT_EQ(TagSnippets::FileUrl(u"/tmp/say \"hi\".html"_s), u"file:///tmp/say %22hi%22.html"_s);
    EXPECT_EQ(TagSnippets::ImageFromFileOpen(u"/p/a.png"_s, PictureSize{40, 30}),
              u"<IMG SRC=\"file:///p/a.png\" WIDTH=\"40\" HEIGHT=\"30\">"_s);

    const QString fallback = u"https://fallback.example/"_s;
    // A .url file gives its target. A .url file without one gives the fallback. Any other file
    // gives its own file URL.
    EXPECT_EQ(TagSnippets::UrlFromFileTarget(TestSupport::dataFile(u"lighteditor/site.url"_s), fallback),
              u"https://example.org/a b?x=\"1\""_s);
    EXPECT_EQ(TagSnippets::UrlFromFileTarget(TestSupport::dataFile(u"lighteditor/nourl.url"_s), fallback),
              fallback);
    const QString html = TestSupport::dataFile(u"lighteditor/tabs.html"_s);
    EXPECT_EQ(TagSnippets::UrlFromFileTarget(html, fallback), TagSnippets::FileUrl(html));
    EXPECT_EQ(TagSnippets::UrlFromFileOpen(u"http://a/"_s), u"<A HREF=\"http://a/\">"_s);
}

namespace {
// A text with a selection, as the editor shows it to the commands.
class PlainText : public PageText
{
public:
    // The selection is start and length within text. A length of 0 means nothing is selected.
    QString text;
    int start = 0, length = 0;
    bool hasSelectedText() const override { return length > 0; }
    QString selectedText() const override { return text.mid(start, length); }
    void selectAll() override { start = 0; length = int(text.size()); }
    void replaceSelectedText(const QString &t) override
    {
        // After a replace the selection collapses to length 0 at the old start.
        text.replace(start, length, t);
        length = 0;
    }
    QString wholeText() const override { return text; }
    void replaceWholeText(const QString &t) override { text = t; }
};
} // namespace

TEST(TextConversion, SelectionOrWholeDocumentAfterTheQuestion)
{
    // By index the conversions: 0 collapses runs of blanks, 1 strips tags, 2 and 3 change to upper
    // and lower case (Cyrillic too), 4 capitalises only the first letter, and 5 capitalises each
    // word and lowers the rest.
    const auto &conversions = TagSnippets::Conversions();
    ASSERT_EQ(conversions.size(), 6);
    const struct
    {
        int index;
        QString text;
        QString expected;
    } cases[] = {
        {0, u"a   b  <p>"_s, u"a b <p>"_s},
        {1, u"<b>bold</b> text"_s, u"bold text"_s},
        {2, u"abc ёж"_s, u"ABC ЁЖ"_s},
        {3, u"ABC ЁЖ"_s, u"abc ёж"_s},
        {4, u"hello wORLD"_s, u"Hello WORLD"_s},
        {5, u"hello wORLD"_s, u"Hello World"_s},
    };
    for (const auto &c : cases) {
        PlainText page;
        page.text = c.text;
        ScriptedAsker asker;
        // With nothing selected, exactly one question is asked, and Yes converts the whole text.
        asker.queueAnswer(AskAnswer::Yes);
        EXPECT_TRUE(TagSnippets::ApplyConversion(page, asker, conversions.at(c.index).transform));
        EXPECT_EQ(page.text, c.expected) << c.index;
        EXPECT_EQ(asker.texts(), QStringList{TagSnippets::NothingSelectedQuestion()});
    }

    PlainText page;
    page.text = u"keep SOME"_s;
    ScriptedAsker cancel;
    cancel.queueAnswer(AskAnswer::Cancel);
    // Cancel returns false and leaves the text untouched.
    EXPECT_FALSE(TagSnippets::ApplyConversion(page, cancel, conversions.at(3).transform));
    EXPECT_EQ(page.text, u"keep SOME"_s);

    // The selection is "SOME" at offsets 5 to 9. It is converted alone, and no question is asked.
    page.start = 5;
    page.length = 4;
    ScriptedAsker none;
    EXPECT_TRUE(TagSnippets::ApplyConversion(page, none, conversions.at(3).transform));
    EXPECT_EQ(page.text, u"keep some"_s);
    EXPECT_TRUE(none.shown.isEmpty());
}

TEST(TagSnippets, CompletionWordsByType)
{
    // HTML words are upper-case tag names without the JavaScript words; plain text has no words at
    // all.
    const QStringList html = TagSnippets::CompletionWords(QlDocument::Html);
    EXPECT_TRUE(html.contains(u"FRAMESET"_s));
    EXPECT_TRUE(html.contains(u"TEXTAREA"_s));
    EXPECT_FALSE(html.contains(u"document"_s));
    EXPECT_TRUE(TagSnippets::CompletionWords(QlDocument::JavaScript).contains(u"navigator"_s));
    EXPECT_TRUE(TagSnippets::CompletionWords(QlDocument::Css).contains(u"font-family"_s));
    EXPECT_TRUE(TagSnippets::CompletionWords(QlDocument::PlainText).isEmpty());
}

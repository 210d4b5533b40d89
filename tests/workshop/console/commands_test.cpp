// SPDX-License-Identifier: GPL-3.0-or-later
// The command actions on the page: maketag and InsertTagPair, the text tools of seltext,
// masters, cls, exit and closefile.
#include "ConsoleFixture.h"

#include "workshop/console/TagPair.h"
#include "workshop/console/TextTools.h"
#include "workshop/console/escriptparser.h"

using namespace Qt::StringLiterals;

namespace {

struct TagCase
{
    const char *program;
    // The xhtml and lowercase flags are copied into the fixture's TagStyle before the run.
    const char *expected;   // the page "a word here" with "word" selected
    bool xhtml = false;
    bool lowercase = false;
};

// Makes gtest name a failing case by its program.
void PrintTo(const TagCase &c, std::ostream *os) { *os << c.program; }

class MakeTagTable : public ConsoleFixture, public ::testing::WithParamInterface<TagCase>
{
};

TEST_P(MakeTagTable, WrapsTheSelection)
{
    const TagCase &c = GetParam();
    style.xhtml = c.xhtml;
    style.lowercase = c.lowercase;
    MemoryPage &p = page(u"a word here"_s, 2, 4);
    EXPECT_TRUE(run(QString::fromUtf8(c.program)).ran);
    EXPECT_EQ(p.text().toStdString(), std::string(c.expected));
    EXPECT_TRUE(asker.shown.isEmpty());
}

// {$2,0} wraps the selection in the opening and closing tags, and {$0} inserts the opening tag
// only. A comment opener closes with "-->", and attributes are left out of the closing tag. XHTML
// turns "<br>" into "<br />". Lowercase lowers the tag and attribute names but keeps the value X.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MakeTagTable,
    ::testing::Values(
        TagCase{"editor maketag \"<b>\" {$2,0}", "a <b>word</b> here"},
        TagCase{"editor maketag \"<B>\" {$2,0}", "a <B>word</B> here"},
        TagCase{"editor maketag \"<a href=x.htm>\" {$2,0}", "a <a href=x.htm>word</a> here"},
        TagCase{"editor maketag \"<!-- note\" {$2,0}", "a <!-- noteword--> here"},
        TagCase{"editor maketag \"<?php echo\" {$2,0}", "a <?php echoword</?php?> here"},
        TagCase{"editor maketag \"<br>\" {$0}", "a <br>word here"},
        TagCase{"editor maketag \"<i>\" {$1}", "a <i>word</i> here"},
        TagCase{"editor maketag \"<\"+\"u>\" {$2,0}", "a <u>word</u> here"},
        TagCase{"editor maketag \"<br>\" {$0}", "a <br />word here", true},
        TagCase{"editor maketag \"<B CLASS=X>\" {$2,0}", "a <b class=X>word</b> here", false, true}));

TEST_F(ConsoleFixture, MakeTagWithoutSelectionPutsTheCaretInside)
{
    struct Case
    {
        const char *program;
        const char *expected;
        bool xhtml;
    };
    // The page is "ab" with the caret at its end. The following print shows where the caret is
    // left: between the tags for {$2,0}, inside the closing tag for {$2,3}, and after the opening
    // tag for {$1,0}, which gains a closing tag only in XHTML mode.
    for (const Case &c : {Case{"editor maketag \"<b>\" {$2,0}\nprint \"x\"", "ab<b>x</b>", false},
                          Case{"editor maketag \"<td>\" {$2,3}\nprint \"x\"", "ab<td></xtd>", false},
                          Case{"editor maketag \"<i>\" {$1,0}\nprint \"x\"", "ab<i>x", false},
                          Case{"editor maketag \"<i>\" {$1,0}\nprint \"x\"", "ab<i>x</i>", true}}) {
        SCOPED_TRACE(c.program);
        // A new host per case, so each starts from "ab" alone.
        MemoryHost h(asker);
        h.addPage(std::make_unique<MemoryPage>(u"ab"_s));
        ConsoleContext context{h, asker, &masters, TagStyle{c.xhtml, false}, user, QChar(u'.'), {}};
        RunConsole(QString::fromUtf8(c.program), context);
        EXPECT_EQ(h.page(0)->text().toStdString(), std::string(c.expected));
    }
}

TEST_F(ConsoleFixture, MakeTagMessagesAreShownTwice)
{
    MemoryPage &p = page(u"w"_s, 0, 1);
    // The tag expression fails, so its message shows twice. The page still changes, with "0" taken
    // as the opening text and "</>" as the close.
    run(u"editor maketag $foo {$2,0}"_s);
    const QString unclosed = QString::fromLatin1(EScriptParser::UnclosedBrackets);
    EXPECT_EQ(asker.texts(), (QStringList{unclosed, unclosed}));
    EXPECT_EQ(p.text(), u"0w</>"_s);
}

TEST_F(ConsoleFixture, MakeTagWithoutParametersIsASyntaxError)
{
    MemoryPage &p = page(u"w"_s, 0, 1);
    // Without the brace part there is one syntax message and the page is left as it was.
    run(u"editor maketag \"<b>\""_s);
    EXPECT_EQ(asker.texts(), QStringList{QString::fromLatin1(EScriptParser::SyntaxError)});
    EXPECT_EQ(p.text(), u"w"_s);
}

TEST_F(ConsoleFixture, TagPairBeginningWithALineFeedPutsTheCaretOnTheLineAbove)
{
    MemoryPage &p = page(u"x"_s);
    // The opening text ends with "<li>" and the closing text starts with a line feed. The caret
    // lands between them, so "A" goes before "\n</ul>".
    InsertTagPair(p, style, u"<ul>\n<li>"_s, u"\n</ul>"_s, true, 0, 2);
    p.insertAtCaret(u"A"_s);
    EXPECT_EQ(p.text(), u"x<ul>\n<li>A\n</ul>"_s);
}

TEST_F(ConsoleFixture, TextToolAsksWithoutSelection)
{
    MemoryPage &p = page(u"<B>Hello</B>"_s);
    run(u"seltext tolower"_s);   // the empty queue answers Cancel
    EXPECT_EQ(p.text(), u"<B>Hello</B>"_s);
    ASSERT_EQ(asker.shown.size(), 1);
    EXPECT_EQ(asker.shown[0].text, TextTools::noSelectionQuestion());
    EXPECT_EQ(asker.shown[0].buttons, AskButtons::YesCancel);

    // With Yes queued, the tool runs on the whole page.
    asker.queueAnswer(AskAnswer::Yes);
    run(u"seltext tolower"_s);
    EXPECT_EQ(p.text(), u"<b>hello</b>"_s);
}

TEST_F(ConsoleFixture, SelectAllThenStripAsksNothing)
{
    MemoryPage &p = page(u"<p>one <b>two</b></p>"_s);
    // seltext all selects the page first, so the strip runs without asking.
    run(u"seltext all\nseltext striphtml"_s);
    EXPECT_EQ(p.text(), u"one two"_s);
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST_F(ConsoleFixture, TextToolsOnTheSelection)
{
    struct Case
    {
        const char *word;
        const char *selected;
        const char *expected;
    };
    for (const Case &c : {Case{"toupper", "abc", "ABC"}, Case{"changecase", "aB", "Ab"},
                          Case{"capitalize", "one two", "One Two"},
                          Case{"toupperhtml", "<b>x</b>", "<B>x</B>"},
                          Case{"symboltohtml", "a<b", "a&lt;b"},
                          Case{"htmltosymbol", "&lt;", "<"},
                          Case{"unspace", "a   b", "a b"},
                          Case{"lattorus", "ghbdtn", "привет"},
                          Case{"rustolat", "привет", "ghbdtn"}}) {
        SCOPED_TRACE(c.word);
        const QString selected = QString::fromUtf8(c.selected);
        MemoryHost h(asker);
        // The selected text is wrapped in brackets that stay outside the selection, so the
        // expected result shows the tool touched only the selection.
        MemoryPage &p = h.addPage(std::make_unique<MemoryPage>(u"["_s + selected + u"]"_s));
        p.select(1, int(selected.size()));
        ConsoleContext context{h, asker, &masters, style, user, QChar(u'.'), {}};
        RunConsole(u"seltext "_s + QString::fromUtf8(c.word), context);
        EXPECT_EQ(p.text(), u"["_s + QString::fromUtf8(c.expected) + u"]"_s);
    }
}

TEST_F(ConsoleFixture, CharsetConversionOfTheWholePageMarksItModified)
{
    MemoryPage &p = page(u"plain"_s);
    p.setModified(false);
    // With no selection, Yes applies the conversion to the whole page. Plain ASCII comes out
    // unchanged, yet the page is still marked modified.
    asker.queueAnswer(AskAnswer::Yes);
    run(u"seltext cpconvwink8r"_s);
    EXPECT_EQ(p.text(), u"plain"_s);
    EXPECT_TRUE(p.isModified());

    // Win1251 -> KOI8-R and back restores Cyrillic text.
    p.setText(u"Привет"_s);
    p.selectAll();
    run(u"seltext cpconvwink8r"_s);
    EXPECT_NE(p.text(), u"Привет"_s);
    p.selectAll();
    run(u"seltext cpconvk8rwin"_s);
    EXPECT_EQ(p.text(), u"Привет"_s);
}

TEST_F(ConsoleFixture, MastersWithoutWizardSaySo)
{
    page(u"x"_s);
    // Only the known wizard word "links" produces a message. An unknown word produces none.
    run(u"masters links\nmasters nosuchword"_s);
    EXPECT_EQ(asker.texts(), QStringList{MastersRegistry::notAvailableText(u"links"_s)});
}

TEST_F(ConsoleFixture, RegisteredWizardGetsItsWordAndPage)
{
    MemoryPage &p = page(u"x"_s);
    // The callback receives the word after "masters" and the active page.
    masters.registerWizard(u"h1"_s, [](const MasterCall &call) {
        call.page.insertAtCaret(u"<"_s + call.word + u">"_s);
    });
    run(u"masters h1"_s);
    EXPECT_EQ(p.text(), u"x<h1>"_s);
    EXPECT_TRUE(asker.shown.isEmpty());
}

TEST_F(ConsoleFixture, FontColorWrapsTheSelection)
{
    MemoryPage &p = page(u"a word"_s, 2, 4);
    asker.queueColor(0x0000FF);   // red in the low byte
    run(u"masters fontcolor"_s);
    EXPECT_EQ(p.text(), u"a <FONT COLOR=\"#FF0000\">word</FONT>"_s);
}

TEST_F(ConsoleFixture, ColorReplacesTheSelection)
{
    MemoryPage &p = page(u"color: #FF0000;"_s, 8, 6);
    // A value with equal outer bytes reads the same either way round.
    asker.queueColor(0x00FF00);
    run(u"masters color"_s);
    EXPECT_EQ(p.text(), u"color: #00FF00;"_s);   // the word at the caret had its '#'

    // The selection has no '#' before it, yet the result gains one. The queued 0xFF0000 comes out
    // as #0000FF, the bytes reversed as in the first test.
    MemoryPage &q = page(u"c=00FF00"_s, 2, 6);
    asker.queueColor(0xFF0000);
    run(u"masters color"_s);
    EXPECT_EQ(q.text(), u"c=#0000FF"_s);
}

TEST_F(ConsoleFixture, ClsClearsThePage)
{
    MemoryPage &p = page(u"hello"_s);
    // cls empties the page, and the next line's print then starts from nothing.
    run(u"cls\nprint \"new\""_s);
    EXPECT_EQ(p.text(), u"new"_s);
}

TEST_F(ConsoleFixture, ExitEndsTheRun)
{
    MemoryPage &p = page({});
    // exit stops the run after its own line, so "print 2" never inserts.
    const ConsoleRunResult result = run(u"print 1\nexit\nprint 2"_s);
    EXPECT_EQ(p.text(), u"1"_s);
    EXPECT_TRUE(host.exitRequested);
    EXPECT_TRUE(result.endedEarly);
}

TEST_F(ConsoleFixture, CommandWordInsideAnExpressionBecomesTheCommand)
{
    MemoryPage &p = page(u"keep"_s);
    // The expression never finishes as an assignment: the command word inside it runs as cls and
    // empties the page.
    run(u"a = 1 + cls"_s);
    EXPECT_EQ(p.text(), QString());
}

} // namespace

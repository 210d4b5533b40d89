// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace inside pages: from the caret, both directions, the prompt, open pages.
#include "platform/TextFile.h"
#include "tests/support/TestSupport.h"
#include "tests/workshop/search/SearchFixture.h"
#include "workshop/search/ByteMatcher.h"
#include "workshop/search/FileSearch.h"
#include "workshop/search/LineIndex.h"
#include "workshop/search/PageSearch.h"
#include "workshop/search/TextMatcher.h"

#include <deque>

#include "tests/text/PrintQString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TextMatcher matcher(const QString &find, bool matchCase = false, bool word = false)
{
    // The options are {match case, whole word, regex}, and value() takes for granted that a plain
    // find text always makes a matcher.
    return TextMatcher::make(find, {matchCase, word, false}).value();
}

class QueuedPrompt : public ReplacePrompt
{
public:
    std::deque<PromptAnswer> answers;
    // Each entry is the selected text and the find text joined by '|', which shows that the hit
    // was selected when the question came.
    QStringList asked;   // the selected text at each question
    PromptAnswer askReplace(SearchPage &page, const QString &findText) override
    {
        asked << static_cast<MemorySearchPage &>(page).selected() + u'|' + findText;
        // When the queue runs out, the answer is Cancel, so a prompt without answers stops the
        // replacing.
        const PromptAnswer a = answers.empty() ? PromptAnswer::Cancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return a;
    }
};

TEST(PageSearch, FindSelectsTheNextHitInEitherDirectionWithoutWrapping)
{
    // The offsets are "Two" 4–6, "two" 8–10, CR LF 11–12 and "two" 19–21.
    MemorySearchPage page(u"one Two two\r\nthree two"_s);
    page.select(5, 5);
    const TextMatcher m = matcher(u"two"_s);
    // The caret at 5 lies inside "Two", so the first hit forward is the one starting at 8, and the
    // caret goes to its end, 11.
    ASSERT_TRUE(PageSearch::findNext(page, m, false));
    EXPECT_EQ(page.selectionStart(), 8);
    EXPECT_EQ(page.caret, 11);
    ASSERT_TRUE(PageSearch::findNext(page, m, false));
    EXPECT_EQ(page.selectionStart(), 19);
    EXPECT_FALSE(PageSearch::findNext(page, m, false));   // no wrap: the selection stays
    EXPECT_EQ(page.selectionStart(), 19);
    // Going backward, the hit is found before the selection's start, and the caret is put at the
    // hit's start, 8, not its end.
    ASSERT_TRUE(PageSearch::findNext(page, m, true));
    EXPECT_EQ(page.selectionStart(), 8);
    EXPECT_EQ(page.caret, 8);
    ASSERT_TRUE(PageSearch::findNext(page, m, true));
    EXPECT_EQ(page.selectionStart(), 4);                  // "Two": case ignored
    // With match case, nothing before offset 4 is "two", so the search fails.
    EXPECT_FALSE(PageSearch::findNext(page, matcher(u"two"_s, true), true));
}

// The find dialog on an open page and the project search over the same text saved as a file
// find the same hits, whatever the options.
struct AgreeCase
{
    const char *name;
    QString page;   // CR LF line ends, as a page holds them
    QString find;
    FindOptions options;
    int hits;       // how many both find
};

void PrintTo(const AgreeCase &c, std::ostream *os) { *os << c.name; }

class PageAndProject : public ::testing::TestWithParam<AgreeCase>
{
};

using Spans = QList<std::pair<qsizetype, qsizetype>>;

// Going forward the caret starts at 0, going backward at the end. Backward spans are reversed so
// that both lists come in text order and can be compared to the file's.
Spans pageHits(const QString &text, const TextMatcher &m, bool backward)
{
    MemorySearchPage page(text);
    page.select(backward ? text.size() : 0, backward ? text.size() : 0);
    Spans spans;
    while (PageSearch::findNext(page, m, backward))
        spans.append({page.selectionStart(), page.selectionEnd()});
    if (backward)
        std::reverse(spans.begin(), spans.end());
    return spans;
}

TEST_P(PageAndProject, FindTheSameHits)
{
    const AgreeCase &c = GetParam();
    const Result<TextMatcher> page = TextMatcher::make(c.find, c.options);
    const Result<ByteMatcher> project = ByteMatcher::make(c.find, c.options);
    ASSERT_TRUE(page.ok() && project.ok());
    const QString file = TestSupport::freshDir(u"agree"_s) + u"page.html"_s;
    ASSERT_TRUE(TextFile::writeBytes(file, c.page.toUtf8()).ok());
    // The project side searches the saved UTF-8 bytes, while the page side searches the QString.
    const Result<SearchedFile> searched = searchFile(file, *project);
    ASSERT_TRUE(searched.ok()) << searched.error().toStdString();
    const LineIndex lines(c.page);
    Spans inFile;
    for (const FileHit &hit : searched->hits) {
        // LineIndex turns the hit's line and column into an offset in the QString. The byte length
        // is turned into UTF-16 units, so the 4-byte emoji counts as 2.
        const qsizetype start = lines.offsetOf(hit.line, hit.column);
        inFile.append({start, start + utf16Length(searched->subject().sliced(hit.start, hit.length))});
    }
    EXPECT_EQ(inFile.size(), c.hits);
    EXPECT_EQ(pageHits(c.page, *page, false), inFile);
    EXPECT_EQ(pageHits(c.page, *page, true), inFile);
}

// Case blind, "table" is found 8 times: four in the first line, three in the third, and after the
// emoji. Match case drops "Table" and "TABLE", leaving 6. Whole word drops "tables", "_table" and
// "table2" but keeps "(table)" and "😀table", which gives 5.
const QString Sample = u"<p>Table table TABLE tables</p>\r\n<td>таблица Таблица таблицы</td>\r\n"
                       "_table (table) table2\r\n<b>end</b>\r\n<i>start</i> 😀table\r\n"_s;
// Every kind of line end, lone CRs among CR LFs, an empty line between.
const QString MixedEnds = u"<p>Table table TABLE tables</p>\r<td>таблица Таблица таблицы</td>\n"
                          "_table (table) table2\r\n<b>end</b>\r\r<i>start</i> 😀table\n"_s;

INSTANTIATE_TEST_SUITE_P(
    Options, PageAndProject,
    ::testing::Values(
        AgreeCase{"case blind", Sample, u"table"_s, {false, false, false}, 8},
        AgreeCase{"match case", Sample, u"table"_s, {true, false, false}, 6},
        AgreeCase{"whole word", Sample, u"table"_s, {false, true, false}, 5},
        AgreeCase{"cyrillic case blind word", Sample, u"ТАБЛИЦА"_s, {false, true, false}, 2},
        AgreeCase{"cyrillic match case", Sample, u"Таблица"_s, {true, false, false}, 1},
        AgreeCase{"regex", Sample, u"<(\\w)>\\w+</\\1>"_s, {false, false, true}, 2},
        AgreeCase{"regex over a line end", Sample, u"</td>\\s+_"_s, {false, false, true}, 1},
        AgreeCase{"text with a line break", Sample, u"</b>\n<I>"_s, {false, false, false}, 1},
        AgreeCase{"text with a line break, match case", Sample, u"</b>\r\n<i>"_s, {true, false, false}, 1},
        AgreeCase{"mixed line ends", MixedEnds, u"table"_s, {false, false, false}, 8},
        AgreeCase{"case blind k takes the Kelvin sign", u"<p>\u212Aiss kiss</p>\r\n<b>Kiss \u2122 \u2116</b>"_s,
                  u"KISS"_s, {false, false, false}, 3},
        AgreeCase{"case blind s takes the long s", u"<p>kiſs kiss</p>\r\n<b>Kiss \u2122 \u2116</b>"_s,
                  u"KISS"_s, {false, false, false}, 3},
        AgreeCase{"lone CRs only", QString(Sample).replace(u"\r\n"_s, u"\r"_s), u"table"_s, {false, false, false}, 8}),
    [](const auto &info) {
        // gtest names may hold only letters, digits and underscores, so every other character of
        // the case name becomes '_'.
        std::string name = info.param.name;
        for (char &ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(PageSearch, ReplaceOneOrAllFromTheCaret)
{
    struct Case
    {
        const char *what;
        qsizetype caret;
        bool backward;
        bool all;
        QString result;
        int count;
    };
    // "ab" starts at 0, 3, 6 and 9. From caret 3 forward, all replaces 3, 6 and 9. From caret 5
    // backward, the hits at 0 and 3 end by the caret, so two are replaced. From caret 8 backward,
    // one replacement takes the hit 6–8.
    const Case cases[] = {
        {"next hit only", 0, false, false, u"x ab ab ab"_s, 1},
        {"all from the caret on", 3, false, true, u"ab x x x"_s, 3},
        {"all before the caret", 5, true, true, u"x x ab ab"_s, 2},
        {"one backward", 8, true, false, u"ab ab x ab"_s, 1},
    };
    for (const Case &c : cases) {
        MemorySearchPage page(u"ab ab ab ab"_s);
        page.select(c.caret, c.caret);
        EXPECT_EQ(PageSearch::replace(page, matcher(u"ab"_s), u"x"_s, c.backward, c.all, nullptr), c.count) << c.what;
        EXPECT_EQ(page.content, c.result) << c.what;
        // However many hits are replaced, the page records them as one undo step.
        EXPECT_EQ(page.undoGroups, 1) << c.what;
    }
}

TEST(PageSearch, ThePromptDecidesEachHit)
{
    MemorySearchPage page(u"cat cat cat cat cat"_s);
    QueuedPrompt prompt;
    // Yes replaces the first cat and No skips the second. All replaces the three that are left
    // without asking, so four are replaced and the prompt is asked three times.
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::No, PromptAnswer::All};
    EXPECT_EQ(PageSearch::replace(page, matcher(u"cat"_s), u"dog"_s, false, true, &prompt), 4);
    EXPECT_EQ(page.content, u"dog cat dog dog dog"_s);
    EXPECT_EQ(prompt.asked, (QStringList{u"cat|cat"_s, u"cat|cat"_s, u"cat|cat"_s}));   // none after All

    MemorySearchPage cancelled(u"cat cat cat"_s);
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::Cancel};
    // Cancel on the second hit ends the run and keeps the one replacement already made.
    EXPECT_EQ(PageSearch::replace(cancelled, matcher(u"cat"_s), u"dog"_s, false, true, &prompt), 1);
    EXPECT_EQ(cancelled.content, u"dog cat cat"_s);
}

TEST(PageSearch, ReplaceInAllOpenPagesCountsTheTotal)
{
    MemorySearchHost host;
    host.addPage(std::make_unique<MemorySearchPage>(u"a b a"_s));
    host.addPage(std::make_unique<MemorySearchPage>(u"b"_s));
    auto &third = host.addPage(std::make_unique<MemorySearchPage>(u"a a a"_s));
    third.select(2, 2);   // from its caret: the first "a" stays
    // The first page gives 2, the second 0, and the third 2, because its "a" at 0 lies before the
    // caret at 2; the total is 4.
    EXPECT_EQ(PageSearch::replaceInAllPages(host, matcher(u"a"_s), u"z"_s, false), 4);
    EXPECT_EQ(host.pages[0]->content, u"z b z"_s);
    EXPECT_EQ(host.pages[1]->content, u"b"_s);
    EXPECT_EQ(third.content, u"a z z"_s);
}

TEST(PageSearch, SelectionBecomesTheFindTextWhenShorterThanTheCaretLine)
{
    // The offsets are "first line" 0–9, "second" 12–17 and "last" 20–23.
    MemorySearchPage page(u"first line\r\nsecond\r\nlast"_s);
    const struct
    {
        qsizetype anchor, caret;
        QString expected;
    } cases[] = {
        {0, 5, u"first"_s},
        {12, 18, QString()},         // the whole caret line: not copied
        {0, 0, QString()},           // nothing selected
        {13, 15, u"ec"_s},
        {6, 14, QString()},          // longer than the caret line "second"
        {20, 23, u"las"_s},
    };
    for (const auto &c : cases) {
        page.select(c.anchor, c.caret);
        EXPECT_EQ(PageSearch::findTextFromSelection(page), c.expected) << c.anchor << "-" << c.caret;
    }
}

TEST(PageSearch, PromptStandsByTheCaretAndMovesAwayFromTheScreenEdges)
{
    const QSize desktop(1024, 768);
    const QPoint normal = PageSearch::promptPosition({100, 200}, desktop);
    const QPoint low = PageSearch::promptPosition({100, 700}, desktop);
    const QPoint right = PageSearch::promptPosition({900, 200}, desktop);
    EXPECT_EQ(normal.x(), 100);
    EXPECT_GT(normal.y(), 200);                        // below the caret line
    // Near the lower edge the prompt moves up by 140 on top of the caret's 500-pixel drop, so it
    // ends 360 lower than the normal case.
    EXPECT_EQ(low.y(), normal.y() + 500 - 140);        // 140 pixels higher near the lower edge
    EXPECT_LT(low.y(), 700);                           // above the caret
    EXPECT_EQ(right.x(), 900 - 280);
    EXPECT_EQ(right.y(), normal.y());
}

} // namespace

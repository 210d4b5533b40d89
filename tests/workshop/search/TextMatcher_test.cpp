// SPDX-License-Identifier: GPL-3.0-or-later
// Matching and one-pass replacing of find texts: options, whole words, regular expressions.
#include "workshop/search/LineIndex.h"
#include "workshop/search/TextMatcher.h"

#include "tests/text/PrintQString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks TextMatcher's search, replace and stepping against hand-counted offsets, and LineIndex's
// line and column mapping. Each hit is an {offset, length} pair, so a table row like {{0, 3}, {4,
// 3}} lists every expected hit in text order. A matcher is built once by TextMatcher::make, which
// can refuse the find text with a message, and is then queried by findAll, replaceAll, next or
// previous. The table cases run through one parameterised test, so one failing row does not hide
// the others.
struct MatchCase
{
    const char *name;
    QString text;
    QString find;
    FindOptions options;
    QList<TextHit> hits;
};

// gtest calls this to name a failing parameter, so the log shows the case's name rather than a
// dump of its QString fields.
void PrintTo(const MatchCase &c, std::ostream *os) { *os << c.name; }

class MatchTable : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(MatchTable, FindsEveryHitOnce)
{
    const MatchCase &c = GetParam();
    Result<TextMatcher> matcher = TextMatcher::make(c.find, c.options);
    ASSERT_TRUE(matcher.ok()) << matcher.error().toStdString();
    EXPECT_EQ(matcher->findAll(c.text), c.hits);
}

// Positional flags: the single true picks case sensitivity, whole words or a regular expression,
// in that order, as the cases below bear out.
const FindOptions Plain{};
const FindOptions Case{true, false, false};
const FindOptions Word{false, true, false};
const FindOptions Regex{false, false, true};

INSTANTIATE_TEST_SUITE_P(
    Options, MatchTable,
    ::testing::Values(
        MatchCase{"ignores case by default", u"Cat cAT cat"_s, u"cat"_s, Plain, {{0, 3}, {4, 3}, {8, 3}}},
        MatchCase{"matches case when asked", u"Cat cAT cat"_s, u"cat"_s, Case, {{8, 3}}},
        MatchCase{"cyrillic case", u"Кот КОТ кот"_s, u"кОт"_s, Plain, {{0, 3}, {4, 3}, {8, 3}}},
        MatchCase{"no overlap", u"aaaa"_s, u"aa"_s, Plain, {{0, 2}, {2, 2}}},
        MatchCase{"case blind k and s take the Kelvin sign and the long s", u"\u212Aiſs kiss"_s, u"KISS"_s, Plain,
                  {{0, 4}, {5, 4}}},
        MatchCase{"whole words only", u"cat cats _cat cat_ (cat) кот"_s, u"cat"_s, Word, {{0, 3}, {20, 3}}},
        MatchCase{"whole word after a rejected hit", u"catcat cat"_s, u"cat"_s, Word, {{7, 3}}},
        MatchCase{"cyrillic letters are word characters", u"котик кот"_s, u"кот"_s, Word, {{6, 3}}},
        MatchCase{"regex is case-sensitive", u"ab AB ab"_s, u"a."_s, Regex, {{0, 2}, {6, 2}}},
        MatchCase{"regex line anchors at CR LF", u"one\r\ntwo\r\none"_s, u"^one$"_s, Regex, {{0, 3}, {10, 3}}},
        MatchCase{"regex line anchors at LF", u"one\ntwo"_s, u"^t\\w+$"_s, Regex, {{4, 3}}},
        MatchCase{"regex dot stops at line end", u"a1\r\nb2"_s, u"a.*"_s, Regex, {{0, 2}}},
        MatchCase{"regex across lines", u"<b>\r\nx</b>"_s, u"<b>\\s+x"_s, Regex, {{0, 6}}},
        MatchCase{"empty match advances one character", u"ab"_s, u"x*"_s, Regex, {{0, 0}, {1, 0}, {2, 0}}},
        MatchCase{"empty and real matches", u"baac"_s, u"a*"_s, Regex, {{0, 0}, {1, 2}, {3, 0}, {4, 0}}},
        MatchCase{"regex word class knows cyrillic", u"кот dog"_s, u"^\\w+"_s, Regex, {{0, 3}}}),
    [](const auto &info) {
        // gtest allows only letters, digits and underscores in test names, so "no overlap" becomes
        // "no_overlap". The cast keeps std::isalnum away from negative char values.
        std::string name = info.param.name;
        for (char &ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(TextMatcher, RefusesEmptyTextAndBadExpressionWithAMessage)
{
    // An empty find text is refused before any search runs.
    EXPECT_EQ(TextMatcher::make(QString(), Plain).error(), u"Не указан текст для поиска!"_s);
    const Result<TextMatcher> bad = TextMatcher::make(u"ab(c"_s, Regex);
    ASSERT_FALSE(bad.ok());
    EXPECT_TRUE(bad.error().startsWith(u"Ошибка в регулярном выражении: "_s)) << bad.error().toStdString();
    // The parser's error position is part of the message.
    EXPECT_TRUE(bad.error().endsWith(u"(позиция 5)"_s)) << bad.error().toStdString();
}

TEST(TextMatcher, ReplacesInOnePassNeverSearchingTheReplacement)
{
    struct Case
    {
        QString text, find, replacement;
        FindOptions options;
        QString result;
        qsizetype count;
    };
    const Case cases[] = {
        // A two-letter word three times becomes the one-letter text three times.
        {u"ab ab ab"_s, u"ab"_s, u"x"_s, Word, u"x x x"_s, 3},
        // The replacement holds the find text: replaced once, not again and again.
        {u"a-a"_s, u"a"_s, u"aa"_s, Plain, u"aa-aa"_s, 2},
        {u"cat"_s, u"c.t"_s, u"c.t+"_s, Regex, u"c.t+"_s, 1},
        // An empty match is replaced once and the scan moves on one character.
        {u"ab"_s, u"x*"_s, u"-"_s, Regex, u"-a-b-"_s, 3},
        // Group references are not expanded: the replacement is literal.
        {u"ab"_s, u"(a)"_s, u"\\1$1"_s, Regex, u"\\1$1b"_s, 1},
        {u"none"_s, u"zz"_s, u"y"_s, Plain, u"none"_s, 0},
    };
    for (const Case &c : cases) {
        const TextMatcher matcher = TextMatcher::make(c.find, c.options).value();
        // Starting at -1 shows that replaceAll writes the count every time, even 0 when nothing
        // matched.
        qsizetype count = -1;
        EXPECT_EQ(matcher.replaceAll(c.text, c.replacement, &count), c.result) << c.find.toStdString();
        EXPECT_EQ(count, c.count) << c.find.toStdString();
    }
}

TEST(TextMatcher, NextAndPreviousFromAPlace)
{
    const TextMatcher m = TextMatcher::make(u"ab"_s, Word).value();
    const QString text = u"ab xab ab ab"_s;
    // From offset 1 the hit at 0 has already begun, and "ab" inside "xab" at 4 fails the
    // whole-word test, so the next hit is at 7.
    EXPECT_EQ(m.next(text, 1), (TextHit{7, 2}));
    // The last "ab" starts at 10, before 11, so nothing is left going forward.
    EXPECT_EQ(m.next(text, 11), std::nullopt);
    EXPECT_EQ(m.previous(text, 9), (TextHit{7, 2}));
    // previous takes only hits that end at or before the place: the hit at 7 ends at 9, past 8, so
    // it falls back to 0.
    EXPECT_EQ(m.previous(text, 8), (TextHit{0, 2}));
    EXPECT_EQ(m.previous(text, 1), std::nullopt);
    const TextMatcher r = TextMatcher::make(u"a."_s, Regex).value();
    EXPECT_EQ(r.previous(text, 9), (TextHit{7, 2}));
    // Backward, a hit overlapping the one before it is still found: the last pair of "aaa".
    const TextMatcher pair = TextMatcher::make(u"aa"_s, Plain).value();
    // A forward scan from 0 would take {0,2} and resume at 2, missing {1,2}. Backward, the hit
    // ending at 3 is found anyway.
    EXPECT_EQ(pair.previous(u"aaa"_s, 3), (TextHit{1, 2}));
    EXPECT_EQ(pair.next(u"aaa"_s, 1), (TextHit{1, 2}));
    // Whole words are judged by the text beyond the caret too.
    EXPECT_EQ(m.previous(u"ab abc"_s, 5), (TextHit{0, 2}));
}

TEST(LineIndex, AgreesWithTheLineEndsOfTheText)
{
    const QString text = u"ab\r\ncd\nef\rgh"_s;
    const LineIndex lines(text);
    struct Case
    {
        qsizetype offset;
        int line, column;
        QString lineText;
    };
    for (const Case &c : {Case{0, 1, 1, u"ab"_s}, Case{1, 1, 2, u"ab"_s}, Case{4, 2, 1, u"cd"_s},
                          Case{7, 3, 1, u"ef"_s}, Case{10, 4, 1, u"gh"_s}, Case{11, 4, 2, u"gh"_s}}) {
        EXPECT_EQ(lines.lineOf(c.offset), c.line) << c.offset;
        EXPECT_EQ(lines.columnOf(c.offset), c.column) << c.offset;
        // The line's text comes back without its line end.
        EXPECT_EQ(lines.lineText(c.offset).toString(), c.lineText) << c.offset;
    }
}

} // namespace

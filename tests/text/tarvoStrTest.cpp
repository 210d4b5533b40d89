// SPDX-License-Identifier: GPL-3.0-or-later
// The text-tool transforms: letter case, tags, entities, spaces, replacing and wrapping.
#include "text/tarvoStr.h"

#include "tests/text/StringCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One-argument wrappers so CapitalizeWords fits StringCase's function pointer; false is the plain
// form, true the strict one.
QString capitalize(const QString &t) { return CapitalizeWords(t, false); }
QString strictCapitalize(const QString &t) { return CapitalizeWords(t, true); }

class Transforms : public testing::TestWithParam<StringCase>
{
};

TEST_P(Transforms, GiveTheExpectedText)
{
    const StringCase &c = GetParam();
    EXPECT_EQ(c.apply(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

// Covers Russian and other Cyrillic letters such as ґ, ї, ў and ђ, other scripts, and characters
// outside the Basic Multilingual Plane written as surrogate pairs.
INSTANTIATE_TEST_SUITE_P(LetterCase, Transforms, testing::Values(
    StringCase{"ToUpper", ToUpper, u"hello, мир! ёлка", u"HELLO, МИР! ЁЛКА"},
    StringCase{"ToUpper", ToUpper, u"ґєіїўђѓљњќћџјѕ", u"ҐЄІЇЎЂЃЉЊЌЋЏЈЅ"},
    // µ is a letter whose capital Windows-1251 cannot hold; ß has no one-character capital.
    StringCase{"ToUpper", ToUpper, u"µ straße", u"µ STRAßE"},
    StringCase{"ToUpper", ToUpper, u"αβγ é", u"ΑΒΓ É"},
    StringCase{"ToUpper", ToUpper, u"\U00010428x", u"\U00010400X"},
    StringCase{"ToLower", ToLower, u"HELLO МИР ЁЛКА ЇҐ", u"hello мир ёлка їґ"},
    StringCase{"ToLower", ToLower, u"ÀÉ Ω \U00010400", u"àé ω \U00010428"},
    StringCase{"ToLower", ToLower, u"", u""},
    StringCase{"SwapCase", SwapCase, u"Ёлка", u"ЁЛКА"},
    StringCase{"SwapCase", SwapCase, u"Hello Мир 123", u"hELLO мИР 123"},
    // Windows-1251 letters outside А..я keep their case; others swap by Unicode.
    StringCase{"SwapCase", SwapCase, u"ёЁґҐіІўЎ", u"ёЁґҐіІўЎ"},
    StringCase{"SwapCase", SwapCase, u"Ωé", u"ωÉ"},
    StringCase{"SwapCase", SwapCase, u"\U00010400\U00010428", u"\U00010428\U00010400"}));

// Plain capitalizing raises the first letter of each word and keeps the rest, so hELLO becomes
// HELLO. A word starts after a space, tab, carriage return, bracket or tag, but not after a comma.
INSTANTIATE_TEST_SUITE_P(Capitalize, Transforms, testing::Values(
    StringCase{"Capitalize", capitalize, u"hello world", u"Hello World"},
    StringCase{"Capitalize", capitalize, u"<b>hello</b> there", u"<b>Hello</b> There"},
    StringCase{"Capitalize", capitalize, u"one,two", u"One,two"},
    StringCase{"Capitalize", capitalize, u"hELLO wORLD", u"HELLO WORLD"},
    StringCase{"Capitalize", capitalize, u"  hello", u"  Hello"},
    StringCase{"Capitalize", capitalize, u"(hello)", u"(Hello)"},
    StringCase{"Capitalize", capitalize, u"5 apples", u"5 Apples"},
    StringCase{"Capitalize", capitalize, u"ёлка и\tель", u"Ёлка И\tЕль"},
    // A carriage return separates words; a lone line feed does not.
    StringCase{"Capitalize", capitalize, u"one\r\ntwo\nthree", u"One\r\nTwo\nthree"},
    StringCase{"Capitalize", capitalize, u"a  ", u"A  "},
    StringCase{"Capitalize", capitalize, u"", u""},
    StringCase{"StrictCapitalize", strictCapitalize, u"hELLO wORLD", u"Hello World"},
    StringCase{"StrictCapitalize", strictCapitalize, u"МОСКВА-РЕКА", u"Москва-река"}));

// Tag names and attribute names change case; attribute values, text between tags, comments and
// <!DOCTYPE ...> stay as they are, whichever case is asked for.
INSTANTIATE_TEST_SUITE_P(TagCase, Transforms, testing::Values(
    StringCase{"TagsToLower", TagsToLower, u"<A HREF=\"Index.HTML\" TARGET=_Top>Text</A>",
                  u"<a href=\"Index.HTML\" target=_Top>Text</a>"},
    StringCase{"TagsToLower", TagsToLower, u"<!-- KEEP --><P ALIGN=Center>",
                  u"<!-- KEEP --><p align=Center>"},
    StringCase{"TagsToLower", TagsToLower, u"<!-- c -->Hello <B>", u"<!-- c -->Hello <b>"},
    StringCase{"TagsToLower", TagsToLower, u"<!DOCTYPE HTML PUBLIC \"X\">", u"<!DOCTYPE HTML PUBLIC \"X\">"},
    StringCase{"TagsToLower", TagsToLower, u"<A HREF = Value TITLE=\"A B\" ID=X>",
                  u"<a href = Value title=\"A B\" id=X>"},
    // A TAB or line break inside a tag does not start a new name.
    StringCase{"TagsToLower", TagsToLower, u"<P\nCLASS=X\tSTYLE=Y>", u"<p\nclass=X\tSTYLE=Y>"},
    // An unterminated comment keeps the rest; an unterminated tag keeps its last character.
    StringCase{"TagsToLower", TagsToLower, u"<!-- A <B>", u"<!-- A <B>"},
    StringCase{"TagsToLower", TagsToLower, u"X<ABC", u"X<abC"},
    StringCase{"TagsToLower", TagsToLower, u"TEXT <", u"TEXT <"},
    StringCase{"TagsToLower", TagsToLower, u"<TD>ÄÖ МИР</TD>", u"<td>ÄÖ МИР</td>"},
    StringCase{"TagsToUpper", TagsToUpper, u"<!doctype html>", u"<!doctype html>"},
    StringCase{"TagsToUpper", TagsToUpper, u"<img src='a b.gif'>", u"<IMG SRC='a B.GIF'>"},
    StringCase{"TagsToUpper", TagsToUpper, u"<a href=\"x\">text</a>", u"<A HREF=\"x\">text</A>"}));

// SymbolsToEntities turns spaces, <, >, the quote, ©, ® and ™ into named entities but leaves &,
// tabs and no-break spaces. EntitiesToSymbols matches names without regard to case, turns &nbsp;
// into a plain space, needs the closing semicolon and leaves &amp; as it is.
INSTANTIATE_TEST_SUITE_P(Entities, Transforms, testing::Values(
    StringCase{"SymbolsToEntities", SymbolsToEntities, u"a < b", u"a&nbsp;&lt;&nbsp;b"},
    StringCase{"SymbolsToEntities", SymbolsToEntities, u"AT&T", u"AT&T"},
    StringCase{"SymbolsToEntities", SymbolsToEntities, u"two words", u"two&nbsp;words"},
    StringCase{"SymbolsToEntities", SymbolsToEntities, u"©®™\"<>", u"&copy;&reg;&trade;&quot;&lt;&gt;"},
    StringCase{"SymbolsToEntities", SymbolsToEntities, u"\u00A0\t", u"\u00A0\t"},
    StringCase{"EntitiesToSymbols", EntitiesToSymbols, u"&amp;lt;", u"&amp;lt;"},
    StringCase{"EntitiesToSymbols", EntitiesToSymbols, u"&NBSP;&Lt;&gT;", u" <>"},
    StringCase{"EntitiesToSymbols", EntitiesToSymbols, u"&copy;&reg;&trade;&quot;", u"©®™\""},
    StringCase{"EntitiesToSymbols", EntitiesToSymbols, u"&&lt;&lt &nbsp", u"&<&lt &nbsp"},
    StringCase{"EntitiesToSymbols", EntitiesToSymbols, u"a&nbsp;&lt;&nbsp;b", u"a < b"}));

// StripTags drops from each < to the next >, or to the end when none follows, so "x < y" keeps
// only "x " and a comment ends at its first >. CollapseSpaces shrinks runs of spaces only: tabs
// stay, and spaces after a line break shrink to one.
INSTANTIATE_TEST_SUITE_P(TagsAndSpaces, Transforms, testing::Values(
    StringCase{"StripTags", StripTags, u"a<b>c</b>d", u"acd"},
    StringCase{"StripTags", StripTags, u"x < y", u"x "},
    StringCase{"StripTags", StripTags, u"<!-- a > b -->", u" b -->"},
    StringCase{"StripTags", StripTags, u"no tags > here", u"no tags > here"},
    StringCase{"CollapseSpaces", CollapseSpaces, u"a   b ", u"a b "},
    StringCase{"CollapseSpaces", CollapseSpaces, u" a\t\tb \r\n  c", u" a\t\tb \r\n c"}));

TEST(Transforms, SymbolsAndEntitiesRoundTripWithoutAmpersands)
{
    const QString text = u"<p class=\"x\">© 2026 Weboria™ & ®</p>"_s;
    // With no & in the text it survives the trip to entities and back, its spaces turned into
    // &nbsp; coming back as plain spaces.
    EXPECT_EQ(EntitiesToSymbols(SymbolsToEntities(text)), text);
}

TEST(Transforms, ApplyTagCaseFollowsTheOption)
{
    const QString tag = u"<Table Border=1>"_s;
    // true asks for lower case, false for upper case.
    EXPECT_EQ(ApplyTagCase(tag, true), u"<table border=1>"_s);
    EXPECT_EQ(ApplyTagCase(tag, false), u"<TABLE BORDER=1>"_s);
}

// One ReplaceAll row; with caseSensitive false letters match without regard to case, Cyrillic Ё
// and ё included.
struct ReplaceCase
{
    const char16_t *text;
    const char16_t *search;
    const char16_t *replacement;
    bool caseSensitive;
    const char16_t *expected;
};

class ReplaceAllCases : public testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceAllCases, ReplaceLeftToRight)
{
    // Matches do not overlap and replaced text is not searched again: "aaa" with aa→b gives "ba",
    // and "aa" with a→aa gives "aaaa" rather than growing on.
    const ReplaceCase &c = GetParam();
    EXPECT_EQ(ReplaceAll(QString::fromUtf16(c.text), QString::fromUtf16(c.search),
                         QString::fromUtf16(c.replacement), c.caseSensitive),
              QString::fromUtf16(c.expected));
}

// An empty search text or an empty text gives the text back unchanged.
INSTANTIATE_TEST_SUITE_P(Table, ReplaceAllCases, testing::Values(
    ReplaceCase{u"aaa", u"aa", u"b", true, u"ba"},
    ReplaceCase{u"aa", u"a", u"aa", true, u"aaaa"},
    ReplaceCase{u"Hello HELLO hello", u"hello", u"X", false, u"X X X"},
    ReplaceCase{u"Hello HELLO hello", u"hello", u"X", true, u"Hello HELLO X"},
    ReplaceCase{u"Ёлка, ЁЛКА", u"ёлка", u"Ель", false, u"Ель, Ель"},
    ReplaceCase{u"MiXed", u"x", u"-", false, u"Mi-ed"},
    ReplaceCase{u"abc", u"", u"X", false, u"abc"},
    ReplaceCase{u"", u"a", u"X", false, u""}));

struct WrapCase
{
    const char16_t *text;
    int width;
    // The column the text starts at, as if that much of the line were already used.
    int startColumn;
    const char16_t *expected;
};

class WrapLongLinesCases : public testing::TestWithParam<WrapCase>
{
};

TEST_P(WrapLongLinesCases, BreakAfterPunctuationPastTheWidth)
{
    const WrapCase &c = GetParam();
    EXPECT_EQ(WrapLongLines(QString::fromUtf16(c.text), c.width, c.startColumn),
              QString::fromUtf16(c.expected));
}

// Breaks go after a space or one of , ! ; ?. With width 10 the space after bbbb ends column 10 and
// the break follows it, and "ab cd" starting at column 8 breaks after its space at column 11. With
// width 5 the ! of bb! at column 3 is passed by and the ; at column 6 takes the break.
INSTANTIATE_TEST_SUITE_P(Table, WrapLongLinesCases, testing::Values(
    WrapCase{u"aaaa bbbb cccc dddd", 10, 0, u"aaaa bbbb \ncccc dddd"},
    WrapCase{u"aaaa bbbb cccc dddd", 1, 0, u"aaaa bbbb cccc dddd"},
    WrapCase{u"ab cd", 10, 8, u"ab \ncd"},
    WrapCase{u"aaaaaaaaaaaaaaaaaaaa", 5, 0, u"aaaaaaaaaaaaaaaaaaaa"},
    WrapCase{u"aaaaa,bb!cc;dd?ee", 5, 0, u"aaaaa,\nbb!cc;\ndd?ee"},
    // No break right before or after a line end; a line end resets the column.
    WrapCase{u"aaaaa \r\naa bb", 5, 0, u"aaaaa \r\naa bb"},
    WrapCase{u"aaa\naaa b", 5, 0, u"aaa\naaa b"}));

TEST(OffsetToLineCol, CountsTwoForEachLineEnd)
{
    const QStringList lines{u"abc"_s, u"de"_s, u""_s};
    struct Case { qint64 offset; int line; int column; };
    for (const Case &c : {Case{3, 1, 1}, Case{5, 1, 5}, Case{7, 2, 2}, Case{8, 2, 1}, Case{9, 2, 4},
                          Case{11, 3, 2}, Case{12, 1, 1}}) {
        const LineCol at = OffsetToLineCol(lines, c.offset);
        EXPECT_EQ(at.line, c.line) << "offset " << c.offset;
        EXPECT_EQ(at.column, c.column) << "offset " << c.offset;
    }
}

} // namespace

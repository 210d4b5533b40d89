// SPDX-License-Identifier: GPL-3.0-or-later
// The text-tool transforms: letter case, tags, entities, spaces, replacing and wrapping.
#include "text/tarvoStr.h"

#include "tests/text/PrintQString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TransformCase
{
    const char *transform;
    QString (*apply)(const QString &);
    const char16_t *input;
    const char16_t *expected;
};

void PrintTo(const TransformCase &c, std::ostream *os)
{
    *os << c.transform << " of \"" << QString::fromUtf16(c.input).toStdString() << '"';
}

QString capitalize(const QString &t) { return CapitalizeWords(t, false); }
QString strictCapitalize(const QString &t) { return CapitalizeWords(t, true); }

class Transforms : public testing::TestWithParam<TransformCase>
{
};

TEST_P(Transforms, GiveTheExpectedText)
{
    const TransformCase &c = GetParam();
    EXPECT_EQ(c.apply(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(LetterCase, Transforms, testing::Values(
    TransformCase{"ToUpper", ToUpper, u"hello, мир! ёлка", u"HELLO, МИР! ЁЛКА"},
    TransformCase{"ToUpper", ToUpper, u"ґєіїўђѓљњќћџјѕ", u"ҐЄІЇЎЂЃЉЊЌЋЏЈЅ"},
    // µ is a letter whose capital Windows-1251 cannot hold; ß has no one-character capital.
    TransformCase{"ToUpper", ToUpper, u"µ straße", u"µ STRAßE"},
    TransformCase{"ToUpper", ToUpper, u"αβγ é", u"ΑΒΓ É"},
    TransformCase{"ToUpper", ToUpper, u"\U00010428x", u"\U00010400X"},
    TransformCase{"ToLower", ToLower, u"HELLO МИР ЁЛКА ЇҐ", u"hello мир ёлка їґ"},
    TransformCase{"ToLower", ToLower, u"ÀÉ Ω \U00010400", u"àé ω \U00010428"},
    TransformCase{"ToLower", ToLower, u"", u""},
    TransformCase{"SwapCase", SwapCase, u"Ёлка", u"ЁЛКА"},
    TransformCase{"SwapCase", SwapCase, u"Hello Мир 123", u"hELLO мИР 123"},
    // Windows-1251 letters outside А..я keep their case; others swap by Unicode.
    TransformCase{"SwapCase", SwapCase, u"ёЁґҐіІўЎ", u"ёЁґҐіІўЎ"},
    TransformCase{"SwapCase", SwapCase, u"Ωé", u"ωÉ"},
    TransformCase{"SwapCase", SwapCase, u"\U00010400\U00010428", u"\U00010428\U00010400"}));

INSTANTIATE_TEST_SUITE_P(Capitalize, Transforms, testing::Values(
    TransformCase{"Capitalize", capitalize, u"hello world", u"Hello World"},
    TransformCase{"Capitalize", capitalize, u"<b>hello</b> there", u"<b>Hello</b> There"},
    TransformCase{"Capitalize", capitalize, u"one,two", u"One,two"},
    TransformCase{"Capitalize", capitalize, u"hELLO wORLD", u"HELLO WORLD"},
    TransformCase{"Capitalize", capitalize, u"  hello", u"  Hello"},
    TransformCase{"Capitalize", capitalize, u"(hello)", u"(Hello)"},
    TransformCase{"Capitalize", capitalize, u"5 apples", u"5 Apples"},
    TransformCase{"Capitalize", capitalize, u"ёлка и\tель", u"Ёлка И\tЕль"},
    // A carriage return separates words; a lone line feed does not.
    TransformCase{"Capitalize", capitalize, u"one\r\ntwo\nthree", u"One\r\nTwo\nthree"},
    TransformCase{"Capitalize", capitalize, u"a  ", u"A  "},
    TransformCase{"Capitalize", capitalize, u"", u""},
    TransformCase{"StrictCapitalize", strictCapitalize, u"hELLO wORLD", u"Hello World"},
    TransformCase{"StrictCapitalize", strictCapitalize, u"МОСКВА-РЕКА", u"Москва-река"}));

INSTANTIATE_TEST_SUITE_P(TagCase, Transforms, testing::Values(
    TransformCase{"TagsToLower", TagsToLower, u"<A HREF=\"Index.HTML\" TARGET=_Top>Text</A>",
                  u"<a href=\"Index.HTML\" target=_Top>Text</a>"},
    TransformCase{"TagsToLower", TagsToLower, u"<!-- KEEP --><P ALIGN=Center>",
                  u"<!-- KEEP --><p align=Center>"},
    TransformCase{"TagsToLower", TagsToLower, u"<!-- c -->Hello <B>", u"<!-- c -->Hello <b>"},
    TransformCase{"TagsToLower", TagsToLower, u"<!DOCTYPE HTML PUBLIC \"X\">", u"<!DOCTYPE HTML PUBLIC \"X\">"},
    TransformCase{"TagsToLower", TagsToLower, u"<A HREF = Value TITLE=\"A B\" ID=X>",
                  u"<a href = Value title=\"A B\" id=X>"},
    // A TAB or line break inside a tag does not start a new name.
    TransformCase{"TagsToLower", TagsToLower, u"<P\nCLASS=X\tSTYLE=Y>", u"<p\nclass=X\tSTYLE=Y>"},
    // An unterminated comment keeps the rest; an unterminated tag keeps its last character.
    TransformCase{"TagsToLower", TagsToLower, u"<!-- A <B>", u"<!-- A <B>"},
    TransformCase{"TagsToLower", TagsToLower, u"X<ABC", u"X<abC"},
    TransformCase{"TagsToLower", TagsToLower, u"TEXT <", u"TEXT <"},
    TransformCase{"TagsToLower", TagsToLower, u"<TD>ÄÖ МИР</TD>", u"<td>ÄÖ МИР</td>"},
    TransformCase{"TagsToUpper", TagsToUpper, u"<!doctype html>", u"<!doctype html>"},
    TransformCase{"TagsToUpper", TagsToUpper, u"<img src='a b.gif'>", u"<IMG SRC='a B.GIF'>"},
    TransformCase{"TagsToUpper", TagsToUpper, u"<a href=\"x\">text</a>", u"<A HREF=\"x\">text</A>"}));

INSTANTIATE_TEST_SUITE_P(Entities, Transforms, testing::Values(
    TransformCase{"SymbolsToEntities", SymbolsToEntities, u"a < b", u"a&nbsp;&lt;&nbsp;b"},
    TransformCase{"SymbolsToEntities", SymbolsToEntities, u"AT&T", u"AT&T"},
    TransformCase{"SymbolsToEntities", SymbolsToEntities, u"two words", u"two&nbsp;words"},
    TransformCase{"SymbolsToEntities", SymbolsToEntities, u"©®™\"<>", u"&copy;&reg;&trade;&quot;&lt;&gt;"},
    TransformCase{"SymbolsToEntities", SymbolsToEntities, u"\u00A0\t", u"\u00A0\t"},
    TransformCase{"EntitiesToSymbols", EntitiesToSymbols, u"&amp;lt;", u"&amp;lt;"},
    TransformCase{"EntitiesToSymbols", EntitiesToSymbols, u"&NBSP;&Lt;&gT;", u" <>"},
    TransformCase{"EntitiesToSymbols", EntitiesToSymbols, u"&copy;&reg;&trade;&quot;", u"©®™\""},
    TransformCase{"EntitiesToSymbols", EntitiesToSymbols, u"&&lt;&lt &nbsp", u"&<&lt &nbsp"},
    TransformCase{"EntitiesToSymbols", EntitiesToSymbols, u"a&nbsp;&lt;&nbsp;b", u"a < b"}));

INSTANTIATE_TEST_SUITE_P(TagsAndSpaces, Transforms, testing::Values(
    TransformCase{"StripTags", StripTags, u"a<b>c</b>d", u"acd"},
    TransformCase{"StripTags", StripTags, u"x < y", u"x "},
    TransformCase{"StripTags", StripTags, u"<!-- a > b -->", u" b -->"},
    TransformCase{"StripTags", StripTags, u"no tags > here", u"no tags > here"},
    TransformCase{"CollapseSpaces", CollapseSpaces, u"a   b ", u"a b "},
    TransformCase{"CollapseSpaces", CollapseSpaces, u" a\t\tb \r\n  c", u" a\t\tb \r\n c"}));

TEST(Transforms, SymbolsAndEntitiesRoundTripWithoutAmpersands)
{
    const QString text = u"<p class=\"x\">© 2026 Weboria™ & ®</p>"_s;
    EXPECT_EQ(EntitiesToSymbols(SymbolsToEntities(text)), text);
}

TEST(Transforms, ApplyTagCaseFollowsTheOption)
{
    const QString tag = u"<Table Border=1>"_s;
    EXPECT_EQ(ApplyTagCase(tag, true), u"<table border=1>"_s);
    EXPECT_EQ(ApplyTagCase(tag, false), u"<TABLE BORDER=1>"_s);
}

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
    const ReplaceCase &c = GetParam();
    EXPECT_EQ(ReplaceAll(QString::fromUtf16(c.text), QString::fromUtf16(c.search),
                         QString::fromUtf16(c.replacement), c.caseSensitive),
              QString::fromUtf16(c.expected));
}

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

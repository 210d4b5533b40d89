// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/StartAction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using PageRules::TagInsertion;

namespace {

struct TagCase
{
    const char *name;
    QString open, close, selection;
    int stepBack, kind;
    bool xhtml, lowercase;
    QString text;
    TagInsertion::Caret caret;
    int left;
};

class TagPairTest : public testing::TestWithParam<TagCase>
{
};

TEST_P(TagPairTest, ComposesTextAndCaret)
{
    const TagCase &c = GetParam();
    const TagInsertion got = PageRules::composeTagPair(c.open, c.close, c.selection, c.stepBack,
                                                       c.kind, c.xhtml, c.lowercase);
    EXPECT_EQ(got.text, c.text);
    EXPECT_EQ(got.caret, c.caret);
    if (c.caret == TagInsertion::Caret::Left)
        EXPECT_EQ(got.left, c.left);
}

using C = TagInsertion::Caret;
INSTANTIATE_TEST_SUITE_P(
    Kinds, TagPairTest,
    testing::Values(
        TagCase{"pairCaretBetween", u"<B>"_s, u"</B>"_s, {}, 0, 2, false, false, u"<B></B>"_s, C::Left, 4},
        TagCase{"pairAroundSelection", u"<B>"_s, u"</B>"_s, u"word"_s, 0, 2, false, false, u"<B>word</B>"_s, C::Stay, 0},
        TagCase{"kind1WithoutSelectionOpensOnly", u"<P>"_s, u"</P>"_s, {}, 0, 1, false, false, u"<P>"_s, C::Stay, 0},
        TagCase{"kind1WithSelection", u"<P>"_s, u"</P>"_s, u"x"_s, 0, 1, false, false, u"<P>x</P>"_s, C::Stay, 0},
        TagCase{"kind1XhtmlBecomesPair", u"<P>"_s, u"</P>"_s, {}, 0, 1, true, false, u"<P></P>"_s, C::Left, 4},
        TagCase{"kind0XhtmlSelfCloses", u"<BR>"_s, {}, {}, 0, 0, true, false, u"<BR />"_s, C::Stay, 0},
        TagCase{"kind0KeepsSelectionAfter", u"<HR>"_s, u"</HR>"_s, u"sel"_s, 0, 0, false, false, u"<HR>sel"_s, C::Stay, 0},
        TagCase{"stepBackCount", u"<A HREF=\"\">"_s, u"</A>"_s, {}, 6, 2, false, false, u"<A HREF=\"\"></A>"_s, C::Left, 6},
        TagCase{"lowercaseTagsOnly", u"<TD ALIGN=\"LEFT\">"_s, u"</TD>"_s, {}, 0, 2, false, true, u"<td align=\"LEFT\"></td>"_s, C::Left, 5},
        TagCase{"closeOnNewLine", u"<UL>\r\n  "_s, u"\r\n</UL>"_s, {}, 0, 2, false, false, u"<UL>\r\n  \r\n</UL>"_s, C::EndOfLineAbove, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PageRules, PageLimitMessage)
{
    EXPECT_EQ(PageRules::pageLimitMessage(), u"Невозможно создать более 50 страниц."_s);
}

TEST(PageRules, HighlighterByExtensionFollowsTypeOrder)
{
    const QList<QStringList> types = {{u"htm"_s, u"html"_s}, {u"css"_s}, {u"js"_s},
                                      {u"vbs"_s}, {u"php"_s, u"htm"_s}, {u"pl"_s, u"cgi"_s},
                                      {u"java"_s}, {u"sql"_s}, {u"cpp"_s}, {u"pas"_s},
                                      {u"txt"_s}};
    EXPECT_EQ(PageRules::highlighterForExtension(types, u".HTML"_s), 0);
    EXPECT_EQ(PageRules::highlighterForExtension(types, u"htm"_s), 0);   // first type wins
    EXPECT_EQ(PageRules::highlighterForExtension(types, u"cgi"_s), 5);
    EXPECT_EQ(PageRules::highlighterForExtension(types, u"pas"_s), 9);
    EXPECT_EQ(PageRules::highlighterForExtension(types, u"txt"_s), -1);  // type 10: none
    EXPECT_EQ(PageRules::highlighterForExtension(types, u"xyz"_s), -1);
    EXPECT_EQ(PageRules::highlighterForExtension(types, QString()), -1);
}

TEST(PageRules, OutsideChangeToleranceIsTwoHundredThousandthsOfADay)
{
    const double stamp = 45000.5;
    EXPECT_FALSE(PageRules::isChangedOutside(stamp + 0.00001, stamp));
    EXPECT_FALSE(PageRules::isChangedOutside(stamp + 0.00002, stamp));
    EXPECT_TRUE(PageRules::isChangedOutside(stamp + 0.00003, stamp));
    EXPECT_TRUE(PageRules::isChangedOutside(PageRules::fileDateOrMax(u"/nonexistent/x"_s), stamp));
}

TEST(PageRules, ProjectFileNameIgnoresCase)
{
    EXPECT_TRUE(PageRules::isProjectFileName(u"/a/site.klp"_s));
    EXPECT_TRUE(PageRules::isProjectFileName(u"/a/SITE.KLP"_s));
    EXPECT_FALSE(PageRules::isProjectFileName(u"/a/site.klp.html"_s));
}

TEST(StartAction, DoOnStartMapsToWelcomeResults)
{
    EXPECT_FALSE(startActionFor(1).has_value());   // the welcome window decides
    EXPECT_EQ(startActionFor(0), StartAction::Nothing);
    EXPECT_EQ(startActionFor(2), StartAction::NewProject);
    EXPECT_EQ(startActionFor(4), StartAction::LastProject);
    EXPECT_EQ(startActionFor(7), StartAction::OpenFile);
    EXPECT_EQ(startActionFor(9), StartAction::Nothing);
    EXPECT_EQ(startActionFromResult(0), StartAction::Nothing);   // closed with Esc
    EXPECT_EQ(startActionFromResult(50), StartAction::LastFile);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/PageRules.h"
#include "workshop/workspace/StartAction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PageRules, PageLimitMessage)
{
    // The message text is compared exactly, including the limit of 50.
    EXPECT_EQ(PageRules::pageLimitMessage(), u"Cannot create more than 50 pages."_s);
}

// highlighterForExtension returns the index of the first type list that contains the extension. It
// returns -1 for an unknown or empty extension and for index 10, which the test treats as no
// highlighter.
TEST(PageRules, HighlighterByExtensionFollowsTypeOrder)
{
    const QList<QStringList> types = {{u"htm"_s, u"html"_s}, {u"css"_s}, {u"js"_s},
                                      {u"vbs"_s}, {u"php"_s, u"htm"_s}, {u"pl"_s, u"cgi"_s},
                                      {u"java"_s}, {u"sql"_s}, {u"cpp"_s}, {u"pas"_s},
                                      {u"txt"_s}};
    // ".HTML" matches "html" in list 0, so a leading dot and letter case are both ignored.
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
    // The stamps are in days. A difference of up to 0.00002 day, about 1.7 seconds, is not a
    // change, and 0.00003 day is.
    EXPECT_FALSE(PageRules::isChangedOutside(stamp + 0.00001, stamp));
    EXPECT_FALSE(PageRules::isChangedOutside(stamp + 0.00002, stamp));
    EXPECT_TRUE(PageRules::isChangedOutside(stamp + 0.00003, stamp));
    // A path that cannot be dated counts as changed outside against any stored stamp.
    EXPECT_TRUE(PageRules::isChangedOutside(PageRules::fileDateOrMax(u"/nonexistent/x"_s), stamp));
}

TEST(PageRules, ProjectFileNameIgnoresCase)
{
    EXPECT_TRUE(PageRules::isProjectFileName(u"/a/site.klp"_s));
    EXPECT_TRUE(PageRules::isProjectFileName(u"/a/SITE.KLP"_s));
    // Only the final extension counts, so ".klp" followed by ".html" is not a project file.
    EXPECT_FALSE(PageRules::isProjectFileName(u"/a/site.klp.html"_s));
}

TEST(StartAction, DoOnStartMapsToWelcomeResults)
{
    // Values with no mapping, such as 9, fall back to Nothing. From the welcome window's result, 0
    // (closed with Esc) means Nothing and 50 means LastFile.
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

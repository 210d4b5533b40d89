// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/wizards/WizardChecks.h"
#include "workshop/wizards/blockprop.h"

using namespace Qt::StringLiterals;

namespace {

// Only element, alignment index, CSS flag and declaration are set; every other answer keeps its
// default.
BlockAnswers block(const QString &element, int align, bool css = false, const QString &declaration = {})
{
    BlockAnswers a;
    a.element = element;
    a.align = align;
    a.useCss = css;
    a.declaration = declaration;
    return a;
}

// Besides the exact open and close texts, each pair joined together must parse as XML, which
// catches unbalanced or badly quoted tags.
TEST(BlockWizard, OpeningText)
{
    struct Case { BlockAnswers answers; QString expected; QString close; };
    // With element "H", the level picks the tag: level 3 gives H3, and alignment index 3 gives
    // Center.
    BlockAnswers heading = block(u"H"_s, 3);
    heading.level = 3;
    BlockAnswers identity = block(u"P"_s, 0);
    identity.cssClass = u"c"_s;
    identity.id = u"i"_s;
    identity.title = u"T"_s;
    // Index -1 writes no ALIGN. With useCss set, ALIGN is never written, and STYLE appears only
    // when a declaration is given.
    const Case cases[] = {
        {heading, u"<H3 ALIGN=\"Center\">"_s, u"</H3>"_s},
        {block(u"DIV"_s, -1), u"<DIV>"_s, u"</DIV>"_s},
        {block(u"H2"_s, 4), u"<H2 ALIGN=\"Justify\">"_s, u"</H2>"_s},
        {identity, u"<P CLASS=\"c\" ID=\"i\" TITLE=\"T\">"_s, u"</P>"_s},
        {block(u"DIV"_s, 2, true, u"text-align: right;"_s), u"<DIV STYLE=\"text-align: right;\">"_s, u"</DIV>"_s},
        {block(u"DIV"_s, 2, true), u"<DIV>"_s, u"</DIV>"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BlockOpenText(c.answers), c.expected);
        EXPECT_EQ(BlockCloseText(c.answers), c.close);
        EXPECT_TRUE(WizardChecks::WellFormed(BlockOpenText(c.answers) + BlockCloseText(c.answers)));
    }
    EXPECT_EQ(BlockHelpTopic(u"P"_s), 71);
    EXPECT_EQ(BlockHelpTopic(u"DIV"_s), 72);
    EXPECT_EQ(BlockHelpTopic(u"H"_s), 70);
}

} // namespace

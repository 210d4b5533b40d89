// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/wizards/WizardChecks.h"
#include "workshop/wizards/list.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// One parameterised list case. The name becomes the test's suffix in the instantiation below.
struct ListCase
{
    const char *name;
    ListAnswers answers;
    QString expected;
};

// Builds answers with one item by default. The cases below show the meaning of each style number
// through the tag it produces.
ListAnswers answers(int style, bool ordered, bool mostCss, bool inside = false,
                    QStringList items = {u"one"_s})
{
    ListAnswers a;
    a.style = style;
    a.ordered = ordered;
    a.mostCss = mostCss;
    a.inside = inside;
    a.items = items;
    return a;
}

// Style 3 with CSS mostly off writes TYPE="square", and 4 writes TYPE="1". Styles 12 (none), 5
// (leading zero), 10 and 13 (marker image) always use STYLE. Inside placement forces STYLE ending
// in "inside;". Items go one per line with a leading space, empty items are kept, and no items
// leave only the opening tag.
const ListCase listCases[] = {
    {"SquareAttribute", answers(3, false, false), u"<UL TYPE=\"square\">\n <LI>one</LI>\n"_s},
    {"UpperRomanInsideClass", [] {
         ListAnswers a = answers(7, true, false, true);
         a.cssClass = u"menu"_s;
         return a;
     }(),
     u"<OL STYLE=\"list-style: upper-roman inside;\" CLASS=\"menu\">\n <LI>one</LI>\n"_s},
    {"NoneAlwaysStyle", answers(12, false, false), u"<UL STYLE=\"list-style: none\">\n <LI>one</LI>\n"_s},
    {"LeadingZeroAlwaysStyle", answers(5, true, false),
     u"<OL STYLE=\"list-style: decimal-leading-zero\">\n <LI>one</LI>\n"_s},
    {"DefaultInside", answers(0, false, true, true), u"<UL STYLE=\"list-style: inside;\">\n <LI>one</LI>\n"_s},
    {"DefaultWithCss", answers(0, false, true), u"<UL>\n <LI>one</LI>\n"_s},
    {"DefaultAttribute", answers(0, true, false), u"<OL>\n <LI>one</LI>\n"_s},
    {"DecimalAttribute", answers(4, true, false), u"<OL TYPE=\"1\">\n <LI>one</LI>\n"_s},
    {"LowerLatinStyle", answers(10, true, true), u"<OL STYLE=\"list-style: lower-latin\">\n <LI>one</LI>\n"_s},
    {"EmptyItems", answers(0, false, true, false, {}), u"<UL>\n"_s},
    {"EmptyLinesKept", answers(0, false, true, false, {u"a"_s, {}, u"b"_s}),
     u"<UL>\n <LI>a</LI>\n <LI></LI>\n <LI>b</LI>\n"_s},
    {"MarkerImageIdBeforeClass", [] {
         ListAnswers a = answers(13, true, false);
         a.markerImage = u"img/dot.gif"_s;
         a.id = u"l1"_s;
         a.cssClass = u"c"_s;
         return a;
     }(),
     u"<OL STYLE=\"list-style: URL(img/dot.gif)\" ID=\"l1\" CLASS=\"c\">\n <LI>one</LI>\n"_s},
};

class List : public ::testing::TestWithParam<ListCase> {};

TEST_P(List, ExactTextThatIsWellFormed)
{
    const ListAnswers &a = GetParam().answers;
    EXPECT_EQ(ListOpenText(a), GetParam().expected);
    EXPECT_EQ(ListCloseText(a), a.ordered ? u"</OL>"_s : u"</UL>"_s);
    EXPECT_TRUE(WizardChecks::WellFormed(ListOpenText(a) + ListCloseText(a)));
    // Takes the STYLE value and adds the trailing semicolon some outputs leave off, so each
    // declaration can be checked as CSS.
    static const QRegularExpression style(u"STYLE=\"([^\"]*)\""_s);
    const auto m = style.match(ListOpenText(a));
    if (m.hasMatch()) {
        QString declaration = m.captured(1);
        if (!declaration.endsWith(u';'))
            declaration += u';';
        EXPECT_TRUE(WizardChecks::ValidDeclarations(declaration));
    }
}

INSTANTIATE_TEST_SUITE_P(ListWizard, List, ::testing::ValuesIn(listCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The mapping follows from the checks: 0 and 12 leave the list type as it is, 1 to 3 make it
// unordered, and 4 to 11 plus 13 make it ordered.
TEST(ListWizard, StyleChoosesTheListType)
{
    EXPECT_EQ(ListKindOfStyle(0), ListKind::Unchanged);
    for (int s : {1, 2, 3})
        EXPECT_EQ(ListKindOfStyle(s), ListKind::Unordered) << s;
    for (int s : {4, 5, 6, 7, 8, 9, 10, 11, 13})
        EXPECT_EQ(ListKindOfStyle(s), ListKind::Ordered) << s;
    EXPECT_EQ(ListKindOfStyle(12), ListKind::Unchanged);
}

} // namespace

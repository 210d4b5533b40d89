// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/wizards/WizardChecks.h"
#include "workshop/wizards/cssb.h"

#include <functional>

using namespace Qt::StringLiterals;
using WizardChecks::ValidDeclarations;
using WizardChecks::ValidRules;

namespace {

// name becomes the test's suffix, fill edits a default-built answer set, and expected is the exact
// declaration text.
struct DeclarationCase
{
    const char *name;
    std::function<void(CssDeclarationAnswers &)> fill;
    QString expected;
};

// Expected texts also fix the order the builder writes properties in, e.g. font-style before
// font-weight and background-color before color.
const DeclarationCase declarationCases[] = {
    {"Nothing", [](CssDeclarationAnswers &) {}, u""_s},
    {"BoldItalic", [](auto &a) { a.bold = a.italic = true; },
     u"font-style: italic; font-weight: bold;"_s},
    {"AllMargins", [](auto &a) {
         // With all four sides on, one padding shorthand is written in top, right, bottom, left
         // order, so raising only the top to 2 gives "2em 1em 1em 1em".
         for (auto *m : {&a.padLeft, &a.padRight, &a.padTop, &a.padBottom})
             *m = {true, 1, u"em"_s};
         a.padTop.value = 2;
     },
     u"padding: 2em 1em 1em 1em;"_s},
    {"LeftAndTopMargins", [](auto &a) {
         // With only some sides on, each side gets its own longhand, left before top.
         a.padLeft = {true, 2, u"px"_s};
         a.padTop = {true, 2, u"px"_s};
     },
     u"padding-left: 2px; padding-top: 2px;"_s},
    // The colour keeps its '#' whether the field holds one or not.
    {"ColourFromDialog", [](auto &a) { a.color = u"#FF0000"_s; }, u"color: #FF0000;"_s},
    {"ColourTypedBare", [](auto &a) { a.color = u"FF0000"_s; a.background = u"fc0"_s; },
     u"background-color: #fc0; color: #FF0000;"_s},
    {"ColourName", [](auto &a) { a.background = u"navy"_s; }, u"background-color: navy;"_s},
    {"UnderlineBlink", [](auto &a) { a.underline = a.blink = true; },
     u"text-decoration: underline blink;"_s},
    {"AllDecorations", [](auto &a) { a.underline = a.blink = a.overline = a.lineThrough = true; },
     u"text-decoration: line-through underline overline blink;"_s},
    {"Sizes", [](auto &a) {
         // Sizes are written as left, top, width, height and then position; position index 3 gives
         // "fixed", and only because positioned is set.
         a.left = {true, 10, u"px"_s};
         a.top = {true, 5, u"em"_s};
         a.width = {true, 50, u"%"_s};
         a.height = {true, 20, u"pt"_s};
         a.positioned = true;
         a.position = 3;
     },
     u"left: 10px; top: 5em; width: 50%; height: 20pt; position: fixed;"_s},
    // Without block level the sizes, alignment and indent are not offered.
    {"InlineElementDropsBlockPieces", [](auto &a) {
         // blockLevel off drops the offset, alignment and indent even though they are switched on;
         // bold still comes through.
         a.blockLevel = false;
         a.left = {true, 10, u"px"_s};
         a.alignOn = true;
         a.align = 3;
         a.indentOn = true;
         a.indent = 1;
         a.indentBy.value = 2;
         a.bold = true;
     },
     u"font-weight: bold;"_s},
    {"AlignIndentSpacing", [](auto &a) {
         // Alignment index 4 gives justify, and indent mode 2 negates the amount, so 3em becomes
         // -3em.
         a.alignOn = true;
         a.align = 4;
         a.indentOn = true;
         a.indent = 2;
         a.indentBy = {true, 3, u"em"_s};
         a.letterSpacing = {true, 2, u"pt"_s};
         a.wordSpacing = {true, 4, u"px"_s};
     },
     u"text-align: justify; text-indent: -3em; letter-spacing: 2pt; word-spacing: 4px;"_s},
    {"DefaultAlignWritesNothing", [](auto &a) { a.alignOn = true; a.align = 0; }, u""_s},
    {"BorderHiddenFont", [](auto &a) {
         // Border index 6 gives outset; a font name with a space passes ValidDeclarations only
         // because font-family values are not checked token by token.
         a.borderOn = true;
         a.border = 6;
         a.hidden = true;
         a.fontOn = true;
         a.font = u"DejaVu Sans"_s;
     },
     u"visibility: hidden; border: outset; font-family: DejaVu Sans;"_s},
    {"FontUnchecked", [](auto &a) { a.font = u"Serif"_s; }, u""_s},
};

// Parameterised over declarationCases; each case builds its own CssDeclarationAnswers.
class Declaration : public ::testing::TestWithParam<DeclarationCase> {};

// Empty output is checked only by equality; non-empty output must also split into well-formed
// "property: value;" pieces.
TEST_P(Declaration, ExactTextThatParses)
{
    CssDeclarationAnswers answers;
    GetParam().fill(answers);
    const QString text = CssDeclaration(answers);
    EXPECT_EQ(text, GetParam().expected);
    if (!text.isEmpty())
        EXPECT_TRUE(ValidDeclarations(text));
}

// The generator gives each instance the case's name instead of an index.
INSTANTIATE_TEST_SUITE_P(StyleBuilder, Declaration, ::testing::ValuesIn(declarationCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A true third argument appends the closing tag; false leaves the element open.
TEST(StyleBuilder, InlineElementAndRules)
{
    EXPECT_EQ(CssInlineElement(u"DIV"_s, u"text-align: center;"_s, true),
              u"<DIV STYLE=\"text-align: center;\"></DIV>"_s);
    EXPECT_EQ(CssInlineElement(u"SPAN"_s, u"color: #FF0000;"_s, false),
              u"<SPAN STYLE=\"color: #FF0000;\">"_s);

    // The first flag keeps the element in the selector: false drops "P" and leaves "#top", while
    // CssSelector::None gives the bare element.
    const QString rules = CssRule({true, u"P"_s, CssSelector::Class, u"note"_s}, u"color: #00FF00;"_s)
                          + u"\n"_s
                          + CssRule({false, u"P"_s, CssSelector::Id, u"top"_s}, u"font-weight: bold;"_s)
                          + u"\n"_s + CssRule({true, u"H1"_s, CssSelector::None, {}}, u"margin: 0;"_s);
    EXPECT_EQ(rules, u"P.note { color: #00FF00; }\n#top { font-weight: bold; }\nH1 { margin: 0; }"_s);
    // The rules are joined with "\n" because ValidRules reads one rule a line.
    EXPECT_TRUE(ValidRules(rules));
    // The style block wraps the rules in comment markers, each on its own line.
    EXPECT_EQ(CssStyleOpen(u"P { x: 1; }"_s) + CssStyleClose(),
              u"<STYLE TYPE=\"text/css\"><!--\nP { x: 1; }\n--></STYLE>"_s);
}

// true gives an @import for use inside a style sheet; false gives a LINK element that keeps the
// name as given, URL included.
TEST(StyleBuilder, ExternalLink)
{
    EXPECT_EQ(CssExternalLink(u"style.css"_s, true), u"@import URL(style.css);"_s);
    EXPECT_EQ(CssExternalLink(u"file:///tmp/a.css"_s, false),
              u"<LINK REL=\"stylesheet\" HREF=\"file:///tmp/a.css\" TYPE=\"text/css\">"_s);
}

} // namespace

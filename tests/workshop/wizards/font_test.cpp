// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/wizards/WizardChecks.h"
#include "workshop/wizards/font.h"

using namespace Qt::StringLiterals;

namespace {

// Builds answers with only the size, the CSS choice and the declaration set, so face, colour,
// class and id keep their FontAnswers defaults unless a case sets them afterwards.
FontAnswers font(int size, bool css, const QString &declaration = {})
{
    FontAnswers a;
    a.size = size;
    a.useCss = css;
    a.declaration = declaration;
    return a;
}

TEST(FontWizard, OpeningText)
{
    struct Case { FontAnswers answers; QString expected; };
    // Size 0 writes no SIZE attribute, so this tag carries only the four text fields, in the fixed
    // order FACE, COLOR, CLASS, ID.
    FontAnswers faceColour = font(0, false);
    faceColour.face = u"Arial"_s;
    faceColour.color = u"#FF0000"_s;
    faceColour.cssClass = u"c"_s;
    faceColour.id = u"i"_s;
    // With CSS on, the face is not written and the size becomes a point size placed before the
    // declaration. The cases fit 12pt plus 2pt per step: +2 gives 16pt, -2 gives 8pt and +6 gives
    // 24pt.
    FontAnswers cssIgnoresFields = font(6, true, u"color: #FF0000;"_s);
    cssIgnoresFields.face = u"Arial"_s;
    const Case cases[] = {
        {font(2, false), u"<FONT SIZE=\"+2\">"_s},
        {font(-1, false), u"<FONT SIZE=\"-1\">"_s},
        {font(0, false), u"<FONT>"_s},
        {faceColour, u"<FONT FACE=\"Arial\" COLOR=\"#FF0000\" CLASS=\"c\" ID=\"i\">"_s},
        {font(2, true), u"<SPAN STYLE=\"font-size: 16pt;\">"_s},
        {font(-2, true), u"<SPAN STYLE=\"font-size: 8pt;\">"_s},
        {font(0, true), u"<SPAN>"_s},
        {font(0, true, u"font-weight: bold;"_s), u"<SPAN STYLE=\"font-weight: bold;\">"_s},
        {cssIgnoresFields, u"<SPAN STYLE=\"font-size: 24pt; color: #FF0000;\">"_s},
    };
    // Each opening text is also joined to its closing text and checked as well-formed, so the
    // opener and the closer must agree on FONT versus SPAN.
    for (const Case &c : cases) {
        EXPECT_EQ(FontOpenText(c.answers), c.expected);
        EXPECT_TRUE(WizardChecks::WellFormed(FontOpenText(c.answers) + FontCloseText(c.answers)));
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "workshop/wizards/ui/fontForm.h"

#include <QSpinBox>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

class FontWindow : public BuilderWindowFixture {};

TEST_F(FontWindow, FontAroundSelectionInEveryStyle)
{
    for (const Style &style : styles) {
        resetPage({}, u"sel"_s);
        TFontForm form(call(style.tagStyle));
        form.show();
        // Spinner value 2 is written as SIZE="+2".
        control<QSpinBox>(&form, u"FontSzSpn"_s)->setValue(2);
        // As in the style builder, the queued value's low byte becomes the first hex pair, so
        // 0xFF0000 comes back as "#0000FF".
        asker.queueColor(0xFF0000);   // blue
        click(&form, u"ColorBtn"_s);
        if (!style.tagStyle.xhtml && !style.tagStyle.lowercase)
            grab(&form, u"font"_s);
        click(&form, u"OkBtn"_s);
        // COLOR comes before SIZE whatever order they were set in.
        const QString expected = style.tagStyle.lowercase ? u"<font color=\"#0000FF\" size=\"+2\">sel</font>"_s
                                                          : u"<FONT COLOR=\"#0000FF\" SIZE=\"+2\">sel</FONT>"_s;
        EXPECT_EQ(page.text(), expected) << style.name;
    }
}

TEST_F(FontWindow, SpanWithStyleBuilderDeclaration)
{
    resetPage({}, u"sel"_s);
    TFontForm form(call());
    form.show();
    control<QComboBox>(&form, u"FontBox"_s)->setCurrentText(u"Serif"_s);
    control<QSpinBox>(&form, u"FontSzSpn"_s)->setValue(-1);
    // The builder opens with the font already checked and "samp" as its tag, both taken from the
    // form. Its choices flow back: FontBox turns "Sans" and CSSChk is checked.
    whileModal([&] { click(&form, u"SpeedButton1"_s); },
               [](QWidget *builder) {
                   EXPECT_TRUE(control<QCheckBox>(builder, u"FontChk"_s)->isChecked());
                   EXPECT_EQ(control<QComboBox>(builder, u"TagBox"_s)->currentText(), u"samp"_s);
                   control<QComboBox>(builder, u"FontBox"_s)->setCurrentText(u"Sans"_s);
                   check(builder, u"BoldCheck"_s, true);
                   click(builder, u"OkBtn"_s);
               });
    EXPECT_TRUE(control<QCheckBox>(&form, u"CSSChk"_s)->isChecked());
    EXPECT_EQ(control<QComboBox>(&form, u"FontBox"_s)->currentText(), u"Sans"_s);
    click(&form, u"OkBtn"_s);
    // With CSS on, the form writes a SPAN: size -1 becomes "font-size: 10pt", followed by the
    // builder's family and bold.
    EXPECT_EQ(page.text(), u"<SPAN STYLE=\"font-size: 10pt; font-family: Sans; font-weight: bold;\">sel</SPAN>"_s);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "workshop/wizards/ui/blockpropForm.h"

#include <QLabel>
#include <QSpinBox>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

class BlockWindow : public BuilderWindowFixture {};

TEST_F(BlockWindow, HeadingWithLevelInEveryStyle)
{
    // Each pass starts from a fresh page whose selection is "Title", and the heading is wrapped
    // around that selection.
    for (const Style &style : styles) {
        resetPage({}, u"Title"_s);
        TBlockPropForm form(call(style.tagStyle), u"H"_s);
        form.show();
        // The level spinner shows only for a heading tag; the DIV test below expects it hidden.
        EXPECT_TRUE(control<QSpinBox>(&form, u"HeadSpn"_s)->isVisible());
        control<QSpinBox>(&form, u"HeadSpn"_s)->setValue(3);
        // The title is built from the tag and the spinner value: tag "H" with level 3 gives
        // "Wizard: H3".
        EXPECT_EQ(form.windowTitle(), u"Wizard: H3"_s);
        control<QComboBox>(&form, u"AlignBox"_s)->setCurrentIndex(3);
        setText(&form, u"TitleEd"_s, u"T"_s);
        // Only the uppercase, non-XHTML style saves a screenshot, so the file is written once.
        if (!style.tagStyle.xhtml && !style.tagStyle.lowercase)
            grab(&form, u"blockprop"_s);
        click(&form, u"OkBtn"_s);
        // Only letter case changes the expected text, so the XHTML styles give the same heading as
        // their non-XHTML pairs.
        const QString expected = style.tagStyle.lowercase ? u"<h3 align=\"Center\" title=\"T\">Title</h3>"_s
                                                          : u"<H3 ALIGN=\"Center\" TITLE=\"T\">Title</H3>"_s;
        EXPECT_EQ(page.text(), expected) << style.name;
    }
}

TEST_F(BlockWindow, DivWithStyleBuilderAlignment)
{
    resetPage({}, u"x"_s);
    TBlockPropForm form(call(), u"DIV"_s);
    form.show();
    EXPECT_FALSE(control<QSpinBox>(&form, u"HeadSpn"_s)->isVisible());
    control<QComboBox>(&form, u"AlignBox"_s)->setCurrentIndex(2);
    // SpeedButton1 opens the style builder as a modal window. It opens with alignment already
    // checked because of the form's choice, and the builder's index 4 comes back to the form as
    // index 4.
    whileModal([&] { click(&form, u"SpeedButton1"_s); },
               [](QWidget *builder) {
                   EXPECT_TRUE(control<QCheckBox>(builder, u"AlignChk"_s)->isChecked());
                   control<QComboBox>(builder, u"AlignBox"_s)->setCurrentIndex(4);
                   click(builder, u"OkBtn"_s);
               });
    EXPECT_EQ(control<QComboBox>(&form, u"AlignBox"_s)->currentIndex(), 4);
    click(&form, u"OkBtn"_s);
    // Once the builder has been used, the alignment is written as a STYLE declaration rather than
    // an ALIGN attribute.
    EXPECT_EQ(page.text(), u"<DIV STYLE=\"text-align: justify;\">x</DIV>"_s);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "workshop/wizards/ui/cssbForm.h"

#include "text/tarvoStr.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QStackedWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

class StyleBuilderWindow : public BuilderWindowFixture
{
protected:
    // Picks the action on the first page by its radio button, MakeRadio0 to MakeRadio2, then
    // advances with OkBtn. In these tests 0 is a single declaration or element, 1 is document
    // rules and 2 is an external file.
    void choose(TCSSBForm &form, int action)
    {
        control<QRadioButton>(&form, u"MakeRadio%1"_s.arg(action))->setChecked(true);
        click(&form, u"OkBtn"_s);
    }
};

TEST_F(StyleBuilderWindow, InlineElementWithTagInEveryStyle)
{
    // Entries follow the order of `styles`: the first two expect uppercase tags and the last two
    // lowercase, and XHTML makes no difference for this DIV.
    const QString expected[] = {u"<DIV STYLE=\"text-align: center;\">sel</DIV>"_s,
                                u"<DIV STYLE=\"text-align: center;\">sel</DIV>"_s,
                                u"<div style=\"text-align: center;\">sel</div>"_s,
                                u"<div style=\"text-align: center;\">sel</div>"_s};
    for (int i = 0; i < 4; ++i) {
        // The page starts as "x " with "sel" selected. The result replaces only the selection, so
        // mid(2) below drops the two-character prefix before the well-formedness check.
        resetPage(u"x "_s, u"sel"_s);
        TCSSBForm form(call(styles[i].tagStyle));
        form.show();
        EXPECT_EQ(control<QPushButton>(&form, u"OkBtn"_s)->text(), u"&Next >"_s);
        EXPECT_FALSE(control<QPushButton>(&form, u"BackBtn"_s)->isEnabled());
        choose(form, 0);
        // The inline action needs no further page, so the same button now finishes.
        EXPECT_EQ(control<QPushButton>(&form, u"OkBtn"_s)->text(), u"&Finish"_s);
        check(&form, u"TagChk"_s, true);
        control<QComboBox>(&form, u"TagBox"_s)->setCurrentText(u"DIV"_s);
        // Alignment index 3 is written as "center" here, matching "Center" in the block test.
        control<QComboBox>(&form, u"AlignBox"_s)->setCurrentIndex(3);
        check(&form, u"AlignChk"_s, true);
        if (i == 0)
            grab(&form, u"cssb-inline"_s);
        click(&form, u"OkBtn"_s);
        EXPECT_FALSE(form.isVisible()) << styles[i].name;
        EXPECT_EQ(page.text(), u"x "_s + expected[i]) << styles[i].name;
        EXPECT_TRUE(WizardChecks::WellFormed(page.text().mid(2)));
    }
}

TEST_F(StyleBuilderWindow, BareDeclarationColoursAndEmptyAnswers)
{
    TCSSBForm form(call());
    form.show();
    choose(form, 0);
    // Finishing with no property chosen gives exactly one message and leaves the form open.
    click(&form, u"OkBtn"_s);   // nothing chosen
    EXPECT_EQ(asker.texts(), QStringList{u"The entered parameters are not valid."_s});
    EXPECT_TRUE(form.isVisible());

    // The queued value answers the colour picker. 0x0000FF comes back as "#FF0000", so the value's
    // low byte becomes the first hex pair.
    asker.queueColor(0x0000FF);   // red
    click(&form, u"ColorBtn"_s);
    EXPECT_EQ(control<QLineEdit>(&form, u"ColorEd"_s)->text(), u"#FF0000"_s);
    control<QSpinBox>(&form, u"PadLeftSpn"_s)->setValue(2);   // a value checks its box
    EXPECT_TRUE(control<QCheckBox>(&form, u"PadLeftChk"_s)->isChecked());
    EXPECT_EQ(control<QCheckBox>(&form, u"TopChk"_s)->text(), u"Top offset"_s);
    // `sources` records the source window's title, then its text. The declarations come out in the
    // builder's own order, padding before colour, not in the order they were set.
    click(&form, u"ChkBtn"_s);
    EXPECT_EQ(sources, (QStringList{u"Source - Style Builder"_s, u"padding-left: 2em; color: #FF0000;"_s}));
    click(&form, u"OkBtn"_s);
    // With no tag checked, only the bare declaration text is inserted, with no element around it.
    EXPECT_EQ(page.text(), u"padding-left: 2em; color: #FF0000;"_s);
    EXPECT_TRUE(WizardChecks::ValidDeclarations(page.text()));
}

TEST_F(StyleBuilderWindow, DocumentRulesInStyleContainer)
{
    // Only the first (uppercase) and last (lowercase) styles are tried, since only letter case
    // changes the container tag.
    for (const Style &style : {styles[0], styles[3]}) {
        resetPage();
        TCSSBForm form(call(style.tagStyle));
        form.show();
        choose(form, 1);
        click(&form, u"AddBtn"_s);   // no selector: asked, No stays
        EXPECT_EQ(asker.shown.last().text, u"No element, class or selector is given.\nContinue?"_s);
        // The form stays on the document-level page because the scripted answer refused to go on
        // with an empty selector.
        EXPECT_EQ(control<QStackedWidget>(&form, u"Book1"_s)->currentIndex(), TCSSBForm::DocLevel);
        check(&form, u"ElChk"_s, true);
        control<QComboBox>(&form, u"ElBox"_s)->setCurrentText(u"P"_s);
        check(&form, u"ClassChk"_s, true);
        setText(&form, u"ClassEd"_s, u"note"_s);
        click(&form, u"AddBtn"_s);
        // Once a rule exists, wrapping in a tag is no longer offered and OK goes on to the next
        // step instead of finishing.
        EXPECT_FALSE(control<QCheckBox>(&form, u"TagChk"_s)->isEnabled());
        EXPECT_EQ(control<QPushButton>(&form, u"OkBtn"_s)->text(), u"&Next >"_s);
        check(&form, u"BoldCheck"_s, true);
        // OK here writes the first rule, "P.note" with bold, into Memo1. Bold is then cleared so
        // it does not carry into the next rule.
        click(&form, u"OkBtn"_s);
        check(&form, u"BoldCheck"_s, false);
        check(&form, u"IDChk"_s, true);   // an ID replaces the class
        setText(&form, u"IDEd"_s, u"top"_s);
        // With the element unchecked, the selector is the ID alone, giving "#top".
        check(&form, u"ElChk"_s, false);
        click(&form, u"AddBtn"_s);
        // A hex value typed without '#' gets one added, and its letter case is kept, as in
        // "#00ff00".
        setText(&form, u"BgColorEd"_s, u"00ff00"_s);
        click(&form, u"OkBtn"_s);
        const QString rules = control<QPlainTextEdit>(&form, u"Memo1"_s)->toPlainText();
        EXPECT_EQ(rules, u"P.note { font-weight: bold; }\n#top { background-color: #00ff00; }"_s);
        EXPECT_TRUE(WizardChecks::ValidRules(rules));
        // With ToStyleChk on, the final OK wraps the rules in a style element whose body sits
        // inside <!-- and -->, with the tag case following the style.
        check(&form, u"ToStyleChk"_s, true);
        click(&form, u"OkBtn"_s);
        const QString tag = style.tagStyle.lowercase ? u"style type"_s : u"STYLE TYPE"_s;
        const QString close = style.tagStyle.lowercase ? u"--></style>"_s : u"--></STYLE>"_s;
        EXPECT_EQ(page.text(), u"<"_s + tag + u"=\"text/css\"><!--\n"_s + rules + u"\n"_s + close);
    }
}

TEST_F(StyleBuilderWindow, ExternalFileCopiedOrLinked)
{
    const QString sheets = TestSupport::freshDir(u"sheets"_s);
    const QString site = TestSupport::freshDir(u"site"_s);
    TestSupport::writeAll(sheets + u"style.css"_s, "p { color: red; }");
    // The page's file sets the site folder; a copied sheet is placed next to the page and referred
    // to by its bare name.
    page.setFileName(site + u"index.htm"_s);
    {
        TCSSBForm form(call());
        form.show();
        choose(form, 2);
        // The queued path answers the file-open dialog that CSSBrowsBtn opens.
        asker.queueFile(sheets + u"style.css"_s);
        click(&form, u"CSSBrowsBtn"_s);
        check(&form, u"ImportChk"_s, true);
        click(&form, u"ViewSrcBtn"_s);
        EXPECT_EQ(sources.value(0), u"Source - style.css"_s);
        click(&form, u"OkBtn"_s);
        // With CopyChk left as it is, the sheet is copied into the site folder, and ImportChk
        // turns the output into an @import of the copy's name.
        EXPECT_EQ(page.text(), u"@import URL(style.css);"_s);
        EXPECT_EQ(TestSupport::readAll(site + u"style.css"_s), "p { color: red; }");
    }
    for (const Style &style : {styles[0], styles[3]}) {
        resetPage();
        TCSSBForm form(call(style.tagStyle));
        form.show();
        choose(form, 2);
        setText(&form, u"CSSFileEd"_s, sheets + u"style.css"_s);
        check(&form, u"CopyChk"_s, false);
        click(&form, u"OkBtn"_s);
        const QString expected = style.tagStyle.lowercase
                                     ? u"<link rel=\"stylesheet\" href=\"file:///%1\" type=\"text/css\" />"_s
                                     : u"<LINK REL=\"stylesheet\" HREF=\"file:///%1\" TYPE=\"text/css\">"_s;
        EXPECT_EQ(page.text(), expected.arg(StripUrlScheme(sheets + u"style.css"_s)));
    }
    // A missing file inserts nothing.
    resetPage();
    TCSSBForm form(call());
    form.show();
    choose(form, 2);
    // A file that does not exist gives a "not found" message, inserts nothing and leaves the form
    // open.
    setText(&form, u"CSSFileEd"_s, sheets + u"none.css"_s);
    click(&form, u"OkBtn"_s);
    EXPECT_EQ(asker.texts().last(), u"The file "_s + sheets + u"none.css was not found."_s);
    EXPECT_EQ(page.text(), QString());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(StyleBuilderWindow, DeclarationOnlyMode)
{
    resetPage(u"keep"_s);
    TCSSBForm form(call());
    TCSSBForm::Preset preset;
    preset.tag = u"samp"_s;
    preset.blockLevel = false;
    preset.color = u"#0000FF"_s;
    preset.font = u"Serif"_s;
    // setDeclarationOnly is applied before show. The preset's colour and font become the first
    // declarations, and the element and block groups are disabled.
    form.setDeclarationOnly(preset);
    form.show();
    EXPECT_EQ(control<QPushButton>(&form, u"OkBtn"_s)->text(), u"&Finish"_s);
    EXPECT_FALSE(control<QPushButton>(&form, u"BackBtn"_s)->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(&form, u"ElementGrp"_s)->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(&form, u"BlockGrp"_s)->isEnabled());
    check(&form, u"ItalicCheck"_s, true);
    click(&form, u"OkBtn"_s);
    // The result is read through declaration(): the preset's colour and font come first, then the
    // checked italic. The page text "keep" is left unchanged.
    EXPECT_EQ(form.declaration(), u"color: #0000FF; font-family: Serif; font-style: italic;"_s);
    EXPECT_EQ(page.text(), u"keep"_s);
}

} // namespace

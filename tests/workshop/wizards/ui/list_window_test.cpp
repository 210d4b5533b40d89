// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "workshop/wizards/ui/listForm.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

// An empty subclass of BuilderWindowFixture that gives these tests the ListWindow suite name.
class ListWindow : public BuilderWindowFixture {};

TEST_F(ListWindow, SelectedLinesBecomeItems)
{
    // With mostCss off, the square bullet is written as a TYPE attribute instead of CSS.
    mostCss = false;
    for (const Style &style : styles) {
        resetPage(u"x\n"_s, u"one\ntwo"_s);
        TListForm form(call(style.tagStyle), page.selectedText());
        form.show();
        auto *StyleBox = control<QComboBox>(&form, u"StyleBox"_s);
        auto *ListTypeBox = control<QComboBox>(&form, u"ListTypeBox"_s);
        // setCurrentIndex does not emit activated, so the signal is sent by hand for the form to
        // react as it would to a user. Index 4 switches the list type to Ordered, and index 3
        // switches it back to Unordered.
        StyleBox->setCurrentIndex(4);
        emit StyleBox->activated(4);
        EXPECT_EQ(ListTypeBox->currentText(), u"Ordered"_s);
        StyleBox->setCurrentIndex(3);
        emit StyleBox->activated(3);
        EXPECT_EQ(ListTypeBox->currentText(), u"Unordered"_s);
        if (style.tagStyle.xhtml && style.tagStyle.lowercase)
            grab(&form, u"list"_s);
        click(&form, u"OkBtn"_s);
        // Each selected line becomes one LI indented by a single space, and the "x\n" before the
        // selection stays in place.
        const QString expected = style.tagStyle.lowercase
                                     ? u"x\n<ul type=\"square\">\n <li>one</li>\n <li>two</li>\n</ul>"_s
                                     : u"x\n<UL TYPE=\"square\">\n <LI>one</LI>\n <LI>two</LI>\n</UL>"_s;
        EXPECT_EQ(page.text(), expected) << style.name;
        // mid(2) drops the "x\n" prefix so that only the inserted list is checked for
        // well-formedness.
        EXPECT_TRUE(WizardChecks::WellFormed(page.text().mid(2)));
    }
}

TEST_F(ListWindow, StyleFormAndLoadedItems)
{
    const QString file = TestSupport::freshDir(u"items"_s) + u"items.txt"_s;
    // The empty middle line of the file becomes an empty LI in the output.
    TestSupport::writeAll(file, "alpha\r\n\r\nomega\r\n");
    resetPage();
    TListForm form(call(), {});
    form.show();
    asker.queueFile(file);
    click(&form, u"LoadBtn"_s);
    auto *StyleBox = control<QComboBox>(&form, u"StyleBox"_s);
    // Index 7 gives an OL with upper-roman numbering. InsideChk adds "inside" to the same
    // list-style value, and ClassEd adds the CLASS attribute after it.
    StyleBox->setCurrentIndex(7);
    emit StyleBox->activated(7);
    check(&form, u"InsideChk"_s, true);
    setText(&form, u"ClassEd"_s, u"menu"_s);
    click(&form, u"OkBtn"_s);
    EXPECT_EQ(page.text(), u"<OL STYLE=\"list-style: upper-roman inside;\" CLASS=\"menu\">\n <LI>alpha</LI>\n <LI></LI>\n"
                           u" <LI>omega</LI>\n</OL>"_s);

    // A file that cannot be read.
    TListForm again(call(), {});
    asker.queueFile(file + u".missing"_s);
    click(&again, u"LoadBtn"_s);
    // When the file cannot be read, the last message shown names the missing path.
    EXPECT_TRUE(asker.texts().last().contains(file + u".missing"_s)) << asker.texts().last().toStdString();
}

} // namespace

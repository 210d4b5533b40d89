// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuilderWindowFixture.h"
#include "workshop/wizards/ui/tablemainForm.h"

#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace WindowDriver;

namespace {

// An empty subclass of BuilderWindowFixture that gives these tests the TableWindow suite name.
class TableWindow : public BuilderWindowFixture {};

TEST_F(TableWindow, DefaultTableInEveryStyle)
{
    // Each style inserts the default table after the "a" on the page.
    for (const Style &style : styles) {
        resetPage(u"a"_s);
        TTableForm form(call(style.tagStyle));
        form.show();
        if (!style.tagStyle.xhtml && !style.tagStyle.lowercase)
            grab(&form, u"table"_s);
        click(&form, u"OkBtn"_s);
        // The defaults are one row with one cell, a border of 1, and spacing and padding of 0.
        QString expected = u"a<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n<TR>\n <TD></TD>\n</TR>\n</TABLE>"_s;
        if (style.tagStyle.lowercase)
            expected = u"a<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\">\n<tr>\n <td></td>\n</tr>\n</table>"_s;
        EXPECT_EQ(page.text(), expected) << style.name;
        // "</TABLE>" is 8 characters long, so the caret ends just before the closing table tag.
        EXPECT_EQ(page.caretPosition(), expected.size() - 8) << style.name;
        // mid(1) skips the leading "a" so that only the inserted table is checked for
        // well-formedness.
        EXPECT_TRUE(WizardChecks::WellFormed(page.text().mid(1)));
    }
}

TEST_F(TableWindow, CaptionsSayWhatTheSpinsWrite)
{
    TTableForm form(call());
    // This returns the text of the label whose buddy is the named spin box, or an empty string if
    // no label has it as buddy.
    const auto labelOf = [&](const QString &spin) {
        for (QLabel *label : form.findChildren<QLabel *>())
            if (label->buddy() == control<QSpinBox>(&form, spin))
                return label->text();
        return QString();
    };
    EXPECT_EQ(labelOf(u"SpacingSpn"_s), u"Space between cells"_s);
    EXPECT_EQ(labelOf(u"PaddingSpn"_s), u"Space from cell to border"_s);
    control<QSpinBox>(&form, u"SpacingSpn"_s)->setValue(4);
    control<QSpinBox>(&form, u"PaddingSpn"_s)->setValue(2);
    // TableOpenText builds the opening tag from the form's answers without inserting anything, so
    // the spin values can be checked directly.
    EXPECT_TRUE(TableOpenText(form.answers()).contains(u"CELLSPACING=\"4\" CELLPADDING=\"2\""_s));
}

TEST_F(TableWindow, CellGridAndCsvImport)
{
    const QString csv = TestSupport::freshDir(u"csv"_s) + u"t.csv"_s;
    // The file uses semicolons and has a ragged last row of three fields. That makes the import 3
    // by 3, bigger than the 2 by 2 grid, which prompts the question about enlarging.
    TestSupport::writeAll(csv, "Name;Age\r\nAnn;7\r\nBob;9;x\r\n");
    resetPage();
    TTableForm form(call());
    form.show();
    control<QSpinBox>(&form, u"ColSpn"_s)->setValue(2);
    // RowHeadChk makes the first grid row into TH cells.
    check(&form, u"RowHeadChk"_s, true);
    click(&form, u"GridBtn"_s);
    auto *grid = control<QTableWidget>(&form, u"Grid"_s);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 2);
    grab(&form, u"table-grid"_s);
    form.reject();   // Cancel hides the grid and keeps the dialog
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(grid->isVisible());
    // After the cancel, UseDataChk stays unchecked, so the grid's data is not used.
    EXPECT_FALSE(control<QCheckBox>(&form, u"UseDataChk"_s)->isChecked());

    click(&form, u"GridBtn"_s);
    asker.queueFile(csv);
    asker.queueAnswer(AskAnswer::Yes);   // the file has more lines than the grid
    click(&form, u"LoadBtn"_s);
    EXPECT_EQ(asker.texts(), QStringList{u"The imported table is larger than the one set. Enlarge the table?"_s});
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 3);
    // This sets cell (2,2) after the import, in Bob's row where the file gave "x". The expected
    // output shows "!" there.
    grid->setItem(2, 2, new QTableWidgetItem(u"!"_s));
    // The first OK while the grid is visible returns to the dialog without inserting anything.
    click(&form, u"OkBtn"_s);   // hides the grid, uses its data
    EXPECT_TRUE(control<QCheckBox>(&form, u"UseDataChk"_s)->isChecked());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(page.text(), QString());
    click(&form, u"OkBtn"_s);
    // The two-field header row is padded with an empty TH so that every row has three cells.
    EXPECT_EQ(page.text(),
              u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n<TR>\n <TH>Name</TH><TH>Age</TH><TH></TH>\n</TR>\n"
              u"<TR>\n <TD>Ann</TD><TD>7</TD><TD></TD>\n</TR>\n<TR>\n <TD>Bob</TD><TD>9</TD><TD>!</TD>\n</TR>\n</TABLE>"_s);
}

TEST_F(TableWindow, BackgroundPictureNextToThePage)
{
    const QString pics = TestSupport::freshDir(u"pics"_s);
    const QString site = TestSupport::freshDir(u"site"_s);
    // A different bg.gif already sits next to the page, so choosing the picture leads to a
    // question about replacing it.
    TestSupport::writeAll(pics + u"bg.gif"_s, "new");
    TestSupport::writeAll(site + u"bg.gif"_s, "old");
    page.setFileName(site + u"index.htm"_s);
    TTableForm form(call());
    form.show();
    check(&form, u"CSSChk"_s, true);
    asker.queueColor(0x0000FF);
    click(&form, u"BgColorBtn"_s);
    asker.queueFile(pics + u"bg.gif"_s);
    click(&form, u"BgPicBtn"_s);
    asker.queueAnswer(AskAnswer::No);   // do not replace: nothing is inserted
    click(&form, u"OkBtn"_s);
    // After the No answer the dialog stays open and the page is unchanged.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(page.text(), QString());
    asker.queueAnswer(AskAnswer::Yes);
    click(&form, u"OkBtn"_s);
    EXPECT_FALSE(form.isVisible());
    // After the Yes answer, the copy next to the page is overwritten with the chosen picture.
    EXPECT_EQ(TestSupport::readAll(site + u"bg.gif"_s), "new");
    // With CSSChk on, the color and the picture are written together as one STYLE background value
    // that refers to the file in the pics folder.
    EXPECT_TRUE(page.text().startsWith(u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" STYLE=\"background: #FF0000 URL("_s
                                       + pics + u"bg.gif);\">"_s));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/workshop/wizards/WizardChecks.h"
#include "platform/ScriptedAsker.h"
#include "tests/support/TestSupport.h"
#include "workshop/console/MemoryPage.h"
#include "workshop/console/TagPair.h"
#include "workshop/wizards/tablemain.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A case names one set of answers. fill edits default TableAnswers, and expected is the exact
// opening text: the TABLE tag and its rows without the closing tag.
struct TableCase
{
    const char *name;
    std::function<void(TableAnswers &)> fill;
    QString expected;
};

// By default the table has BORDER 1, CELLSPACING 0, CELLPADDING 0 and one row with one empty cell.
// Each other case changes only the fields its lambda sets.
const TableCase tableCases[] = {
    {"Defaults", [](TableAnswers &) {},
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n<TR>\n <TD></TD>\n</TR>\n"_s},
    {"HeadersAndLogicalParts", [](auto &a) {
         // rowHeaders adds an extra row of TH cells above the data row. With logicalParts, that
         // row goes into THEAD and the data row into TBODY.
         a.columns = 2;
         a.rowHeaders = true;
         a.logicalParts = true;
     },
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n<THEAD>\n<TR>\n <TH></TH><TH></TH>\n"
     u"</TR>\n</THEAD>\n<TBODY>\n<TR>\n <TD></TD><TD></TD>\n</TR>\n</TBODY>\n"_s},
    {"LogicalPartsWithoutHeader", [](auto &a) { a.logicalParts = true; },
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n<TBODY>\n<TR>\n <TD></TD>\n</TR>\n"
     u"</TBODY>\n"_s},
    {"ColumnAndRowHeaders", [](auto &a) {
         // columnHeaders adds a TH at the start of every row, and rowHeaders adds a TH row on top.
         // So 2 columns and 1 row give two rows of three cells, and the corner cell is a TH.
         a.columns = 2;
         a.columnHeaders = true;
         a.rows = 1;
         a.rowHeaders = true;
     },
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n<TR>\n <TH></TH><TH></TH><TH></TH>\n"
     u"</TR>\n<TR>\n <TH></TH><TD></TD><TD></TD>\n</TR>\n"_s},
    {"SizeAlignColsCaption", [](auto &a) {
         // Width takes the "%" unit and height, given no unit, gets px. Align 3 is written as
         // Center and caption 2 as Bottom. COLS counts the header column too, giving 2.
         a.width = 80;
         a.widthUnit = u"%"_s;
         a.height = 400;
         a.align = 3;
         a.equalColumns = true;
         a.columnHeaders = true;
         a.caption = 2;
         a.captionText = u"Prices"_s;
         a.border = 2;
         a.spacing = 3;
         a.padding = 4;
         a.cssClass = u"grid"_s;
         a.id = u"t1"_s;
     },
     u"<TABLE WIDTH=\"80%\" HEIGHT=\"400px\" ALIGN=\"Center\" COLS=\"2\" BORDER=\"2\" CELLSPACING=\"3\""
     u" CELLPADDING=\"4\" CLASS=\"grid\" ID=\"t1\">\n<CAPTION ALIGN=\"Bottom\">Prices</CAPTION>\n"
     u"<TR>\n <TH></TH><TD></TD>\n</TR>\n"_s},
    {"NoAlignIsNothing", [](auto &a) { a.align = 0; a.rows = 0; },
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n"_s},
    {"StyleColour", [](auto &a) { a.background = u"#FF0000"_s; a.rows = 0; },
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" STYLE=\"background: #FF0000;\">\n"_s},
    {"StyleColourAndPicture", [](auto &a) {
         // Colour and picture are merged into one background declaration, colour first.
         a.background = u"#FF0000"_s;
         a.picture = u"bg.gif"_s;
         a.rows = 0;
     },
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" STYLE=\"background: #FF0000 URL(bg.gif);\">\n"_s},
    {"StylePictureFixedEmpty", [](auto &a) {
         // table-layout comes before background and empty-cells after it in the STYLE text.
         a.picture = u"bg.gif"_s;
         a.fixedLayout = a.showEmptyCells = true;
         a.rows = 0;
     },
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" STYLE=\"table-layout: fixed; background: "
     u"URL(bg.gif); empty-cells: show;\">\n"_s},
    {"PresentationalAttributes", [](auto &a) {
         // Without CSS the colour and picture become BGCOLOR and BACKGROUND attributes. The fixed
         // layout has no attribute form, so it does not appear.
         a.useCss = false;
         a.background = u"#00FF00"_s;
         a.picture = u"pics/bg.gif"_s;
         a.fixedLayout = true;
         a.rows = 0;
     },
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" BGCOLOR=\"#00FF00\" BACKGROUND=\"pics/bg.gif\">\n"_s},
    {"GridCells", [](auto &a) {
         // Grid texts are used verbatim as cell contents, markup included. With rowHeaders, the
         // first grid row becomes TH cells.
         a.useGrid = true;
         a.rowHeaders = true;
         a.grid = {{u"Name"_s, u"Age"_s}, {u"Ann"_s, u"<b>7</b>"_s}};
     },
     u"<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">\n<TR>\n <TH>Name</TH><TH>Age</TH>\n</TR>\n"
     u"<TR>\n <TD>Ann</TD><TD><b>7</b></TD>\n</TR>\n"_s},
};

class Table : public ::testing::TestWithParam<TableCase> {};

TEST_P(Table, ExactTextWellFormedAndInserted)
{
    TableAnswers answers;
    GetParam().fill(answers);
    // The opening text ends after the rows, so well-formedness is checked only once "</TABLE>" is
    // appended.
    const QString open = TableOpenText(answers);
    EXPECT_EQ(open, GetParam().expected);
    EXPECT_TRUE(WizardChecks::WellFormed(open + u"</TABLE>"_s));
    // When a STYLE attribute is present, its value must also parse as CSS declarations.
    static const QRegularExpression style(u"STYLE=\"([^\"]*)\""_s);
    const auto m = style.match(open);
    if (m.hasMatch())
        EXPECT_TRUE(WizardChecks::ValidDeclarations(m.captured(1)));

    // The table is inserted at an empty caret between "a" and "b", once in upper case and once in
    // lower case. The lower-case result must match the text ignoring case and contain no
    // upper-case "<TABLE".
    for (const bool lower : {false, true}) {
        MemoryPage page(u"ab"_s);
        page.select(1, 0);
        InsertTagPair(page, {true, lower}, open, u"</TABLE>"_s, true, 0, 2);
        const QString expected = u"a"_s + open + u"</TABLE>b"_s;
        EXPECT_EQ(page.text().compare(expected, lower ? Qt::CaseInsensitive : Qt::CaseSensitive), 0);
        if (lower)
            EXPECT_FALSE(page.text().contains(u"<TABLE"_s)) << page.text().toStdString();
        EXPECT_TRUE(WizardChecks::WellFormed(page.text()));
    }
}

// Each instance is named after its case, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(TableWizard, Table, ::testing::ValuesIn(tableCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TableWizard, CsvSplitAndImport)
{
    // Tab wins over semicolon, and semicolon over comma: "a;b\tc,d" splits only at the tab, and
    // "a;b,c" only at the semicolon.
    EXPECT_EQ(CsvSplit(u"a;b,c"_s), (QStringList{u"a"_s, u"b,c"_s}));
    EXPECT_EQ(CsvSplit(u"a,b"_s), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(CsvSplit(u"a;b\tc,d"_s), (QStringList{u"a;b"_s, u"c,d"_s}));
    EXPECT_EQ(CsvSplit(u"\"x,y\""_s), (QStringList{u"\"x"_s, u"y\""_s}));   // quotes are plain

    const QList<QStringList> twoByTwo(2, QStringList(2));
    // The lines hold 3, 1 and 2 pieces respectively, against a grid of two empty rows of two
    // cells.
    const QStringList lines = {u"1;2;3"_s, u"4"_s, u"5,6"_s};
    // Without growing: extra lines and pieces are dropped.
    EXPECT_EQ(CsvToGrid(lines, twoByTwo, false),
              (QList<QStringList>{{u"1"_s, u"2"_s}, {u"4"_s, {}}}));
    // Growing: one row per line, as many columns as the widest line.
    EXPECT_EQ(CsvToGrid(lines, twoByTwo, true),
              (QList<QStringList>{{u"1"_s, u"2"_s, u"3"_s}, {u"4"_s, {}, {}}, {u"5"_s, u"6"_s, {}}}));
}

TEST(TableWizard, PictureOutsideProjectIsCopiedNextToThePage)
{
    const QString pics = TestSupport::freshDir(u"pics"_s);
    const QString site = TestSupport::freshDir(u"site"_s);
    TestSupport::writeAll(pics + u"bg.gif"_s, "new");
    MemoryPage page({}, site + u"index.htm"_s);
    const PageProject where{nullptr, &page};
    ScriptedAsker asker;

    QString field = pics + u"bg.gif"_s;
    // A picture outside the project is copied into the page's folder under its own name, with no
    // question when no file of that name is there yet.
    EXPECT_TRUE(TablePictureStep(field, where, asker, {}));
    EXPECT_EQ(field, pics + u"bg.gif"_s);   // the field is used as it stands
    EXPECT_EQ(TestSupport::readAll(site + u"bg.gif"_s), "new");
    EXPECT_TRUE(asker.shown.isEmpty());

    // A different file of that name: "No" stops the table, "Yes" replaces it.
    TestSupport::writeAll(site + u"bg.gif"_s, "old");
    asker.queueAnswer(AskAnswer::No);
    EXPECT_FALSE(TablePictureStep(field, where, asker, {}));
    EXPECT_EQ(TestSupport::readAll(site + u"bg.gif"_s), "old");
    EXPECT_EQ(asker.texts().value(0), u"Overwrite the existing file "_s + site + u"bg.gif?"_s);
    asker.queueAnswer(AskAnswer::Yes);
    EXPECT_TRUE(TablePictureStep(field, where, asker, {}));
    EXPECT_EQ(TestSupport::readAll(site + u"bg.gif"_s), "new");

    // A page never saved has no folder to copy to.
    MemoryPage unsaved;
    // For an unsaved page the step still returns true, so the table goes ahead.
    EXPECT_TRUE(TablePictureStep(field, {nullptr, &unsaved}, asker, {}));
}

} // namespace

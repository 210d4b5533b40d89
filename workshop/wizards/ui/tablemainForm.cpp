// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/ui/tablemainForm.h"

#include "platform/Asker.h"
#include "platform/TextFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Builds the table wizard as two faces of a stacked widget: index 0 is the settings page and index
// 1 the cell grid with CSV import. answers() reads the settings back by object name and always
// copies the whole grid. OK and Cancel depend on the face shown: on the grid, OK goes back to the
// settings and ticks "Use data from editor", and Cancel or Esc only goes back; on the settings, OK
// may first run the background-picture step and then wraps the selection in the table's opening
// text and "</TABLE>". The order in which the faces are added must match the indices used by
// showGrid, okClick and reject.
TTableForm::TTableForm(BuilderCall call, QWidget *parent) : BuilderDialog(std::move(call), 75, parent)
{
    setObjectName(u"TableForm"_s);
    setWindowTitle(tr("Table Wizard"));
    auto *layout = new QVBoxLayout(this);
    m_faces = new QStackedWidget(this);
    m_faces->addWidget(makeSettings());
    m_faces->addWidget(makeGridPan());
    layout->addWidget(m_faces);
    layout->addLayout(buttonRow(tr("&Cancel")));
    connect(OkBtn, &QPushButton::clicked, this, &TTableForm::okClick);
}

QWidget *TTableForm::makeSettings()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);

    auto *size = group(tr("Table size and layout"));
    auto *sz = new QGridLayout(size);
    sz->addWidget(new QLabel(tr("Table width"), size), 0, 0);
    sz->addWidget(spin(u"WidthSpn"_s, 0, 9999, 0), 0, 1);
    sz->addWidget(combo(u"WidthBox"_s, {u"px"_s, u"%"_s}), 0, 2);
    sz->addWidget(new QLabel(tr("Minimal height"), size), 1, 0);
    sz->addWidget(spin(u"HeightSpn"_s, 0, 9999, 0), 1, 1);
    sz->addWidget(combo(u"HeightBox"_s, {u"px"_s, u"%"_s}), 1, 2);
    sz->addWidget(new QLabel(tr("Alignment on page"), size), 2, 0);
    auto *AlignBox = combo(u"AlignBox"_s, {tr("No align"), tr("Left"), tr("Right"), tr("Center")});
    // Index -1 leaves no alignment chosen, and answers() passes that -1 on as the alignment.
    AlignBox->setCurrentIndex(-1);
    sz->addWidget(AlignBox, 2, 1, 1, 2);

    auto *structure = group(tr("Table structure"));
    auto *st = new QGridLayout(structure);
    st->addWidget(new QLabel(tr("Number of columns"), structure), 0, 0);
    // Columns range 1–100 and rows 1–999, so a table always has at least one cell.
    st->addWidget(spin(u"ColSpn"_s, 1, 100, 1), 0, 1);
    st->addWidget(check(u"ColHeadChk"_s, tr("with headers")), 0, 2);
    st->addWidget(new QLabel(tr("Number of rows"), structure), 1, 0);
    st->addWidget(spin(u"RowSpn"_s, 1, 999, 1), 1, 1);
    st->addWidget(check(u"RowHeadChk"_s, tr("with headers")), 1, 2);
    st->addWidget(check(u"ColsChk"_s, tr("Equivalent columns width")), 2, 0, 1, 3);
    st->addWidget(check(u"StrictSizeChk"_s, tr("Do not improve cell sizes")), 3, 0, 1, 3);
    st->addWidget(check(u"LogicChk"_s, tr("Divide table into the logical parts")), 4, 0, 1, 3);

    auto *caption = group(tr("Table caption"));
    auto *ca = new QGridLayout(caption);
    // The button group gives each radio its position as id, 0 none, 1 top and 2 bottom, which
    // answers() reads with checkedId().
    auto *captions = new QButtonGroup(caption);
    captions->setObjectName(u"CaptionGrp"_s);
    const QStringList names = {u"NoCaptR"_s, u"HighCaptR"_s, u"LowCaptR"_s};
    const QStringList texts = {tr("None"), tr("On top"), tr("On bottom")};
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(texts[i], caption);
        radio->setObjectName(names[i]);
        // "None" starts checked, which matches the caption edit starting disabled.
        radio->setChecked(i == 0);
        captions->addButton(radio, i);
        ca->addWidget(radio, 0, i);
    }
    auto *CaptionEd = edit(u"CaptionEd"_s);
    ca->addWidget(CaptionEd, 1, 0, 1, 3);
    CaptionEd->setEnabled(false);
    // idClicked fires only on user clicks, and the edit is enabled for ids 1 and 2, a caption on
    // top or on bottom.
    connect(captions, &QButtonGroup::idClicked, CaptionEd, [CaptionEd](int id) { CaptionEd->setEnabled(id > 0); });

    auto *cells = group(tr("Cells"));
    auto *ce = new QGridLayout(cells);
    // The captions say what each attribute does: CELLSPACING is the space between cells,
    // CELLPADDING the space from a cell's border to its content.
    auto *SpacingLbl = new QLabel(tr("Space between cells"), cells);
    // The spin box is made inline as the label's buddy and fetched back with buddy() to be placed
    // in the grid.
    SpacingLbl->setBuddy(spin(u"SpacingSpn"_s, 0, 99, 0));
    auto *PaddingLbl = new QLabel(tr("Space from cell to border"), cells);
    PaddingLbl->setBuddy(spin(u"PaddingSpn"_s, 0, 99, 0));
    ce->addWidget(SpacingLbl, 0, 0);
    ce->addWidget(SpacingLbl->buddy(), 0, 1);
    ce->addWidget(new QLabel(tr("px"), cells), 0, 2);
    ce->addWidget(PaddingLbl, 1, 0);
    ce->addWidget(PaddingLbl->buddy(), 1, 1);
    ce->addWidget(new QLabel(tr("px"), cells), 1, 2);
    ce->addWidget(check(u"EmptyChk"_s, tr("Show empty cells")), 2, 0, 1, 3);

    auto *decoration = group(tr("Table decoration"));
    auto *de = new QGridLayout(decoration);
    auto *BgColorEd = edit(u"BgColorEd"_s);
    de->addWidget(new QLabel(tr("Background"), decoration), 0, 0);
    de->addWidget(BgColorEd, 0, 1);
    de->addWidget(colorButton(BgColorEd, u"BgColorBtn"_s), 0, 2);
    auto *BgPicFnEd = edit(u"BgPicFnEd"_s);
    auto *BgPicBtn = new QPushButton(u"..."_s, this);
    BgPicBtn->setObjectName(u"BgPicBtn"_s);
    BgPicBtn->setAutoDefault(false);
    // The button is fixed at the width of "...." in the current font plus 16 pixels.
    BgPicBtn->setFixedWidth(BgPicBtn->fontMetrics().horizontalAdvance(u"...."_s) + 16);
    de->addWidget(new QLabel(tr("Picture: file"), decoration), 1, 0);
    de->addWidget(BgPicFnEd, 1, 1);
    de->addWidget(BgPicBtn, 1, 2);
    // The chosen path is stored as picked; linking it into the site happens only in okClick
    // through TablePictureStep. Cancelling leaves the field unchanged.
    connect(BgPicBtn, &QPushButton::clicked, this, [this, BgPicFnEd] {
        const QString path = m_call.asker->chooseOpenFile(
            tr("File List"), {}, tr("Web images (jpeg, png, gif) (*.jpg *.jpeg *.png *.gif)"));
        if (!path.isEmpty())
            BgPicFnEd->setText(path);
    });
    de->addWidget(new QLabel(tr("Border width"), decoration), 2, 0);
    de->addWidget(spin(u"BorderSpn"_s, 1, 99, 1), 2, 1);
    // The stylesheet box starts ticked or not according to the caller's mostCss setting.
    de->addWidget(check(u"CSSChk"_s, tr("Enable stylesheets"), m_call.mostCss), 3, 0, 1, 3);
    de->addWidget(new QLabel(tr("CSS Class"), decoration), 4, 0);
    de->addWidget(edit(u"CSSClassEd"_s), 4, 1, 1, 2);
    de->addWidget(new QLabel(tr("ID"), decoration), 5, 0);
    de->addWidget(edit(u"IdEd"_s), 5, 1, 1, 2);

    auto *content = group(tr("Table cells content"));
    auto *co = new QGridLayout(content);
    co->addWidget(new QLabel(tr("To fill in the cells now, click the button below"), content), 0, 0, 1, 2);
    auto *GridBtn = new QPushButton(u"..."_s, this);
    GridBtn->setObjectName(u"GridBtn"_s);
    GridBtn->setAutoDefault(false);
    co->addWidget(GridBtn, 1, 0);
    co->addWidget(check(u"UseDataChk"_s, tr("Use data from editor")), 1, 1);
    connect(GridBtn, &QPushButton::clicked, this, &TTableForm::showGrid);

    grid->addWidget(size, 0, 0);
    grid->addWidget(structure, 1, 0);
    grid->addWidget(caption, 2, 0);
    grid->addWidget(cells, 0, 1);
    grid->addWidget(decoration, 1, 1);
    grid->addWidget(content, 2, 1);
    return page;
}

QWidget *TTableForm::makeGridPan()
{
    auto *page = new QWidget(this);
    page->setObjectName(u"GridPan"_s);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The grid starts at 32 rows by 3 columns until showGrid sizes it from the settings.
    Grid = new QTableWidget(32, 3, page);
    Grid->setObjectName(u"Grid"_s);
    Grid->horizontalHeader()->setDefaultSectionSize(168);
    // Tab and Shift+Tab move between cells rather than out of the grid.
    Grid->setTabKeyNavigation(true);
    layout->addWidget(Grid);
    auto *import = group(tr("Import from CSV file"));
    auto *row = new QHBoxLayout(import);
    auto *LoadBtn = new QPushButton(tr("Load file..."), this);
    LoadBtn->setObjectName(u"LoadBtn"_s);
    LoadBtn->setAutoDefault(false);
    row->addWidget(LoadBtn);
    row->addStretch();
    layout->addWidget(import);
    connect(LoadBtn, &QPushButton::clicked, this, &TTableForm::loadCsv);
    return page;
}

TableAnswers TTableForm::answers() const
{
    const auto chk = [this](const QString &n) { return findChild<QCheckBox *>(n)->isChecked(); };
    const auto num = [this](const QString &n) { return findChild<QSpinBox *>(n)->value(); };
    const auto text = [this](const QString &n) { return findChild<QLineEdit *>(n)->text(); };
    TableAnswers a;
    a.width = num(u"WidthSpn"_s);
    a.widthUnit = findChild<QComboBox *>(u"WidthBox"_s)->currentText();
    a.height = num(u"HeightSpn"_s);
    a.heightUnit = findChild<QComboBox *>(u"HeightBox"_s)->currentText();
    // Alignment is the combo index: -1 none chosen, 0 "No align", 1 left, 2 right, 3 center.
    a.align = findChild<QComboBox *>(u"AlignBox"_s)->currentIndex();
    a.columns = num(u"ColSpn"_s);
    a.columnHeaders = chk(u"ColHeadChk"_s);
    a.rows = num(u"RowSpn"_s);
    a.rowHeaders = chk(u"RowHeadChk"_s);
    a.equalColumns = chk(u"ColsChk"_s);
    a.fixedLayout = chk(u"StrictSizeChk"_s);
    a.logicalParts = chk(u"LogicChk"_s);
    // 0, 1 or 2 for none, top or bottom; "None" is checked at start, so a value is always set.
    a.caption = findChild<QButtonGroup *>(u"CaptionGrp"_s)->checkedId();
    a.captionText = text(u"CaptionEd"_s);
    a.spacing = num(u"SpacingSpn"_s);
    a.padding = num(u"PaddingSpn"_s);
    a.showEmptyCells = chk(u"EmptyChk"_s);
    a.background = text(u"BgColorEd"_s);
    a.picture = text(u"BgPicFnEd"_s);
    a.border = num(u"BorderSpn"_s);
    a.useCss = chk(u"CSSChk"_s);
    a.cssClass = text(u"CSSClassEd"_s);
    a.id = text(u"IdEd"_s);
    a.useGrid = chk(u"UseDataChk"_s);
    // The grid is copied even when "Use data from editor" is off; what uses it decides whether to
    // apply it.
    a.grid = gridData();
    return a;
}

QList<QStringList> TTableForm::gridData() const
{
    QList<QStringList> data;
    // Cells never typed into have no item and give an empty string, so every row has the full
    // column count; a 2×3 grid with only the top-left cell set to "x" gives ["x","",""] and
    // ["","",""].
    for (int r = 0; r < Grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < Grid->columnCount(); ++c)
            row.append(Grid->item(r, c) ? Grid->item(r, c)->text() : QString());
        data.append(row);
    }
    return data;
}

void TTableForm::setGridData(const QList<QStringList> &data)
{
    Grid->setRowCount(int(data.size()));
    // The column count comes from the first row; empty data keeps the current column count while
    // the row count drops to zero.
    Grid->setColumnCount(data.isEmpty() ? Grid->columnCount() : int(data.first().size()));
    for (int r = 0; r < data.size(); ++r)
        for (int c = 0; c < data[r].size(); ++c)
            Grid->setItem(r, c, new QTableWidgetItem(data[r][c]));
}

void TTableForm::showGrid()
{
    // The new size is worked out from the settings as they stand when the grid button is clicked.
    const TableAnswers a = answers();
    // Cells inside the new size keep their text.
    Grid->setRowCount(TableRows(a));
    Grid->setColumnCount(TableColumns(a));
    // Index 1 is the grid face, and OK and Cancel switch to their grid behaviour from here on.
    m_faces->setCurrentIndex(1);
    Grid->setFocus();
}

void TTableForm::loadCsv()
{
    // An empty path means the dialog was cancelled, and the grid is left alone.
    const QString path = m_call.asker->chooseOpenFile(tr("Load file..."), {}, tr("CSV (*.csv);;All (*)"));
    if (path.isEmpty())
        return;
    const auto lines = TextFile::readSuiteLines(path);
    if (!lines) {
        m_call.asker->error(lines.error());
        return;
    }
    // The question is asked only when the file has more lines than the grid has rows; for example
    // 40 lines against 32 rows asks, while 20 lines against 32 rows never does.
    const bool grow = lines->size() > Grid->rowCount()
                      && m_call.asker->confirm(
                          tr("The imported table is larger than the one set. Enlarge the table?"));
    // CsvToGrid gets the current cells as well as the lines, and its result replaces the grid's
    // contents and size.
    setGridData(CsvToGrid(*lines, gridData(), grow));
}

void TTableForm::okClick()
{
    // On the grid face OK inserts nothing: it goes back to the settings and ticks "Use data from
    // editor" so the grid data is marked for use.
    if (m_faces->currentIndex() == 1) {
        m_faces->setCurrentIndex(0);
        findChild<QCheckBox *>(u"UseDataChk"_s)->setChecked(true);
        return;
    }
    // Without a page OK returns early and the dialog stays open.
    if (!m_call.page)
        return;
    TableAnswers a = answers();
    // The picture step runs only when stylesheets are on and a picture is named.
    if (a.useCss && !a.picture.isEmpty()) {
        const bool go = TablePictureStep(a.picture, m_call.where, *m_call.asker, m_call.addFile);
        // The field is rewritten from a.picture after the step, whether or not insertion goes on.
        findChild<QLineEdit *>(u"BgPicFnEd"_s)->setText(a.picture);
        // When the step says not to go on, nothing is inserted and the dialog stays open.
        if (!go)
            return;
    }
    InsertTagPair(*m_call.page, m_call.tagStyle, TableOpenText(a), u"</TABLE>"_s, true, 0, 2);
    accept();
}

void TTableForm::reject()
{
    // On the grid face this only returns to the settings; only from the settings does the dialog
    // close.
    if (m_faces->currentIndex() == 1)
        m_faces->setCurrentIndex(0);
    else
        QDialog::reject();
}

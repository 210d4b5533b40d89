// SPDX-License-Identifier: GPL-3.0-or-later
#include "passwords/ui/RecordListView.h"

#include <QHeaderView>
#include <QListView>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace Keyfold {

namespace {
// One line of the notes for the list; the whole text stays in the record.
QString oneLine(const QString &text)
{
    // CR LF is replaced first so that it becomes one space, not two. For example, "a\r\nb\nc"
    // becomes "a b c".
    QString line = text;
    line.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
    return line;
}
} // namespace

// The table and the icon/list view are two pages of this stacked widget. Both show the same
// five-column model.
RecordListView::RecordListView(QWidget *parent)
    : QStackedWidget(parent), m_model(new QStandardItemModel(0, 5, this)),
      m_table(new QTreeView(this)), m_icons(new QListView(this))
{
    setObjectName(u"List"_s);
    m_model->setHorizontalHeaderLabels({tr("Title"), tr("Login"), tr("URL"), tr("Contact Email"), tr("Comments")});

    m_table->setModel(m_model);
    m_table->setRootIsDecorated(false);
    m_table->setUniformRowHeights(true);
    m_table->setAllColumnsShowFocus(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->header()->setStretchLastSection(true);
    // Only the first four columns get fixed widths; the last, Comments, stretches to fill the
    // rest.
    const int widths[] = {170, 110, 180, 160};
    for (int column = 0; column < 4; ++column)
        m_table->setColumnWidth(column, widths[column]);

    m_icons->setModel(m_model);
    // The second view uses the table's selection model, so a row selected in one view stays
    // selected when the view style changes.
    m_icons->setSelectionModel(m_table->selectionModel());
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setMovement(QListView::Static);

    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_table), static_cast<QAbstractItemView *>(m_icons)}) {
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        addWidget(view);
    }
    // Only the table's selection model is watched. Because it is shared, a selection made in the
    // icon or list view also sends currentRowChanged.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit currentRowChanged(currentRow()); });
    setViewStyle(0);
}

// Rebuilds every row from records while selection signals are blocked, so no intermediate row
// reaches listeners. Then the row index selected before is reselected if it still exists;
// otherwise -1 is sent once.
void RecordListView::setRecords(const RecordList &records)
{
    const int remembered = currentRow();
    QSignalBlocker blocker(m_table->selectionModel());
    m_model->removeRows(0, m_model->rowCount());
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const TitledRecord &record : records) {
        QList<QStandardItem *> row;
        for (int column = 0; column < 5; ++column)
            row.append(new QStandardItem);
        row.first()->setIcon(icon);
        m_model->appendRow(row);
        updateRow(m_model->rowCount() - 1, record);
    }
    m_table->selectionModel()->clear();
    blocker.unblock();
    if (remembered >= 0 && remembered < rowCount())
        selectRow(remembered);
    else
        emit currentRowChanged(-1);
}

// The row must already exist in the model; its five cells are overwritten in column order.
void RecordListView::updateRow(int row, const TitledRecord &record)
{
    const QStringList texts{record.Title, record.Record.Login, record.Record.URL,
                            record.Record.Email, oneLine(record.Record.Comments)};
    for (int column = 0; column < texts.size(); ++column)
        m_model->item(row, column)->setText(texts.at(column));
}

int RecordListView::currentRow() const
{
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // selectedRows counts only rows with every column selected, which the Rows flag in selectRow
    // ensures.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void RecordListView::selectRow(int row)
{
    QItemSelectionModel *selection = m_table->selectionModel();
    // An out-of-range row, including -1, clears the selection. That sends currentRowChanged with
    // -1.
    if (row < 0 || row >= rowCount()) {
        selection->clear();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    activeView()->scrollTo(index);
}

int RecordListView::rowCount() const
{
    return m_model->rowCount();
}

QString RecordListView::cellText(int row, int column) const
{
    return m_model->item(row, column)->text();
}

// Style 0 shows the table. Style 1 is an icon mode with 32-pixel icons wrapped in a 120 by 72
// grid. Any other value gets the list mode with 16-pixel icons in one column.
void RecordListView::setViewStyle(int style)
{
    m_style = style;
    if (style == 0) {
        setCurrentWidget(m_table);
    } else {
        m_icons->setViewMode(style == 1 ? QListView::IconMode : QListView::ListMode);
        m_icons->setIconSize(style == 1 ? QSize(32, 32) : QSize(16, 16));
        m_icons->setWrapping(style == 1);
        m_icons->setFlow(style == 1 ? QListView::LeftToRight : QListView::TopToBottom);
        m_icons->setWordWrap(style == 1);
        m_icons->setGridSize(style == 1 ? QSize(120, 72) : QSize());
        setCurrentWidget(m_icons);
    }
    // After switching pages, the selected row is scrolled into view in the newly shown view.
    if (currentRow() >= 0)
        activeView()->scrollTo(m_model->index(currentRow(), 0));
}

QAbstractItemView *RecordListView::activeView() const
{
    return m_style == 0 ? static_cast<QAbstractItemView *>(m_table) : m_icons;
}

} // namespace Keyfold

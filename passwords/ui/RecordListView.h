// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/PassRecord.h"

#include <QStackedWidget>

class QAbstractItemView;
class QListView;
class QStandardItemModel;
class QTreeView;

namespace Keyfold {

// The record list of the main window in its three looks: a read-only table with whole-row
// selection (columns Title, Login, URL, Contact Email, Comments), large icons, or a list.
// All three show the same model and the same selection.
class RecordListView : public QStackedWidget
{
    Q_OBJECT
public:
    explicit RecordListView(QWidget *parent = nullptr);

    void setRecords(const RecordList &records);   // keeps the selected row when it still exists
    void updateRow(int row, const TitledRecord &record);
    int currentRow() const;                       // -1 when nothing is selected
    void selectRow(int row);                      // also scrolls to it; -1 clears the selection
    int rowCount() const;
    QString cellText(int row, int column) const;

    void setViewStyle(int style);                 // 0 table, 1 icons, 2 list
    int viewStyle() const { return m_style; }
    QAbstractItemView *activeView() const;

signals:
    void currentRowChanged(int row);

private:
    QStandardItemModel *m_model;
    QTreeView *m_table;
    QListView *m_icons;
    int m_style = 0;
};

} // namespace Keyfold

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/tablemain.h"
#include "workshop/wizards/ui/BuilderDialog.h"

class QStackedWidget;
class QTableWidget;

// "Table Wizard": the table's settings, and a cell grid with CSV import.
class TTableForm : public BuilderDialog
{
    Q_OBJECT
public:
    TTableForm(BuilderCall call, QWidget *parent = nullptr);
    TableAnswers answers() const;
    // The grid's data rows as they stand.
    QList<QStringList> gridData() const;
    // While the cell grid is shown, Cancel and Esc hide it and keep the dialog.
    void reject() override;

private:
    QWidget *makeSettings();
    QWidget *makeGridPan();
    void showGrid();
    void loadCsv();
    void okClick();
    void setGridData(const QList<QStringList> &data);

    QStackedWidget *m_faces = nullptr;
    QTableWidget *Grid = nullptr;
};

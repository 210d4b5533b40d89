// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/wizards/BuilderContext.h"

#include <QList>
#include <QString>
#include <QStringList>

class Asker;

// The answers of the table wizard.
struct TableAnswers
{
    int width = 0;
    QString widthUnit = QStringLiteral("px");
    int height = 0;
    QString heightUnit = QStringLiteral("px");
    int align = -1;                 // -1 nothing chosen, 0 "No align", 1 left, 2 right, 3 center
    int columns = 1;                // ColSpn
    bool columnHeaders = false;     // one more column, of header cells
    int rows = 1;                   // RowSpn
    bool rowHeaders = false;        // one more row, of header cells
    bool equalColumns = false;      // COLS
    bool fixedLayout = false;
    bool logicalParts = false;      // THEAD / TBODY
    int caption = 0;                // 0 none, 1 on top, 2 on bottom
    QString captionText;
    int spacing = 0;
    int padding = 0;
    bool showEmptyCells = false;
    QString background;             // colour
    QString picture;                // background picture as it stands in the field
    int border = 1;
    bool useCss = true;
    QString cssClass;
    QString id;
    bool useGrid = false;           // cells from `grid` instead of empty cells
    QList<QStringList> grid;        // data rows of the cell grid, each as wide as the grid
};

// Columns and rows of the table, header column and row included.
int TableColumns(const TableAnswers &answers);
int TableRows(const TableAnswers &answers);

// The opening text (table element, caption and rows); the closing text is "</TABLE>".
QString TableOpenText(const TableAnswers &answers);

// The style-attribute picture step: outside the project the picture is copied next to the
// page (asking before it replaces a file); in the project the field becomes a link to the
// project file, adding the picture to the project when the user wants. False when the user
// declined to replace a file: the table is not inserted.
bool TablePictureStep(QString &picture, const PageProject &where, Asker &asker,
                      const AddFileToProject &addFile);

// CSV import into a grid of `rows` data rows and `columns` columns. A line is split at
// tabs when it holds one, else at ';' when it holds one, else at ','. With `grow` the grid
// takes one row per line and as many columns as the widest line; otherwise extra lines
// and pieces are dropped.
QList<QStringList> CsvToGrid(const QStringList &lines, QList<QStringList> grid, bool grow);
QStringList CsvSplit(const QString &line);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/wizards/tablemain.h"

#include "platform/Asker.h"
#include "text/tarvoStr.h"
#include "workshop/console/FileMessages.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The value is inserted as it stands after a leading space: attr("WIDTH", "50%") gives WIDTH="50%"
// preceded by a space.
QString attr(const QString &name, const QString &value)
{
    return u" "_s + name + u"=\""_s + value + u"\""_s;
}

// E.g. fixed layout, a colour CssColor gives as red, picture bg.gif and empty cells give
// "table-layout: fixed; background: red URL(bg.gif); empty-cells: show;". The colour alone gives
// "background: red;" once the trailing space is chopped.
QString styleAttribute(const TableAnswers &a)
{
    QString style;
    if (a.fixedLayout)
        style += u"table-layout: fixed; "_s;
    const QString color = CssColor(a.background);
    if (!color.isEmpty())
        style += u"background: "_s + color;
    if (!a.picture.isEmpty())
        style += (color.isEmpty() ? u"background: URL("_s : u" URL("_s) + a.picture + u"); "_s;
    else if (!color.isEmpty())
        style += u"; "_s;
    if (a.showEmptyCells)
        style += u"empty-cells: show;"_s;
    if (style.endsWith(u' '))
        style.chop(1);
    return style.isEmpty() ? QString() : attr(u"STYLE"_s, style);
}

QString cell(bool header, const QString &text)
{
    return header ? u"<TH>"_s + text + u"</TH>"_s : u"<TD>"_s + text + u"</TD>"_s;
}

QString rowsText(const TableAnswers &a)
{
    QList<QStringList> rows = a.grid;
    // Without the grid, the table is TableRows by TableColumns empty cells. The grid is used as it
    // stands, with no header row or column added.
    if (!a.useGrid) {
        rows.clear();
        for (int r = 0; r < TableRows(a); ++r)
            rows.append(QStringList(TableColumns(a)));
    }
    QString out;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // With rowHeaders the first row is all headers; with columnHeaders the first cell of each
        // row is a header. With logicalParts a header row is wrapped in THEAD and TBODY opens
        // after it; without one, TBODY opens before the first row.
        const bool headerRow = a.rowHeaders && r == 0;
        if (a.logicalParts && headerRow)
            out += u"<THEAD>\n"_s;
        else if (a.logicalParts && r == 0)
            out += u"<TBODY>\n"_s;
        out += u"<TR>\n "_s;
        for (qsizetype c = 0; c < rows[r].size(); ++c)
            out += cell(headerRow || (a.columnHeaders && c == 0), rows[r][c]);
        out += u"\n</TR>\n"_s;
        if (a.logicalParts && headerRow)
            out += u"</THEAD>\n<TBODY>\n"_s;
    }
    if (a.logicalParts)
        out += u"</TBODY>\n"_s;
    return out;
}

} // namespace

int TableColumns(const TableAnswers &a)
{
    return a.columns + (a.columnHeaders ? 1 : 0);
}

int TableRows(const TableAnswers &a)
{
    return a.rows + (a.rowHeaders ? 1 : 0);
}

QString TableOpenText(const TableAnswers &a)
{
    QString o = u"<TABLE"_s;
    if (a.width > 0)
        o += attr(u"WIDTH"_s, QString::number(a.width) + a.widthUnit);
    if (a.height > 0)
        o += attr(u"HEIGHT"_s, QString::number(a.height) + a.heightUnit);
    // Only 1 to 3 write ALIGN; -1 and 0 write none.
    if (a.align >= 1 && a.align <= 3)
        o += attr(u"ALIGN"_s, QStringList{u"Left"_s, u"Right"_s, u"Center"_s}[a.align - 1]);
    if (a.equalColumns)
        o += attr(u"COLS"_s, QString::number(TableColumns(a)));
    o += attr(u"BORDER"_s, QString::number(a.border))
         + attr(u"CELLSPACING"_s, QString::number(a.spacing))
         + attr(u"CELLPADDING"_s, QString::number(a.padding));
    // With CSS, colour and picture share one STYLE attribute; otherwise the raw texts go into
    // BGCOLOR and BACKGROUND.
    if (a.useCss) {
        o += styleAttribute(a);
    } else {
        if (!a.background.isEmpty())
            o += attr(u"BGCOLOR"_s, a.background);
        if (!a.picture.isEmpty())
            o += attr(u"BACKGROUND"_s, a.picture);
    }
    if (!a.cssClass.isEmpty())
        o += attr(u"CLASS"_s, a.cssClass);
    if (!a.id.isEmpty())
        o += attr(u"ID"_s, a.id);
    o += u">\n"_s;
    if (a.caption == 1 || a.caption == 2)
        o += u"<CAPTION ALIGN=\""_s + (a.caption == 1 ? u"Top"_s : u"Bottom"_s) + u"\">"_s
             + a.captionText + u"</CAPTION>\n"_s;
    return o + rowsText(a);
}

bool TablePictureStep(QString &picture, const PageProject &where, Asker &asker,
                      const AddFileToProject &addFile)
{
    if (picture.isEmpty())
        return true;
    // Inside the project the field is replaced by the link OfferAndLink returns, with 11 as the
    // file type.
    if (where.pageInProject()) {
        picture = OfferAndLink(where, picture, 11, asker, addFile, false);
        return true;
    }
    const QString folder = where.pageFolder();
    // With no page folder or no such file, the field stays and the table is still inserted.
    if (folder.isEmpty() || !QFileInfo(picture).isFile())
        return true;
    const QString target = folder + QFileInfo(picture).fileName();
    // Any answer but Yes about an existing, different file stops the insert. Outside the project
    // the field keeps its text even after copying.
    if (QFileInfo::exists(target) && !SameFile(picture, target)
        && asker.ask(AskIcon::Warning, FileMessages::overwrite(target), AskButtons::YesNo) != AskAnswer::Yes)
        return false;
    (void)CopyFileOver(picture, target);   // a failed copy is not reported
    return true;
}

QStringList CsvSplit(const QString &line)
{
    // A tab wins over ';', which wins over ','; e.g. "a;b,c" splits at ';'.
    QString separator = line.contains(u';') ? u";"_s : u","_s;
    if (line.contains(u'\t'))
        separator = u"\t"_s;
    return SplitText(line, separator);
}

QList<QStringList> CsvToGrid(const QStringList &lines, QList<QStringList> grid, bool grow)
{
    // Columns come from the first grid row unless grow widens them to the widest line; every row
    // is then padded or cut to that width.
    qsizetype columns = grid.isEmpty() ? 0 : grid.first().size();
    QList<QStringList> pieces;
    for (const QString &line : lines)
        pieces.append(CsvSplit(line));
    if (grow) {
        for (const QStringList &p : std::as_const(pieces))
            columns = std::max(columns, p.size());
        while (grid.size() < pieces.size())
            grid.append(QStringList());
    }
    for (QStringList &row : grid)
        row.resize(columns);
    // Only the overlap is copied, so cells a short line does not reach keep their old text. E.g. a
    // 2x2 grid with lines "a,b,c" and "d", without grow, gets a, b on the first row and d with the
    // old second cell on the second.
    for (qsizetype r = 0; r < std::min(pieces.size(), grid.size()); ++r)
        for (qsizetype c = 0; c < std::min(pieces[r].size(), columns); ++c)
            grid[r][c] = pieces[r][c];
    return grid;
}

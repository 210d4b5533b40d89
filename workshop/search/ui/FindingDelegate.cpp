// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/ui/FindingDelegate.h"

#include "workshop/search/SearchResultsModel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A match far along its line would be drawn past the right edge: the text before it is cut
// from the left so that the match ends about three quarters into the room.
QString beforeInView(const QString &before, const QFontMetrics &metrics, int matchWidth, int room)
{
    // When the whole text before the match fits next to the match, it is drawn as it is.
    if (metrics.horizontalAdvance(before) + matchWidth <= room)
        return before;
    // The target width is room minus the match minus a quarter of room, and never less than a
    // quarter of room. With room 400 and a match 100 wide, max(100, 200) gives 200, so the match
    // ends at 300, three quarters in. With a match 300 wide the result is max(100, 0) = 100, so
    // some context always shows.
    return metrics.elidedText(before, Qt::ElideLeft, std::max(room / 4, room - matchWidth - room / 4));
}

} // namespace

void FindingDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // File rows keep the base delegate's look.
    if (index.data(SearchResultsModel::IsFileRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    // With the text cleared, the style draws only the background, the selection and any icon. The
    // text is then drawn in pieces over them.
    base.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &base, painter, widget);

    const QString place = index.data(SearchResultsModel::PlaceRole).toString() + u": "_s;
    const QString text = index.data(SearchResultsModel::LineTextRole).toString();
    const qsizetype start = index.data(SearchResultsModel::MatchStartRole).toLongLong();
    const qsizetype length = index.data(SearchResultsModel::MatchLengthRole).toLongLong();
    QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &base, widget);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorRole textRole = selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    // The clip cuts off pieces that run past the text area, so a long line cannot spill into the
    // next column.
    painter->setClipRect(rect);
    const auto draw = [&](const QString &piece, const QFont &font, bool marked) {
        if (piece.isEmpty())
            return;
        painter->setFont(font);
        const int width = QFontMetrics(font).horizontalAdvance(piece);
        const QRect box(rect.left(), rect.top(), width, rect.height());
        // A selected row is already filled with the highlight colour, so only an unselected match
        // gets the lighter fill.
        if (marked && !selected)
            painter->fillRect(box, option.palette.color(QPalette::Highlight).lighter(160));
        painter->setPen(option.palette.color(textRole));
        painter->drawText(box, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, piece);
        // Each piece starts where the last one ended, so the place, the text before the match, the
        // match and the text after it follow each other.
        rect.setLeft(rect.left() + width);
    };
    QFont plain = option.font;
    QFont dim = plain;
    dim.setItalic(true);
    draw(place, dim, false);
    // Tabs would jump about: they show as single spaces.
    const auto shown = [](QString piece) { return piece.replace(u'\t', u' '); };
    // A start outside the line shows the plain text with nothing marked. A length that runs past
    // the end is cut by mid().
    if (start < 0 || start > text.size()) {
        draw(shown(text), plain, false);
    } else {
        QFont bold = plain;
        bold.setBold(true);
        const QString match = shown(text.mid(start, length));
        // The match is measured in bold because it is drawn in bold, so the room left for the text
        // before it is exact.
        draw(beforeInView(shown(text.left(start)), QFontMetrics(plain),
                          QFontMetrics(bold).horizontalAdvance(match), rect.width()),
             plain, false);
        draw(match, bold, true);
        draw(shown(text.mid(start + length)), plain, false);
    }
    // Restores the font, the pen and the clip that were changed above.
    painter->restore();
}

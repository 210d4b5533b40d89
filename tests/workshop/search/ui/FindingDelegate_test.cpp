// SPDX-License-Identifier: GPL-3.0-or-later
// A hit's row keeps its match in view however far along a long line it lies.
#include "workshop/search/SearchResultsModel.h"
#include "workshop/search/ui/FindingDelegate.h"

#include <QImage>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Paints one finding row `width` pixels wide and tells whether the match's highlight shows.
bool highlightShows(qsizetype matchStart, int width)
{
    const QString line = QString(u'x').repeated(matchStart) + u"asyncio.sleep"_s + QString(u'y').repeated(40);
    QStandardItemModel model;
    auto *item = new QStandardItem(line);   // the view sizes the text part by it
    item->setData(u"635:176"_s, SearchResultsModel::PlaceRole);
    item->setData(line, SearchResultsModel::LineTextRole);
    item->setData(matchStart, SearchResultsModel::MatchStartRole);
    item->setData(13, SearchResultsModel::MatchLengthRole);
    model.appendRow(item);

    QTreeView view;
    FindingDelegate delegate;
    view.setItemDelegate(&delegate);
    view.setModel(&model);
    view.setHeaderHidden(true);
    view.setRootIsDecorated(false);
    view.resize(width, 60);
    QPalette palette = view.palette();
    palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
    view.setPalette(palette);
    const QRect row = view.visualRect(model.index(0, 0));
    const QImage image = view.viewport()->grab(row).toImage();

    const QRgb mark = QColor(0, 0, 200).lighter(160).rgb();
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, image.height() / 2) == mark)
            return true;
    return false;
}

} // namespace

TEST(FindingDelegate, TheMatchShowsWhereverItLiesOnTheLine)
{
    for (const qsizetype start : {0, 20, 120, 180, 400}) {
        SCOPED_TRACE(start);
        EXPECT_TRUE(highlightShows(start, 500));
    }
}

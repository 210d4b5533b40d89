// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/SideTabBar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

QSize SideTabBar::tabSizeHint(int index) const
{
    const QFontMetrics metrics = fontMetrics();
    // The width is the caption's advance plus 28 pixels, at least 60; the height is one text line
    // plus 8. A 40-pixel caption gives a tab 68 pixels wide.
    return {qMax(60, metrics.horizontalAdvance(tabText(index)) + 28), metrics.height() + 8};
}

void SideTabBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        // The tab body is drawn with the bar's own side shape; only the label below is switched to
        // the upright shape.
        initStyleOption(&option, i);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        // The caption is drawn upright, not turned with the tab.
        option.shape = QTabBar::RoundedNorth;
        painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    }
}

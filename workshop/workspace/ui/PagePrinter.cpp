// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/ui/PagePrinter.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>

PagePrinter::PagePrinter(const QString &title) : QsciPrinter(HighResolution), m_title(title)
{
    setDocName(title);
    setWrapMode(QsciScintilla::WrapWord);
    setPageMargins(QMarginsF(12, 12, 12, 16), QPageLayout::Millimeter);
}

void PagePrinter::formatPage(QPainter &painter, bool drawing, QRect &area, int pageNumber)
{
    Q_UNUSED(pageNumber);
    // With no title nothing is drawn and the whole area stays for the text.
    if (m_title.isEmpty())
        return;
    // The metrics are taken for the painter's device, so the height is in printer pixels rather
    // than screen pixels.
    const QFontMetrics metrics(painter.font(), painter.device());
    const int height = metrics.height();
    if (drawing) {
        painter.drawText(area.left(), area.top() + metrics.ascent(),
                         metrics.elidedText(m_title, Qt::ElideMiddle, area.width()));
    }
    // The header space is taken in both the measuring and the drawing pass, so the page breaks
    // match; a line height of 40 printer pixels reserves 60.
    area.setTop(area.top() + height * 3 / 2);
}

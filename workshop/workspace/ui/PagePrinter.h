// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qsci/qsciprinter.h>

// The printer of editor pages: word wrap, margins 12/12/12/16 mm (left, top, right,
// bottom) and the page's file name as the title at the top of every sheet.
class PagePrinter : public QsciPrinter
{
public:
    explicit PagePrinter(const QString &title);
    void formatPage(QPainter &painter, bool drawing, QRect &area, int pageNumber) override;

private:
    QString m_title;
};

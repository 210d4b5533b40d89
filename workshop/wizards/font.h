// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The answers of the font wizard.
struct FontAnswers
{
    QString face;
    QString color;
    int size = 0;              // relative size -2..6
    bool useCss = false;
    QString declaration;       // from the style builder
    QString cssClass;
    QString id;
};
QString FontElement(const FontAnswers &answers);   // "SPAN" or "FONT"
QString FontOpenText(const FontAnswers &answers);
QString FontCloseText(const FontAnswers &answers);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The answers of the list wizard.
struct ListAnswers
{
    int style = 0;             // StyleBox item 0..13
    bool inside = false;       // "Use inside marker alignment"
    bool ordered = false;
    QStringList items;         // one item a line, empty lines included
    QString id;
    QString cssClass;
    QString markerImage;       // item 13
    bool mostCss = true;       // the user's CSS preference
};

enum class ListKind { Unchanged, Unordered, Ordered };
// The list type a style item selects (items 1-3 unordered, 4-11 and 13 ordered).
ListKind ListKindOfStyle(int style);

QString ListOpenText(const ListAnswers &answers);
QString ListCloseText(const ListAnswers &answers);

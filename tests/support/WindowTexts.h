// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UiLanguage.h"
#include "tests/text/PrintQString.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace TestSupport {

// One text a user can meet in a window, and the object it belongs to (for the failure report).
struct ShownText
{
    QString where;
    QString text;
};

// Every text `window` and its children can show: titles, labels, buttons, menus and their
// actions, tool tips, status tips, tabs, group boxes, headers, list and combo items,
// placeholders. Hidden children count too: they show when the user gets there.
QList<ShownText> shownTexts(const QWidget &window);

// The texts of `window` written in the other language than `language` (see isForeignText),
// as "where: text".
QStringList foreignTexts(const QWidget &window, UiLanguage language,
                         const QStringList &allowed = {});

} // namespace TestSupport

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The answers of the block wizard for DIV, P or a heading.
struct BlockAnswers
{
    QString element = QStringLiteral("DIV");   // "DIV", "P", "H1".."H6" or "H"
    int level = 1;                             // for "H"
    int align = -1;                            // -1 nothing, 0 "Default", 1..4 left..justify
    bool useCss = false;
    QString declaration;
    QString cssClass;
    QString id;
    QString title;
};
// The element name, "H" made "H" + level.
QString BlockElement(const BlockAnswers &answers);
QString BlockOpenText(const BlockAnswers &answers);
QString BlockCloseText(const BlockAnswers &answers);
// The help topic of the block wizard for an element name.
int BlockHelpTopic(const QString &element);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// `ql` [-html|-css|-js] [file]
struct QlCommandLine
{
    bool given = false;     // any argument: CmdLineType
    int docType = 0;        // the option's type, else the file name's
    QString fileName;       // empty for an option alone
    bool optionOnly() const { return given && fileName.isEmpty(); }
};

// `arguments` without the program itself. "-html", "-css" and "-js" (any letter case) as
// the first argument choose the type and the second argument is the file; otherwise the
// first argument is the file and its name chooses the type. An option alone names no file:
// it asks for a new document of that type.
QlCommandLine ParseQlCommandLine(const QStringList &arguments);

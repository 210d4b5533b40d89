// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workshop/console/TagPair.h"

#include <QChar>
#include <QString>

class Asker;
class ConsoleHost;
class MastersRegistry;

// The current user as the built-in variables see him.
struct ConsoleUser
{
    QString firstName;
    QString lastName;
    QString alias;
    QString email;
    QString url;
};

// Everything a run of the console needs from the workshop.
struct ConsoleContext
{
    ConsoleHost &host;
    Asker &asker;
    const MastersRegistry *masters = nullptr;   // null: every `masters` word is unavailable
    TagStyle tagStyle;
    ConsoleUser user;
    QChar decimalSeparator;                      // null: the system's
    // Folder of the program, ending in '/'; empty: ProgramDir().
    QString programDir;
};

struct ConsoleRunResult
{
    bool ran = false;        // false: no page was open, nothing happened
    bool stopped = false;    // a conversion or arithmetic error stopped the run
    QString error;           // its message (also shown through the Asker)
    bool endedEarly = false; // `exit`, or a refused `savefile`/`openfile`, ended the run
};

// RunConsole: runs every line of `program` against the active page, top to bottom, with
// fresh variables. Lines are split at any line end; a final line end adds no line.
// Messages and questions go through the context's Asker; nothing is thrown.
ConsoleRunResult RunConsole(const QString &program, ConsoleContext &context);

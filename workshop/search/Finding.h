// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One entry of the "Search results" panel: a place in a file and what was found there. The
// searches fill it with hits; the site checks with their findings (a broken link, an HTML
// error), giving `kind` and the text to show. Opening an entry opens the file at `line` and
// `column` and selects up to `endLine`/`endColumn`.
struct Finding
{
    QString path;                 // the file, full path
    int rootIndex = -1;           // the project's file, or -1 for a file outside it
    int unitIndex = -1;
    qint64 line = 0;              // from 1; 0 for the file as a whole
    qsizetype column = 0;         // from 1, in UTF-16 characters of the line
    qint64 endLine = 0;           // where the selection ends (0: nothing selected)
    qsizetype endColumn = 0;
    QString kind;                 // what was found, for checks ("Broken link"); empty for hits
    QString text;                 // the line (cut to a window around the hit) or a message
    qsizetype matchStart = -1;    // the part of `text` to highlight, or -1
    qsizetype matchLength = 0;
    qsizetype hitStart = -1;      // a search hit's byte offset in the file's text (replace)
};

// The findings of one file, with how many there were in all (a long list keeps a part).
struct FileFindings
{
    QString path;
    int rootIndex = -1;
    int unitIndex = -1;
    qsizetype total = 0;
    QList<Finding> listed;
};

Q_DECLARE_METATYPE(Finding)
Q_DECLARE_METATYPE(FileFindings)

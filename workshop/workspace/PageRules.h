// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QList>

// The rules of editor pages that need no window: limits, messages, highlighter choice
// and the outside-change test.
namespace PageRules {

inline constexpr int MaxPages = 50;
inline constexpr int UndoLimit = 100;
// A file counts as changed outside when it is this many days newer than the page's stamp.
inline constexpr double ChangeTolerance = 0.00002;

// The texts of the pages, in the language of the run.
QString pageLimitMessage();                       // no more than MaxPages pages
QString newPageError();
QString loadError(const QString &fileName);
QString saveError(const QString &fileName);
QString saveChangesQuestion();
QString modifiedMark();
QString insertMode();
QString overwriteMode();
QString saveFileQuestion(const QString &fileName);
QString changedOutsideQuestion(const QString &fileName);

// The floating day count (days since 1899-12-30, local time) of now and of a file's
// modification time; a missing file gives 2147483647 days, later than any stamp.
double nowDays();
double fileDateOrMax(const QString &path);
bool isChangedOutside(double fileDays, double checkStamp);

// Highlighter type (0..9) of a file-type index; any other value gives -1 (none).
int highlighterForType(int fileType);
// The first file type listing `extension` (with or without its dot, matched in lower case)
// gives the highlighter of its position; no match or an empty extension gives -1.
int highlighterForExtension(const QList<QStringList> &fileTypeExtensions,
                            const QString &extension);

bool isProjectFileName(const QString &fileName);  // extension ".klp", any letter case


} // namespace PageRules

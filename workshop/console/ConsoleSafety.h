// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Asker;

// Where a console program may write. Collections come from anyone, so their macros are
// outside input: a write outside the page's folder and the project's folders, or over an
// existing file, is allowed only when the user agrees.
namespace ConsoleSafety {

// True when the lower-cased name contains ".exe", ".com", ".vxd", ".bat", ".dll" or ".sys"
// anywhere: such names are refused without a question.
bool hasProgramExtension(const QString &name);

// Where the active page (file `pageFile`, may be empty) may be written for `target`: the
// real place a write to `target` lands on (symbolic links at the name, dangling ones too,
// and in its folders followed), or empty when refused. The questions name that real place,
// and the write goes there, never through a link. Writing to the page's own file needs no
// question. A place outside the page's folder and `projectFolders` (sub-folders included)
// asks outsideQuestion(path); an existing file asks FileMessages::overwrite(path).
// Any No refuses.
QString approvedTarget(const QString &target, const QString &pageFile,
                       const QStringList &projectFolders, Asker &asker);

// "The command tries to write a file outside the page's and the project's folders: PATH.
// Allow the write?"
QString outsideQuestion(const QString &path);

} // namespace ConsoleSafety

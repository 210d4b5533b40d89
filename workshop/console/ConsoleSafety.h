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

// Whether the active page (file `pageFile`, may be empty) may be written to `target` (an
// absolute path). Writing to the page's own file needs no question. A target outside the
// page's folder and `projectFolders` (sub-folders included) asks
// OutsideQuestion + the full path; an existing target asks OverwriteQuestion + the full path
// + "?". Any No refuses.
bool mayWrite(const QString &target, const QString &pageFile, const QStringList &projectFolders,
              Asker &asker);

inline constexpr char16_t OutsideQuestion[] =
    u"Команда пытается записать файл вне папки страницы и проекта:\n";
inline constexpr char16_t OutsideQuestionTail[] = u"\nРазрешить запись?";
inline constexpr char16_t OverwriteQuestion[] = u"Перезаписать существующий файл ";

} // namespace ConsoleSafety

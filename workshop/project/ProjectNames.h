// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringView>

// Rules for the names a project holds (file, folder and root folder names). The project file
// keeps one name a line, so a line break inside a name would corrupt it; and a name read
// from a file made elsewhere must stay inside its folder.
namespace ProjectNames {

// A name that may enter the model: refused when it holds a line break. `what` names the
// thing for the message, in the language of the run ("File name", "Folder name", ...).
Status checkNewName(const QString &name, const QString &what);
// True when `name` holds a line break, the fault checkNewName tells.
bool holdsLineBreak(const QString &name);

// True for a single name that cannot leave its folder: no '/' or '\', not "." or "..", no
// drive prefix, no NUL. An empty name (no folder) is single.
bool isSingleName(QStringView name);

// `path` with '\' turned into '/' (paths written on Windows).
QString toLocalSeparators(QString path);

// `text` followed by '/' when it is non-empty and does not end in one.
QString withTrailingSlash(const QString &text);

// withTrailingSlash(base) + withTrailingSlash(dir) + withTrailingSlash(subDir) + name, built
// in one allocation: a project load makes one such path for each of thousands of files.
QString unitPath(QStringView base, QStringView dir, QStringView subDir, QStringView name);

} // namespace ProjectNames

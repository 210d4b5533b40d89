// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>

class TFilesOpt;

// Desktop associations of the workshop (freedesktop MIME types and a desktop entry), in the
// user's data folder ($XDG_DATA_HOME, default ~/.local/share):
//   mime/packages/weboria-kl.xml   the project type (*.klp) and a type for every extension
//                                  whose "open" or "menu" switch is on
//   applications/kl.desktop       the workshop, its MimeType listing all those types
// Extensions with "open" on also name kl.desktop as their default application in
// $XDG_CONFIG_HOME/mimeapps.list. Every Apply rewrites the set from the table, so an
// extension whose switches were turned off, or that was removed, loses its entries.
// The desktop's caches are renewed with update-mime-database and update-desktop-database
// when those programs are installed.
namespace Associations {

inline constexpr char16_t ProjectMimeType[] = u"application/x-pagekiln-project";
inline constexpr char16_t DesktopFileName[] = u"kl.desktop";

// The MIME type an extension is registered under: its content type, or
// "application/x-extension-" + the extension in lower case when it has none.
QString MimeTypeOf(const QString &ext, const QString &contentType);

// The MIME types kl.desktop lists for `types`: the project type first.
QStringList HandledTypes(const TFilesOpt &types);

// The workshop's executable: ProgramDir() + "kl".
QString WorkshopProgram();

QString MimePackageFile();
QString DesktopFile();
QString MimeAppsFile();

// `program`: full path of the workshop's executable.
Status Apply(const TFilesOpt &types, const QString &program);

} // namespace Associations

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class Asker;

// Starting programs and opening documents. Failures are told through the Asker in one
// error box that names the file: missing program or file, missing folder in a path, no
// permission, anything else (with the system's reason when it gives one).
namespace Shell {

QString notFoundText(const QString &path);
QString pathNotFoundText(const QString &path);
QString accessErrorText(const QString &path);
QString systemErrorText(const QString &path, const QString &reason);

// Starts `program` (a path, or a name looked up on PATH) with `arguments` as an argument
// list, never through a shell, detached. Empty text on success, else one of the texts above.
QString startProgram(const QString &program, const QStringList &arguments);

// Starts `program` on `fileName` (no argument when it is empty); true on success, else
// tells why in an error box and returns false.
bool RunWith(const QString &program, const QString &fileName, Asker &asker);

} // namespace Shell

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QString>

// The opening copy kept beside every file opened in a page: the file as it was last loaded
// or saved, under its name + ".~tmp". It is copied back when the user discards changes.
// The copy is written to a fresh temporary file and renamed into place, so a link planted
// at the copy's name is replaced, never followed.
namespace OpeningCopy {

QString nameFor(const QString &fileName);
// Writes `bytes` (the file's content as stored) as the opening copy of `fileName`.
Status write(const QString &fileName, const QByteArray &bytes);
// Copies the file itself to its opening copy.
Status make(const QString &fileName);
// Puts the copy's content back into the file (atomically); false when there is no copy or
// the copy is not a regular file.
Status restore(const QString &fileName);
// Deletes the copy when it exists; a link at its name is removed, not its target.
void remove(const QString &fileName);
bool exists(const QString &fileName);

} // namespace OpeningCopy

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

// The opening copy of every file opened in a page: the file as it was last loaded or saved.
// It is copied back when the user discards changes. The copies live in the user's private
// state folder (UserStateDir() + "opening-copies/", mode 0700), named after a hash of the
// file's absolute path plus its ".~tmp"-suffixed name, never beside the site's files: no
// other user can plant or read one, and none is ever added to a project or uploaded.
// Writes are atomic; a failure comes back with the copy's name and the system's reason.
namespace OpeningCopy {

// Where the copy of `fileName` lives.
QString nameFor(const QString &fileName);
// Writes `bytes` (the file's content as stored) as the opening copy of `fileName`.
Status write(const QString &fileName, const QByteArray &bytes);
// Copies the file itself to its opening copy.
Status make(const QString &fileName);
// Puts the copy's content back into the file (atomically); fails when there is no copy.
Status restore(const QString &fileName);
// Deletes the copy when it exists.
void remove(const QString &fileName);
bool exists(const QString &fileName);

} // namespace OpeningCopy

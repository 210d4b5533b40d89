// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

// The one way the suite replaces or copies a file: the new content is written to a fresh
// temporary file beside the target (created exclusively under a random hidden name), flushed
// to the disk, and renamed over the target only when complete. A failure at any step leaves
// the old file as it was, removes the temporary file and returns a message naming the target
// and the system's reason. Nothing ever deletes the old file first.
//
// Permissions: a replaced file keeps its mode; a new file gets 0666 less the umask, or 0600
// with Permissions::Private (files holding secrets).
//
// Links at the target's name: a symbolic link to an existing regular file is followed and its
// target replaced, so the link stays a link and points at the new content. A link that points
// nowhere (dangling), at a folder or at another non-regular file is refused with a message:
// the link is never silently replaced by a regular file, and no file is ever created through a
// dangling link. A target that exists and is not a regular file is refused too.
namespace AtomicFile {

enum class Permissions { Keep, Private };

Status write(const QString &path, const QByteArray &bytes,
             Permissions permissions = Permissions::Keep);

// Copies `source` byte for byte over `target` as write() does; the source is read in pieces,
// so any size works. A new target takes the source's mode (less the umask).
Status copy(const QString &source, const QString &target,
            Permissions permissions = Permissions::Keep);

// `name` when `folder` (ending in '/') holds no file of that name, else the first free
// "stem_2.ext", "stem_3.ext", ...
QString freeName(const QString &folder, const QString &name);

} // namespace AtomicFile

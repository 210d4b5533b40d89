// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What unpacking an archive did. Paths are absolute.
struct UnpackResult
{
    bool opened = false;        // false: the archive could not be read at all
    QStringList files;          // files and links written, in archive order
    QStringList createdDirs;    // folders that did not exist before, parents first
    QStringList refused;        // entry names refused as unsafe
    QString error;              // first read or write error, empty when none

    bool ok() const { return opened && refused.isEmpty() && error.isEmpty(); }
};

// Unpacks a ZIP (or any archive libarchive reads) into `targetDir`, which is created with
// its missing parents. Folder names stored in the archive are kept and existing files are
// replaced (a link in the way is replaced, never followed). Entries with absolute paths or
// ".." components, links whose target, resolved through the links already on disk, lies
// outside `targetDir`, hard links to anything but a file this run wrote, and anything that
// would be written through a link leading out of it are refused and listed; the rest still
// goes in. Nothing is ever written or linked outside `targetDir`.
UnpackResult unpackArchive(const QString &archive, const QString &targetDir);

// True when `path` (with '/' or '\\' separators) names a place below a folder: neither
// absolute nor climbing out with "..". An empty path names the folder itself.
bool isRelativeBelow(const QString &path);

// True when `path` is `root` or lies below it, compared on cleaned absolute paths.
bool isInsideFolder(const QString &path, const QString &root);

// Removes a file or link (a link is removed, not followed), or a folder when it is empty.
// False when nothing was removed.
bool removeFileOrEmptyFolder(const QString &path);

// A name fit for one path component: separators, control characters and the names "."
// and ".." are replaced; an empty result becomes `fallback`.
QString sanitizeFileName(const QString &name, const QString &fallback);

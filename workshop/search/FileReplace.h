// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class ByteMatcher;
class SearchedFile;

// Replacing hits in a file's own bytes: everything else, line ends, byte-order mark and
// bytes the charset cannot decode included, stays as it was. The replacement is encoded in
// the file's charset, and a line break in it becomes the line end of the hit's line.
namespace FileReplace {

// The file's bytes with the hits whose starts are in `chosen` (all hits when not given)
// replaced. Fails when the charset cannot hold the replacement.
Result<QByteArray> replacedBytes(const QString &path, const SearchedFile &file, const QString &replacement,
                                 const std::optional<QList<qsizetype>> &chosen, qsizetype *count = nullptr);

// Reads and searches the file again, checks that every chosen hit is still there (else the
// file changed since it was searched: nothing is written), and writes it once. Returns how
// many hits were replaced; 0 writes nothing.
Result<qsizetype> replaceInFile(const QString &path, const ByteMatcher &matcher, const QString &replacement,
                                const std::optional<QList<qsizetype>> &chosen = std::nullopt);

// The one place a replace writes a file: beside it, then renamed over it; the file keeps
// its permissions.
Status writeReplacedFile(const QString &path, const QByteArray &bytes);

} // namespace FileReplace

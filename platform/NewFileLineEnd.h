// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "platform/LineEnds.h"

// The user's "Line ends of new files" preference, one value for the whole suite in the
// current user's settings store: LF (the default on this system) or CR LF. Files that exist
// keep their own line ends; only new files of the user's (the editors' new documents, the
// pages and style sheets the wizards make) take this one. The suite's own formats keep theirs.
namespace NewFileLineEnd {

TextFile::LineEnd get();
Status set(TextFile::LineEnd end);

// Writes a new file of the user's atomically: `text` in `encoding`, line ends as preferred.
Status writeNewFile(const QString &path, const QString &text, const QByteArray &encoding);

} // namespace NewFileLineEnd

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "platform/LineEnds.h"

// The user's "Line ends of new files" preference, one value for the whole suite in the
// current user's settings store: LF (the default on this system) or CR LF. Files that exist
// keep their own line ends; only new documents of the editors take this one.
namespace NewFileLineEnd {

TextFile::LineEnd get();
Status set(TextFile::LineEnd end);

} // namespace NewFileLineEnd

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class IniFile;

// Counts read from files that come from anyone: a count says how many entries follow,
// and a damaged one must not make work the file cannot back.
namespace IniCount {

// A count of entries kept in `section` itself (0 when missing): a negative count gives 0
// and one above the number of keys the section holds is cut to that number. `damaged`:
// either happened.
int read(const IniFile &ini, const QString &section, const QString &key, bool *damaged = nullptr);

// The warning for a damaged count of `file`.
QString damagedText(const QString &file, const QString &section, const QString &key);

} // namespace IniCount

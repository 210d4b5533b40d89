// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "passwords/PassRecord.h"
#include "workshop/settings/Scrambler.h"

#include <QByteArray>

// The data file of earlier versions: one CR LF line per record, seven fields joined by DEL
// (title, login, password, URL, e-mail, person, notes). The password is scrambled and
// written as two upper-case hexadecimal digits per byte; in the notes CR LF became 0xB6.
// Text is Windows-1251, or UTF-8 when the whole file is valid UTF-8. It is only read: the
// program writes such a file back sealed.
namespace LegacyDataFile {

// The scrambler of these files starts from its own key; multiplier and addend are those of
// the log-in passwords.
inline constexpr std::uint16_t DefaultStartKey = 0x5A3C;
constexpr ScramblerKeys DataFileKeys(const ScramblerKeys &loginKeys,
                                     std::uint16_t startKey = DefaultStartKey)
{
    return {startKey, loginKeys.Multiplier, loginKeys.Addend};
}

// Reads every line; a line with fewer than seven fields has the missing ones empty, blank
// lines are skipped.
RecordList parse(const QByteArray &bytes, const ScramblerKeys &keys);

// Whether `bytes` read completely as such a file: at least one record, every line of two to
// seven fields with the password as hexadecimal digits, and no control characters but the
// line ends, tabs and the field separator. A damaged or cut sealed file never passes.
bool isComplete(const QByteArray &bytes);

} // namespace LegacyDataFile

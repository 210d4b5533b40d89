// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Generated passwords: the lower-case letters a-z, plus the classes the options allow
// (A-Z, 0-9, and every printable ASCII symbol other than the space). Each password holds at
// least one character of every chosen class and is drawn uniformly (libsodium) from all the
// passwords of its length that do.
struct PasswordOptions
{
    int length = 20;
    bool upperCase = true;
    bool digits = true;
    bool special = true;
};

namespace PasswordGenerator {

inline constexpr int MinLength = 5;    // room for one character of each of the four classes
inline constexpr int MaxLength = 64;
inline constexpr int DefaultLength = 20;

// The chosen classes, lower-case letters first.
QStringList classes(const PasswordOptions &options);
QString alphabet(const PasswordOptions &options);
// A length outside MinLength..MaxLength is brought to the nearer end.
QString generate(const PasswordOptions &options);
// The strength of a generated password: log2 of how many passwords generate() chooses from.
double strengthBits(const PasswordOptions &options);
// "20 characters, strength 130 bits": what the options make, for the windows.
QString describe(const PasswordOptions &options);

} // namespace PasswordGenerator

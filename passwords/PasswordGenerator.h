// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Generated passwords: characters drawn uniformly (libsodium's randombytes_uniform) from
// the lower-case letters a-z, plus A-Z, 0-9 and "-" "_" as the options allow.
struct PasswordOptions
{
    int length = 10;
    bool upperCase = true;
    bool digits = true;
    bool special = true;
};

namespace PasswordGenerator {

inline constexpr int MinLength = 5;
inline constexpr int MaxLength = 25;

QString alphabet(const PasswordOptions &options);
// A length outside MinLength..MaxLength is brought to the nearer end.
QString generate(const PasswordOptions &options);

} // namespace PasswordGenerator

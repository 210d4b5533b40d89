// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Letter-case tables shared by the transforms of tarvoStr. Each maps every UTF-16 unit to
// its replacement; surrogates map to themselves and are handled in pairs by applyCase().
// Windows-1251 characters follow the Windows-1251 rules exactly (a character whose Unicode
// counterpart Windows-1251 cannot hold keeps its case); all others follow Unicode.
namespace CaseTables {

enum class Mapping { Upper, Lower, Swap };

const char16_t *table(Mapping mapping);

// The whole text through one mapping; the length never changes.
QString applyCase(const QString &text, Mapping mapping);

// Converts the character at `index` in place (a surrogate pair as one character).
void convertAt(QString &text, qsizetype index, Mapping mapping);

} // namespace CaseTables

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <cstdint>

struct PageOptions;
struct PageStyle;
class QsciLexer;
class QObject;

namespace Highlighters {

// Captions of the "Highlight as" submenu by type 0..9, then "(none)" for -1.
QString caption(int type);   // the language's name, "(none)" translated

// A new lexer for highlighter type 0..9 (HTML with embedded script and style sections when
// `options.advancedHtml`, CSS, JavaScript, VBScript, PHP, Perl, Java, SQL, C++, Pascal),
// coloured from the user's tables where set; nullptr for any other type.
QsciLexer *make(int type, const PageOptions &options, QObject *parent);

// A colour of the profile (0x00BBGGRR); invalid for "no colour set" and system colours.
QColor toColor(std::uint32_t value);

} // namespace Highlighters

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// What an editor page needs from the user's profile: the editor look, the colour tables of
// the highlighters, the tag rules and the file-type table. The main window fills it from
// the current user's options, tests fill it directly; the pages never reach for globals.
struct PageStyle
{
    static constexpr std::uint32_t NoColor = 536870911;   // "no colour set"
    std::uint32_t background = NoColor;                   // 0x00BBGGRR
    std::uint32_t foreground = NoColor;
    bool bold = false;
    bool italic = false;
};

// Element order of a colour table: comment, identifier, key, symbol, text, Over1..Over3.
using PageColorTable = std::array<PageStyle, 8>;

struct PageOptions
{
    QString fontName = QStringLiteral("Monospace");
    int fontSize = 10;
    int rightEdge = 0;          // 0: no right margin
    bool breakLine = false;     // "Break line after edge"
    bool wrapOnLoad = false;    // "Wrap long lines on file load"
    bool advancedHtml = true;   // "Enhanced highlighting for HTML"
    bool useXhtml = false;      // "Use XHTML syntax"
    bool lowercaseTags = false; // "Tags in Lowercase"
    QString newPageCharset = QStringLiteral("UTF-8");
    PageStyle defaults;         // plain text colours
    // Indexed by highlighter type 0..9 (HTML, CSS, JavaScript, VBScript, PHP, Perl, Java,
    // SQL, C++, Pascal).
    std::array<PageColorTable, 10> tables{};
    // The file-type table: per type its extensions without dots, in lower case, in order.
    QList<QStringList> fileTypeExtensions;
    // Open/Save dialog filter in Qt's form ("HTML (*.htm *.html);;...;;All (*)").
    QString fileFilter = QStringLiteral("All (*)");
};

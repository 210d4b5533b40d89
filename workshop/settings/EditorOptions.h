// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

class IniFile;

// Colours are stored as the system's colour values: 0x00BBGGRR for a plain colour, a value
// with the high bit set for a colour of the desktop's palette (index in the low byte), and
// NoColor for "no colour set" (the highlighter keeps its own).
namespace EditorColors {
inline constexpr int NoColor = 0x1FFFFFFF;
inline constexpr int SystemWindow = static_cast<int>(0x80000005u);
inline constexpr int SystemWindowText = static_cast<int>(0x80000008u);
} // namespace EditorColors

// One highlighted element of a language.
struct TFontOpt
{
    QString Caption;   // shown in the preferences, not stored
    int Background = EditorColors::NoColor;
    int Foreground = EditorColors::NoColor;
    bool Bold = false;
    bool Italic = false;

    // Keys: prefix + "BGC", "FGC", "BOLD", "ITALIC". Missing colours read as NoColor,
    // missing styles as false.
    void Read(const IniFile &ini, const QString &section, const QString &prefix);
    void Write(IniFile &ini, const QString &section, const QString &prefix) const;
    bool operator==(const TFontOpt &) const = default;
};

// The colour table of one language: eight elements whose key parts are `ElementKeys`;
// only the first `Count` are shown.
struct TFontOpts
{
    static constexpr int ElementCount = 8;
    static const std::array<const char16_t *, ElementCount> ElementKeys;

    QString KeyPart;   // "HTML", "CSS", ...
    QString Sample;    // preview text of the preferences
    int Count = 0;
    std::array<TFontOpt, ElementCount> Elements;

    void Read(const IniFile &ini, const QString &section);
    void Write(IniFile &ini, const QString &section) const;
    bool operator==(const TFontOpts &) const = default;
};

// The editor's look and the colour tables of the ten languages.
class TEditorOpt
{
public:
    enum Language { HTML, CSS, PERL, JS, VBS, PHP, JAVA, SQL, CPP, PAS, LanguageCount };

    TEditorOpt();   // defaults; captions, samples and counts of every language

    int fontcharset = 204;
    QString fontname = QStringLiteral("Courier New");
    int fontsize = 10;
    int RightEdge = 0;        // 0: no right margin
    bool BreakLine = false;
    bool WrapOnLoad = false;
    bool AdvHL = true;
    TFontOpt Default;         // plain text
    std::array<TFontOpts, LanguageCount> Languages;

    // Reading an in-memory document cannot fail; each missing key keeps its default.
    void Read(const IniFile &ini, const QString &section);
    void Write(IniFile &ini, const QString &section) const;
    void Assign(const TEditorOpt &other) { *this = other; }
    bool operator==(const TEditorOpt &) const = default;
};

// Rules for generated HTML.
struct TSyntaxOpt
{
    bool UseXHTML = false;
    bool Lowercase = false;
    bool MostCSS = true;
    bool CopyObj = true;
    bool InsDocType = true;
    bool InsTitle = true;
    bool InsKeyWords = true;
    bool InsDescript = true;
    bool InsCharsetOn = true;                              // "Insert Charset name"
    QString InsCharset = QStringLiteral("Windows-1251");   // the charset name
    QString DoctypeStr = QStringLiteral("-//W3C//DTD HTML 4.0 Transitional//EN");
    QString LangName = QStringLiteral("Russian");

    void Read(const IniFile &ini, const QString &section);
    void Write(IniFile &ini, const QString &section) const;
    void Assign(const TSyntaxOpt &other) { *this = other; }
    bool operator==(const TSyntaxOpt &) const = default;
};

// Places of the main window's tool bars and panels, stored as one value of nineteen items
// each followed by the character 0x7F.
struct TMainWindowOpt
{
    int ProjectBarLeft = 142;
    int BrowseBarLeft = 142;
    int FileBarLeft = 11;
    int EditBarLeft = 11;
    int PaletteLeft = 254;
    int ProjectBarTop = 2;
    int BrowseBarTop = 29;
    int FileBarTop = 2;
    int EditBarTop = 29;
    int PaletteTop = 2;
    bool ShowProjectTools = true;
    bool ShowBrowseTools = true;
    bool ShowFileTools = true;
    bool ShowEditTools = true;
    bool ShowMessages = true;
    bool ShowStatusBar = true;
    bool ShowImagePreview = true;
    int NavigatorWidth = 160;
    int PreviewHeight = 90;

    static constexpr int ItemCount = 19;
    static constexpr QChar Separator = QChar(0x7F);

    QString ToValue() const;
    // Items that are present replace their field; a number item that is no integer leaves
    // its field unchanged; a flag item is true unless it is "0".
    void FromValue(const QString &value);
    bool operator==(const TMainWindowOpt &) const = default;
};

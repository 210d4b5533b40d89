// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The suite's string library: text-tool transforms, HTML-aware case changes, entity
// conversion, and the small string, path, URL, colour and date functions every program
// shares. Every function is pure: it returns a new value and keeps no state.
//
// Letter case follows the Windows-1251 rules for every character that code page holds
// (Latin and Cyrillic, ё and Ё included) and Unicode case for all other characters; the
// length of a text never changes with its case.

// --- Text-tool transforms ---------------------------------------------------------------
QString ToUpper(const QString &text);
QString ToLower(const QString &text);
// Upper-cases the first character of each word; `strict` lower-cases the text first.
QString CapitalizeWords(const QString &text, bool strict);
// Swaps the case of the Latin letters and of the Russian letters А..я; Ё, ё and the other
// Windows-1251 characters stay. Characters outside Windows-1251 swap by Unicode case.
QString SwapCase(const QString &text);
// Tag and attribute names to lower/upper case (ASCII letters only); text outside tags,
// quoted and unquoted attribute values, comments and declarations stay as they are.
QString TagsToLower(const QString &text);
QString TagsToUpper(const QString &text);
// ApplyTagCase: TagsToLower when `lowercase` (the user's Lowercase syntax option), else
// TagsToUpper. Every generated tag passes through it.
QString ApplyTagCase(const QString &text, bool lowercase);
// < > space © " ® ™ to and from &lt; &gt; &nbsp; &copy; &quot; &reg; &trade;. The
// ampersand itself is never converted; entity names match without regard to case.
QString SymbolsToEntities(const QString &text);
QString EntitiesToSymbols(const QString &text);
// Removes everything from each '<' to the next '>'; an unmatched '<' drops the rest.
QString StripTags(const QString &text);
// Each run of spaces becomes one space (TABs and line breaks untouched).
QString CollapseSpaces(const QString &text);

// --- Shared string functions ------------------------------------------------------------
// Left to right, non-overlapping; a replacement is never searched again. Without
// `caseSensitive` the search ignores letter case; the copied text keeps its case.
QString ReplaceAll(const QString &text, const QString &search, const QString &replacement,
                   bool caseSensitive);
// Inserts a line feed after the first space, '!', ',', ';' or '?' at or past `width`
// columns (counting from `startColumn`); a width of 1 or less changes nothing.
QString WrapLongLines(const QString &text, int width, int startColumn);

struct LineCol
{
    int line = 1;
    int column = 1;
};
// The line and column (from 1) of a character offset in `lines`, each line counting its
// length plus 2 for its line end; an offset beyond the last line gives line 1, column 1.
LineCol OffsetToLineCol(const QStringList &lines, qint64 offset);

// Paths use '/': AddBackslash appends '/' unless the path is empty or ends with one;
// RemoveBackslash removes one trailing '/'.
QString AddBackslash(const QString &path);
QString RemoveBackslash(const QString &path);
QString AddSlash(const QString &address);
// "ftp://host/dir" gives "ftp://", "ftp://a/b" gives "ftp://a/"; no value without "//".
std::optional<QString> UrlSchemePrefix(const QString &address);
// Removes everything up to and including the first "//", then every leading '/'.
QString StripUrlScheme(const QString &address);
// "page.htm" gives "htm".
QString ExtWithoutDot(const QString &fileName);
// Drops the text from the last '.' on ("index.html" gives "index"); a lone '.' stays.
QString RemoveExt(const QString &fileName);
// Removes one leading and one trailing double quote.
QString Unquote(const QString &text);
// Pieces between the delimiters; the piece after the last one is always added, so an
// empty text gives one empty piece.
QStringList SplitText(const QString &text, const QString &delimiter);
QString JoinText(const QStringList &list, const QString &delimiter);

// Colours are 0x00BBGGRR (red in the low byte); HTML colours are "#RRGGBB" upper case.
QString ColorToHtml(int color);
// Empty or non-hexadecimal text gives 0 (black).
int HtmlToColor(const QString &text);

int BoolToInt(bool flag);

// --- Dates ----------------------------------------------------------------------------
// Date-times are day counts: days since 1899-12-30 in local time, the time of day as the
// fraction (for days before that date the fraction still counts forward from midnight, so
// -1.25 is 1899-12-29 06:00). An invalid QDateTime gives 0.
double DateTimeToDays(const QDateTime &dateTime);
// The local date-time of a day count, to the millisecond; NaN or infinity give an invalid
// QDateTime.
QDateTime DaysToDateTime(double days);
// The calendar side of a day count: its date, and the day count of a date plus a time of
// day given as a fraction of a day (0 <= timeOfDay < 1).
QDate DaysToDate(double days);
double DateToDays(const QDate &date, double timeOfDay = 0);
// The file's last-modification time, or 2147483647.0 when the file does not exist.
double FileDateOrMax(const QString &fileName);

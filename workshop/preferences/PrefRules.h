// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "workshop/preferences/PrefPages.h"

#include <QStringList>

#include <array>

class Asker;
class TUser;

// The rules of single pages of the preferences dialog, and the fixed lists they offer.
namespace PrefRules {

// "On start": index = DoOnStart.
QStringList StartActionCaptions();
// `DefFontStyleBox` and `FontStyleBox`: "Plain", "Bold", "Italics", "Bold Italics".
QStringList FontStyleCaptions();
int FontStyleIndex(bool bold, bool italic);
bool StyleIsBold(int index);
bool StyleIsItalic(int index);

// `DefFontCharsetBox`: caption and character set number.
struct CharsetEntry
{
    const char *Caption;   // English; CharsetCaption() gives it in the language of the run
    int Number;
};
const std::array<CharsetEntry, 9> &FontCharsets();
QString CharsetCaption(const CharsetEntry &charset);
// The position of a character set number in FontCharsets(); -1 when not listed.
int CharsetPosition(int number);

// `BuffSzBox`: "4096", "8192", "16384", "32768".
QStringList BufferSizeCaptions();
int BufferSizeAt(int index);           // an index out of range gives 8192
int BufferSizeIndex(int size);         // a size not listed gives the nearest smaller one
// `LangBox`: "English" ... "Spanish", as stored; LanguageCaption() gives one in the language of the run.
QStringList LanguageNames();
QString LanguageCaption(const QString &name);

inline constexpr int MinFontSize = 6;
inline constexpr int MaxFontSize = 24;
inline constexpr int MaxRightEdge = 199;
inline constexpr int DefaultRightEdge = 80;

// "Use XHTML syntax" forces "Tags in Lowercase".
void ApplyXhtmlRule(TSyntaxOpt &syntax);

// The "Editor" page from the options and back. Taking the page over: the plain text's
// colours and style, font name, size (kept within 6..24) and character set, enhanced
// highlighting; with "Enable right edge" the edge column (1..199) and both wrapping
// switches, without it right edge 0 and both switches off. The colour tables stay.
EditorPageValues EditorPageOf(const TEditorOpt &editor);
void ApplyEditorPage(TEditorOpt &editor, const EditorPageValues &values);

// A new password must be typed twice alike; both fields empty keep the old one.
Status CheckPasswordPair(const PasswordPair &pair);

PersonalData PersonalOf(const TUser &user);
void SetPersonal(TUser &user, const PersonalData &data);

// A path as typed, without the double quotes a shell or a copied path may bring.
QString Unquoted(const QString &path);

// The "Config file" chooser after the user chose `chosen`. When it is another file than
// `userProfileFile` (quotes removed, letter case ignored), asks ConfigFileQuestion():
// Yes makes it the user's profile file too, No keeps it in
// the field only, Cancel puts `userProfileFile` back into the field. Returns the field's
// new text.
QString ConfigFileChosen(const QString &chosen, QString &userProfileFile, Asker &asker);
QString ConfigFileQuestion();

} // namespace PrefRules

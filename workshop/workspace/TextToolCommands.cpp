// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/TextToolCommands.h"

namespace TextToolCommands {

const QList<Command> &textTools()
{
    // Built once on first call; each entry holds the main window's object name, the caption for
    // the menu and the `seltext` word, in menu order: eleven case, HTML and spacing transforms,
    // then the two keyboard-layout conversions.
    static const QList<Command> commands = {
        {u"ToUppercase1", QT_TRANSLATE_NOOP("TextToolCommands", "To &Uppercase"), u"toupper"},
        {u"ToLowercase1", QT_TRANSLATE_NOOP("TextToolCommands", "To &Lowercase"), u"tolower"},
        {u"Capitalize1", QT_TRANSLATE_NOOP("TextToolCommands", "&Capitalize"), u"capitalize"},
        {u"StrictCapitalize1", QT_TRANSLATE_NOOP("TextToolCommands", "&Strict Capitalize"), u"scapitalize"},
        {u"Changecase1", QT_TRANSLATE_NOOP("TextToolCommands", "Change case"), u"changecase"},
        {u"HTMLtoLowercase1", QT_TRANSLATE_NOOP("TextToolCommands", "HTML to Lowercase"), u"tolowerhtml"},
        {u"HTMLtoUppercase1", QT_TRANSLATE_NOOP("TextToolCommands", "HTML to Uppercase"), u"toupperhtml"},
        {u"SymbolstoHTML1", QT_TRANSLATE_NOOP("TextToolCommands", "Symbols to HTML"), u"symboltohtml"},
        {u"HTMLtoSymbols1", QT_TRANSLATE_NOOP("TextToolCommands", "HTML to Symbols"), u"htmltosymbol"},
        {u"StripHTMLtags1", QT_TRANSLATE_NOOP("TextToolCommands", "Strip HTML tags"), u"striphtml"},
        {u"RemoveExtraSpaces1", QT_TRANSLATE_NOOP("TextToolCommands", "Remove Extra Spaces"), u"unspace"},
        {u"FromQwerty", QT_TRANSLATE_NOOP("TextToolCommands", "Latin keys -> Cyrillic"), u"lattorus"},
        {u"ToQwerty", QT_TRANSLATE_NOOP("TextToolCommands", "Cyrillic keys -> Latin"), u"rustolat"},
    };
    // Callers may keep the reference, since the list is a function-local static that lives until
    // the program ends.
    return commands;
}

const QList<Command> &charsetConversions()
{
    // Ten entries, each pair converting between Win1251 and one other Cyrillic code page in both
    // directions; captions stay untranslated source text that the menu must translate in the
    // "TextToolCommands" context.
    static const QList<Command> commands = {
        {u"Win1251toKoi8R1", QT_TRANSLATE_NOOP("TextToolCommands", "Win1251 -> Koi8-R"), u"cpconvwink8r"},
        {u"Koi8RtoWin12511", QT_TRANSLATE_NOOP("TextToolCommands", "Koi8-R -> Win1251"), u"cpconvk8rwin"},
        {u"Win1251toAlt8661", QT_TRANSLATE_NOOP("TextToolCommands", "Win1251 -> Alt866"), u"cpconvwin866"},
        {u"Alt866toWin12511", QT_TRANSLATE_NOOP("TextToolCommands", "Alt866 -> Win1251"), u"cpconv866win"},
        {u"Win1251toIso885951", QT_TRANSLATE_NOOP("TextToolCommands", "Win1251 -> Iso88595"), u"cpconvwiniso"},
        {u"Iso88595toWin12511", QT_TRANSLATE_NOOP("TextToolCommands", "Iso88595 -> Win1251"), u"cpconvisowin"},
        {u"Win1251toMacCyr1", QT_TRANSLATE_NOOP("TextToolCommands", "Win1251 -> Mac-Cyr"), u"cpconvwinmac"},
        {u"MacCyrtoWin12511", QT_TRANSLATE_NOOP("TextToolCommands", "Mac-Cyr -> Win1251"), u"cpconvmacwin"},
        {u"Win1251toKoi8U1", QT_TRANSLATE_NOOP("TextToolCommands", "Win1251 -> Koi8-U"), u"cpconvwink8u"},
        {u"Koi8UtoWin12511", QT_TRANSLATE_NOOP("TextToolCommands", "Koi8-U -> Win1251"), u"cpconvk8uwin"},
    };
    // The fields point at string literals, which live for the whole run, so the list owns no
    // strings.
    return commands;
}

} // namespace TextToolCommands

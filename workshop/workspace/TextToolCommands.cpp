// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/TextToolCommands.h"

namespace TextToolCommands {

const QList<Command> &textTools()
{
    static const QList<Command> commands = {
        {u"ToUppercase1", u"To &Uppercase", u"toupper"},
        {u"ToLowercase1", u"To &Lowercase", u"tolower"},
        {u"Capitalize1", u"&Capitalize", u"capitalize"},
        {u"StrictCapitalize1", u"&Strict Capitalize", u"scapitalize"},
        {u"Changecase1", u"Change case", u"changecase"},
        {u"HTMLtoLowercase1", u"HTML to Lowercase", u"tolowerhtml"},
        {u"HTMLtoUppercase1", u"HTML to Uppercase", u"toupperhtml"},
        {u"SymbolstoHTML1", u"Symbols to HTML", u"symboltohtml"},
        {u"HTMLtoSymbols1", u"HTML to Symbols", u"htmltosymbol"},
        {u"StripHTMLtags1", u"Strip HTML tags", u"striphtml"},
        {u"RemoveExtraSpaces1", u"Remove Extra Spaces", u"unspace"},
        {u"FromQwerty", u"qwerty ->йцукен", u"lattorus"},
        {u"ToQwerty", u"йцукен -> qwerty", u"rustolat"},
    };
    return commands;
}

const QList<Command> &charsetConversions()
{
    static const QList<Command> commands = {
        {u"Win1251toKoi8R1", u"Win1251 -> Koi8-R", u"cpconvwink8r"},
        {u"Koi8RtoWin12511", u"Koi8-R -> Win1251", u"cpconvk8rwin"},
        {u"Win1251toAlt8661", u"Win1251 -> Alt866", u"cpconvwin866"},
        {u"Alt866toWin12511", u"Alt866 -> Win1251", u"cpconv866win"},
        {u"Win1251toIso885951", u"Win1251 -> Iso88595", u"cpconvwiniso"},
        {u"Iso88595toWin12511", u"Iso88595 -> Win1251", u"cpconvisowin"},
        {u"Win1251toMacCyr1", u"Win1251 -> Mac-Cyr", u"cpconvwinmac"},
        {u"MacCyrtoWin12511", u"Mac-Cyr -> Win1251", u"cpconvmacwin"},
        {u"Win1251toKoi8U1", u"Win1251 -> Koi8-U", u"cpconvwink8u"},
        {u"Koi8UtoWin12511", u"Koi8-U -> Win1251", u"cpconvk8uwin"},
    };
    return commands;
}

} // namespace TextToolCommands

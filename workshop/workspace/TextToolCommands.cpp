// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/TextToolCommands.h"

#include "workshop/workspace/PageText.h"

#include "platform/Asker.h"
#include "text/RStrLib.h"
#include "text/tarvoStr.h"

using namespace Qt::StringLiterals;

namespace TextToolCommands {

static QString capitalize(const QString &text) { return CapitalizeWords(text, false); }
static QString strictCapitalize(const QString &text) { return CapitalizeWords(text, true); }

template <int codePage>
QString convert(const QString &text)
{
    return ConvertCodePage(text, codePage);
}

const QList<Command> &textTools()
{
    static const QList<Command> commands = {
        {u"ToUppercase1", u"To &Uppercase", u"toupper", &ToUpper},
        {u"ToLowercase1", u"To &Lowercase", u"tolower", &ToLower},
        {u"Capitalize1", u"&Capitalize", u"capitalize", &capitalize},
        {u"StrictCapitalize1", u"&Strict Capitalize", u"scapitalize", &strictCapitalize},
        {u"Changecase1", u"Change case", u"changecase", &SwapCase},
        {u"HTMLtoLowercase1", u"HTML to Lowercase", u"tolowerhtml", &TagsToLower},
        {u"HTMLtoUppercase1", u"HTML to Uppercase", u"toupperhtml", &TagsToUpper},
        {u"SymbolstoHTML1", u"Symbols to HTML", u"symboltohtml", &SymbolsToEntities},
        {u"HTMLtoSymbols1", u"HTML to Symbols", u"htmltosymbol", &EntitiesToSymbols},
        {u"StripHTMLtags1", u"Strip HTML tags", u"striphtml", &StripTags},
        {u"RemoveExtraSpaces1", u"Remove Extra Spaces", u"unspace", &CollapseSpaces},
        {u"FromQwerty", u"qwerty ->йцукен", u"lattorus", &QwertyToCyrillic},
        {u"ToQwerty", u"йцукен -> qwerty", u"rustolat", &CyrillicToQwerty},
    };
    return commands;
}

const QList<Command> &charsetConversions()
{
    static const QList<Command> commands = {
        {u"Win1251toKoi8R1", u"Win1251 -> Koi8-R", u"cpconvwink8r", &convert<-8>},
        {u"Koi8RtoWin12511", u"Koi8-R -> Win1251", u"cpconvk8rwin", &convert<8>},
        {u"Win1251toAlt8661", u"Win1251 -> Alt866", u"cpconvwin866", &convert<-866>},
        {u"Alt866toWin12511", u"Alt866 -> Win1251", u"cpconv866win", &convert<866>},
        {u"Win1251toIso885951", u"Win1251 -> Iso88595", u"cpconvwiniso", &convert<-595>},
        {u"Iso88595toWin12511", u"Iso88595 -> Win1251", u"cpconvisowin", &convert<595>},
        {u"Win1251toMacCyr1", u"Win1251 -> Mac-Cyr", u"cpconvwinmac", &convert<-111>},
        {u"MacCyrtoWin12511", u"Mac-Cyr -> Win1251", u"cpconvmacwin", &convert<111>},
        {u"Win1251toKoi8U1", u"Win1251 -> Koi8-U", u"cpconvwink8u", &convert<-88>},
        {u"Koi8UtoWin12511", u"Koi8-U -> Win1251", u"cpconvk8uwin", &convert<88>},
    };
    return commands;
}

const Command *byConsoleWord(const QString &word)
{
    for (const QList<Command> *list : {&textTools(), &charsetConversions()}) {
        for (const Command &command : *list) {
            if (word.compare(QStringView(command.consoleWord), Qt::CaseInsensitive) == 0)
                return &command;
        }
    }
    return nullptr;
}

bool isCharsetConversion(const Command &command)
{
    const auto &list = charsetConversions();
    return &command >= list.constData() && &command < list.constData() + list.size();
}

static bool askForWholeDocument(Asker &asker)
{
    return asker.ask(AskIcon::Warning, NothingSelectedQuestion, AskButtons::YesCancel)
           == AskAnswer::Yes;
}

bool applyTextTool(PageText *page, Asker &asker, Transform transform)
{
    if (!page)
        return false;
    if (!page->hasSelectedText()) {
        if (!askForWholeDocument(asker))
            return false;
        page->selectAll();
    }
    page->replaceSelectedText(transform(page->selectedText()));
    return true;
}

bool applyCharsetConversion(PageText *page, Asker &asker, Transform transform)
{
    if (!page)
        return false;
    if (page->hasSelectedText()) {
        page->replaceSelectedText(transform(page->selectedText()));
        return true;
    }
    if (!askForWholeDocument(asker))
        return false;
    page->replaceWholeText(transform(page->wholeText()));
    return true;
}

bool run(const Command &command, PageText *page, Asker &asker)
{
    return isCharsetConversion(command) ? applyCharsetConversion(page, asker, command.transform)
                                        : applyTextTool(page, asker, command.transform);
}

} // namespace TextToolCommands

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/console/TextTools.h"

#include "platform/Asker.h"
#include "text/RStrLib.h"
#include "text/tarvoStr.h"
#include "workshop/console/ConsolePage.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Pairs a console word with the function that rewrites the selected text.
struct TextTool
{
    const char16_t *word;
    QString (*transform)(const QString &);
};

QString capitalize(const QString &text) { return CapitalizeWords(text, false); }
QString strictCapitalize(const QString &text) { return CapitalizeWords(text, true); }

// The lookups scan this table in order and compare case-sensitively, so only the lower-case
// spellings here match.
constexpr TextTool Tools[] = {
    {u"changecase", SwapCase},
    {u"rustolat", CyrillicToQwerty},
    {u"lattorus", QwertyToCyrillic},
    {u"tolower", ToLower},
    {u"toupper", ToUpper},
    {u"capitalize", capitalize},
    {u"scapitalize", strictCapitalize},
    {u"tolowerhtml", TagsToLower},
    {u"toupperhtml", TagsToUpper},
    {u"symboltohtml", SymbolsToEntities},
    {u"htmltosymbol", EntitiesToSymbols},
    {u"striphtml", StripTags},
    {u"unspace", CollapseSpaces},
};

struct Conversion
{
    const char16_t *word;
    int codePage;   // ConvertCodePage: positive to Windows-1251, negative from it
};

// Each conversion and its reverse pass the same number with opposite signs, for example
// cpconvk8rwin 8 and cpconvwink8r -8.
constexpr Conversion Conversions[] = {
    {u"cpconvwink8r", -8},   {u"cpconvwink8u", -88},  {u"cpconvwin866", -866},
    {u"cpconvwiniso", -595}, {u"cpconvwinmac", -111}, {u"cpconvk8rwin", 8},
    {u"cpconvk8uwin", 88},   {u"cpconv866win", 866},  {u"cpconvisowin", 595},
    {u"cpconvmacwin", 111},
};

// Returns a pointer into the static table, so it stays valid for the whole program; nullptr means
// the word is not a text tool.
const TextTool *findTool(const QString &word)
{
    for (const TextTool &tool : Tools)
        if (word == QStringView(tool.word))
            return &tool;
    return nullptr;
}

const Conversion *findConversion(const QString &word)
{
    for (const Conversion &conversion : Conversions)
        if (word == QStringView(conversion.word))
            return &conversion;
    return nullptr;
}

// Only the Yes answer counts; Cancel or any other answer leaves the page untouched.
bool wholeDocumentWanted(Asker &asker)
{
    return asker.ask(AskIcon::Warning, TextTools::noSelectionQuestion(),
                     AskButtons::YesCancel)
        == AskAnswer::Yes;
}

} // namespace

namespace TextTools {

QString noSelectionQuestion()
{
    return QCoreApplication::translate(
        "TextTools", "No text is selected in the window.\nApply the command to the whole document?");
}

bool isCommand(const QString &word)
{
    return findTool(word) || findConversion(word);
}

bool apply(ConsolePage &page, Asker &asker, const QString &word)
{
    if (const TextTool *tool = findTool(word)) {
        // Selecting everything first lets the whole document go through the same insertAtCaret
        // path as a selection.
        if (page.selectedText().isEmpty()) {
            if (!wholeDocumentWanted(asker))
                return false;
            page.selectAll();
        }
        page.insertAtCaret(tool->transform(page.selectedText()));
        return true;
    }
    // Conversions never select: without a selection, the whole text is replaced through setText.
    if (const Conversion *conversion = findConversion(word)) {
        const QString selection = page.selectedText();
        if (!selection.isEmpty()) {
            page.insertAtCaret(ConvertCodePage(selection, conversion->codePage));
            return true;
        }
        if (!wholeDocumentWanted(asker))
            return false;
        page.setText(ConvertCodePage(page.text(), conversion->codePage));
        return true;
    }
    // A word that is no command returns false without asking anything.
    return false;
}

} // namespace TextTools

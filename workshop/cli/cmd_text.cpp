// SPDX-License-Identifier: GPL-3.0-or-later
// klc text WORD: one text tool from standard input to standard output.
#include "workshop/cli/KlcCommand.h"

#include "platform/Charsets.h"
#include "text/RStrLib.h"
#include "text/tarvoStr.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Words of the console's seltext command that work on UTF-8 text.
struct TextWord
{
    QStringView word;
    QStringView tool;
    QString (*apply)(const QString &);
};

// The code-page conversions work on the bytes as they are.
struct ByteWord
{
    QStringView word;
    QStringView tool;
    QByteArray (*apply)(const QByteArray &);
};

const std::array TextWords = {
    TextWord{u"tolower", u"To Lowercase", ToLower},
    TextWord{u"toupper", u"To Uppercase", ToUpper},
    TextWord{u"capitalize", u"Capitalize",
             [](const QString &t) { return CapitalizeWords(t, false); }},
    TextWord{u"scapitalize", u"Strict Capitalize",
             [](const QString &t) { return CapitalizeWords(t, true); }},
    TextWord{u"changecase", u"Change case", SwapCase},
    TextWord{u"tolowerhtml", u"HTML to Lowercase", TagsToLower},
    TextWord{u"toupperhtml", u"HTML to Uppercase", TagsToUpper},
    TextWord{u"symboltohtml", u"Symbols to HTML", SymbolsToEntities},
    TextWord{u"htmltosymbol", u"HTML to Symbols", EntitiesToSymbols},
    TextWord{u"striphtml", u"Strip HTML tags", StripTags},
    TextWord{u"unspace", u"Remove Extra Spaces", CollapseSpaces},
    TextWord{u"rustolat", u"Cyrillic keys -> Latin", CyrillicToQwerty},
    TextWord{u"lattorus", u"Latin keys -> Cyrillic", QwertyToCyrillic},
};

const std::array ByteWords = {
    ByteWord{u"cpconvwink8r", u"Win1251 -> Koi8-R", WinToKoi8R},
    ByteWord{u"cpconvk8rwin", u"Koi8-R -> Win1251", Koi8RToWin},
    ByteWord{u"cpconvwin866", u"Win1251 -> Alt866", WinToDos},
    ByteWord{u"cpconv866win", u"Alt866 -> Win1251", DosToWin},
    ByteWord{u"cpconvwiniso", u"Win1251 -> Iso88595", WinToIso},
    ByteWord{u"cpconvisowin", u"Iso88595 -> Win1251", IsoToWin},
    ByteWord{u"cpconvwinmac", u"Win1251 -> Mac-Cyr", WinToMac},
    ByteWord{u"cpconvmacwin", u"Mac-Cyr -> Win1251", MacToWin},
    ByteWord{u"cpconvwink8u", u"Win1251 -> Koi8-U", WinToKoi8U},
    ByteWord{u"cpconvk8uwin", u"Koi8-U -> Win1251", Koi8UToWin},
};

QString usage()
{
    QString text = u"Usage: klc text WORD < input > output\n\n"
                   "Runs one text tool on standard input and writes the result to standard output.\n\n"
                   "Words working on UTF-8 text:\n"_s;
    for (const TextWord &w : TextWords)
        text += u"  "_s + w.word.toString().leftJustified(14) + w.tool.toString() + u'\n';
    text += u"\nWords working on raw bytes (Windows-1251 and the other Cyrillic code pages):\n"_s;
    for (const ByteWord &w : ByteWords)
        text += u"  "_s + w.word.toString().leftJustified(14) + w.tool.toString() + u'\n';
    return text;
}

int runText(const QStringList &args)
{
    if (args.isEmpty())
        return Klc::usageError(u"text"_s, u"a word is missing; 'klc text --help' lists the words"_s);
    if (args.size() > 1)
        return Klc::usageError(u"text"_s, u"takes one word, got "_s + QString::number(args.size())
                                              + u"; 'klc text --help' lists the words"_s);
    const QString &word = args.first();
    for (const TextWord &w : TextWords) {
        if (w.word != word)
            continue;
        const QByteArray input = Klc::readStdin();
        // Decoding other bytes would replace them and lose them silently.
        if (!Charsets::isValidUtf8(input)) {
            Klc::printErr(u"klc text: standard input is not UTF-8 text; convert it first "
                          "(the cpconv words take Windows-1251 bytes)"_s);
            return 1;
        }
        Klc::writeStdout(w.apply(QString::fromUtf8(input)).toUtf8());
        return 0;
    }
    for (const ByteWord &w : ByteWords) {
        if (w.word == word) {
            Klc::writeStdout(w.apply(Klc::readStdin()));
            return 0;
        }
    }
    return Klc::usageError(u"text"_s, u"unknown word '"_s + word + u"'; 'klc text --help' lists the words"_s);
}

const KlcCommandRegistrar registrar({u"text"_s, QT_TRANSLATE_NOOP("klc", "run a text tool on standard input"), usage, runText});

} // namespace

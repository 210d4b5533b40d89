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
    // Matched exactly and case-sensitively against the command-line word.
    QStringView word;
    const char *tool;   // translated when printed
    // A plain function pointer; capture-less lambdas convert to it, which is how the two
    // capitalize entries pass their flag.
    QString (*apply)(const QString &);
};

// The code-page conversions work on the bytes as they are.
struct ByteWord
{
    QStringView word;
    // Printed as it stands, without translation.
    QStringView tool;
    QByteArray (*apply)(const QByteArray &);
};

// std::array takes its length from the initialisers; the order here is the order in which usage
// lists the words.
const std::array TextWords = {
    TextWord{u"tolower", QT_TRANSLATE_NOOP("klc", "To Lowercase"), ToLower},
    TextWord{u"toupper", QT_TRANSLATE_NOOP("klc", "To Uppercase"), ToUpper},
    TextWord{u"capitalize", QT_TRANSLATE_NOOP("klc", "Capitalize"),
             [](const QString &t) { return CapitalizeWords(t, false); }},
    TextWord{u"scapitalize", QT_TRANSLATE_NOOP("klc", "Strict Capitalize"),
             [](const QString &t) { return CapitalizeWords(t, true); }},
    TextWord{u"changecase", QT_TRANSLATE_NOOP("klc", "Change case"), SwapCase},
    TextWord{u"tolowerhtml", QT_TRANSLATE_NOOP("klc", "HTML to Lowercase"), TagsToLower},
    TextWord{u"toupperhtml", QT_TRANSLATE_NOOP("klc", "HTML to Uppercase"), TagsToUpper},
    TextWord{u"symboltohtml", QT_TRANSLATE_NOOP("klc", "Symbols to HTML"), SymbolsToEntities},
    TextWord{u"htmltosymbol", QT_TRANSLATE_NOOP("klc", "HTML to Symbols"), EntitiesToSymbols},
    TextWord{u"striphtml", QT_TRANSLATE_NOOP("klc", "Strip HTML tags"), StripTags},
    TextWord{u"unspace", QT_TRANSLATE_NOOP("klc", "Remove Extra Spaces"), CollapseSpaces},
    TextWord{u"rustolat", QT_TRANSLATE_NOOP("klc", "Cyrillic keys -> Latin"), CyrillicToQwerty},
    TextWord{u"lattorus", QT_TRANSLATE_NOOP("klc", "Latin keys -> Cyrillic"), QwertyToCyrillic},
};

// These tools take and give raw bytes, so no UTF-8 check applies to them.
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
    QString text = KlcText::tr("Usage: klc text WORD < input > output\n\n"
                               "Runs one text tool on standard input and writes the result to standard output.\n\n"
                               "Words working on UTF-8 text:\n");
    // Words are padded to 14 columns; a longer word would push its tool name right rather than be
    // cut.
    for (const TextWord &w : TextWords)
        text += u"  "_s + w.word.toString().leftJustified(14) + KlcText::tr(w.tool) + u'\n';
    text += u'\n' + KlcText::tr("Words working on raw bytes (Windows-1251 and the other Cyrillic code pages):\n");
    for (const ByteWord &w : ByteWords)
        text += u"  "_s + w.word.toString().leftJustified(14) + w.tool.toString() + u'\n';
    return text;
}

int runText(const QStringList &args)
{
    // Zero or several words are both usage errors with exit 2, each with its own message.
    if (args.isEmpty())
        return Klc::usageError(u"text"_s, KlcText::tr("a word is missing; 'klc text --help' lists the words"));
    if (args.size() > 1)
        return Klc::usageError(u"text"_s, KlcText::tr("takes one word, got %1; 'klc text --help' lists the words")
                                              .arg(args.size()));
    const QString &word = args.first();
    for (const TextWord &w : TextWords) {
        if (w.word != word)
            continue;
        // Standard input is read only after a word has matched, so an unknown word leaves the
        // input unread.
        const QByteArray input = Klc::readStdin();
        // Decoding other bytes would replace them and lose them silently.
        if (!Charsets::isValidUtf8(input)) {
            Klc::printErr(KlcText::tr("klc text: standard input is not UTF-8 text; convert it first "
                                      "(the cpconv words take Windows-1251 bytes)"));
            return 1;
        }
        // The tool works on the decoded text, and its result is encoded back as UTF-8.
        Klc::writeStdout(w.apply(QString::fromUtf8(input)).toUtf8());
        return 0;
    }
    for (const ByteWord &w : ByteWords) {
        if (w.word == word) {
            // Any bytes, including empty input, go to the conversion as they are.
            Klc::writeStdout(w.apply(Klc::readStdin()));
            return 0;
        }
    }
    // Reached only when neither table holds the word; exit 2.
    return Klc::usageError(u"text"_s, KlcText::tr("unknown word '%1'; 'klc text --help' lists the words").arg(word));
}

const KlcCommandRegistrar registrar({u"text"_s, QT_TRANSLATE_NOOP("klc", "run a text tool on standard input"), usage, runText});

} // namespace

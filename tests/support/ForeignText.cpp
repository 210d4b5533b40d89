// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ForeignText.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace TestSupport {
namespace {

bool allowedLatinWord(const QString &word, const QStringList &allowed)
{
    // A word passes if it has fewer than three letters, is all capitals (FTP), is one of these
    // product names (case matters) or is in `allowed` (any case). For example, "Tarvo" passes
    // through Names, but "Cancel" is reported.
    static const QStringList products = {u"Weboria"_s, u"kl"_s, u"ql"_s, u"klc"_s, u"shaper"_s,
                                         u"bundler"_s, u"keyfold"_s, u"Setwell"_s, u"Qt"_s};
    return word.size() < 3 || word == word.toUpper() || products.contains(word)
        || allowed.contains(word, Qt::CaseInsensitive);
}

// Words that are not prose: tags, file names, addresses, %1-style places.
QString withoutMarkup(const QString &text)
{
    // Replaces tags, entities, %1 places, dotted names such as readme.txt, URLs, mail addresses
    // and slashed paths with a space, so the words on either side stay apart.
    static const QRegularExpression markup(
        uR"(<[^>]*>|&\w+;|%\d|\S+\.\w{1,5}\b|\w+://\S+|\S+@\S+|\S*[/\\]\S*)"_s);
    return QString(text).replace(markup, u" "_s);
}

QStringList latinWords(const QString &text, const QStringList &allowed)
{
    // Apostrophes stay inside a word, so "don't" is one word, not "don" and "t".
    static const QRegularExpression word(uR"(\b[A-Za-z][A-Za-z']*\b)"_s);
    QStringList found;
    // Markup goes first: "&nbsp;" is an entity, not an accelerator before "nbsp".
    for (const auto &match : word.globalMatch(withoutMarkup(text).remove(u'&')))
        if (!allowedLatinWord(match.captured(), allowed))
            found.append(match.captured());
    return found;
}

bool hasCyrillic(const QString &text, const QStringList &allowed)
{
    QString rest = text;
    for (const QString &word : allowed)
        rest.remove(word, Qt::CaseInsensitive);
    static const QRegularExpression cyrillic(u"[\u0400-\u04FF]"_s);
    return rest.contains(cyrillic);
}

} // namespace

bool isForeignText(const QString &text, UiLanguage language, const QStringList &allowed)
{
    // English fails on any Cyrillic letter; Russian fails on any Latin word left after the
    // filters.
    return language == UiLanguage::English ? hasCyrillic(text, allowed) : !latinWords(text, allowed).isEmpty();
}

} // namespace TestSupport

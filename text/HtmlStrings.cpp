// SPDX-License-Identifier: GPL-3.0-or-later
// HTML-aware transforms of tarvoStr: tag case, entities, tag stripping.
#include "text/tarvoStr.h"

#include <string>

using namespace Qt::StringLiterals;

namespace {

char16_t asciiLower(char16_t ch) { return (ch >= u'A' && ch <= u'Z') ? char16_t(ch + 32) : ch; }
char16_t asciiUpper(char16_t ch) { return (ch >= u'a' && ch <= u'z') ? char16_t(ch - 32) : ch; }

// Converts tag and attribute names in place. `p` is a detached copy of the text.
template <char16_t (*Convert)(char16_t)>
void convertTagNames(char16_t *p, qsizetype n)
{
    static constexpr char16_t CommentOpen[] = u"<!--";
    static constexpr char16_t CommentClose[] = u"-->";
    qsizetype i = 0;
    while (i < n) {
        if (p[i] != u'<') {
            ++i;
            continue;
        }
        const QStringView rest(p + i, n - i);
        if (rest.startsWith(QStringView(CommentOpen))) {
            const qsizetype close = rest.indexOf(QStringView(CommentClose), 4);
            // An unterminated comment runs to the end of the text.
            i = close < 0 ? n : i + close + 3;
            continue;
        }
        bool inName = true;
        bool inQuotes = false;
        bool declaration = false;
        qsizetype k = i;
        // Every character up to the one before '>' (or before the last character) is
        // judged; the '>' or the last character itself is left as it is.
        do {
            const char16_t ch = p[k];
            if (k == i + 1 && ch == u'!')
                declaration = true;
            if (ch == u'"')
                inQuotes = !inQuotes;
            if (ch == u'=')
                inName = false;
            else if (ch == u' ' && p[k - 1] != u'=')
                inName = true;
            if (inName && !inQuotes && !declaration)
                p[k] = Convert(ch);
            ++k;
        } while (k < n - 1 && p[k] != u'>');
        i = k + 1;
    }
}

template <char16_t (*Convert)(char16_t)>
QString tagsTo(const QString &text)
{
    QString result = text;
    convertTagNames<Convert>(reinterpret_cast<char16_t *>(result.data()), result.size());
    return result;
}

struct Entity
{
    char16_t symbol;
    QStringView name;   // without '&' and ';'
};

// In the order the replacements run; there is deliberately no row for '&'.
constexpr Entity Entities[] = {
    {u'<', u"lt"},      {u'>', u"gt"},   {u' ', u"nbsp"},    {u'\u00A9', u"copy"},
    {u'"', u"quot"},    {u'\u00AE', u"reg"}, {u'\u2122', u"trade"},
};

const Entity *entityOf(char16_t symbol)
{
    for (const Entity &e : Entities) {
        if (e.symbol == symbol)
            return &e;
    }
    return nullptr;
}

bool isEntitySymbol(char16_t ch)
{
    // A quick filter before the table: all symbols are '<', '>', ' ', '"' or above 0x7F.
    return (ch <= u'>' && (ch == u'<' || ch == u'>' || ch == u' ' || ch == u'"'))
           || ch == u'\u00A9' || ch == u'\u00AE' || ch == u'\u2122';
}

// The entity whose "&name;" starts at p (ASCII letters matched without regard to case).
const Entity *entityAt(const char16_t *p, const char16_t *end)
{
    for (const Entity &e : Entities) {
        const qsizetype len = e.name.size() + 2;
        if (end - p < len || p[len - 1] != u';')
            continue;
        bool same = true;
        for (qsizetype j = 0; j < e.name.size() && same; ++j)
            same = asciiLower(p[j + 1]) == e.name[j].unicode();
        if (same)
            return &e;
    }
    return nullptr;
}

} // namespace

QString TagsToLower(const QString &text) { return tagsTo<asciiLower>(text); }

QString TagsToUpper(const QString &text) { return tagsTo<asciiUpper>(text); }

QString ApplyTagCase(const QString &text, bool lowercase)
{
    return lowercase ? TagsToLower(text) : TagsToUpper(text);
}

// The table's replacements run one after another, but no entity contains a symbol of the
// table, so a single pass gives the same result.
QString SymbolsToEntities(const QString &text)
{
    const char16_t *in = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    qsizetype extra = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (isEntitySymbol(in[i]))
            extra += entityOf(in[i])->name.size() + 1;
    }
    if (extra == 0)
        return text;
    QString result(n + extra, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < n; ++i) {
        if (!isEntitySymbol(in[i])) {
            *out++ = in[i];
            continue;
        }
        const Entity *e = entityOf(in[i]);
        *out++ = u'&';
        for (QChar c : e->name)
            *out++ = c.unicode();
        *out++ = u';';
    }
    return result;
}

// A replaced symbol can never be part of a later entity and entities cannot overlap, so a
// single pass gives the result of the table's replacements run one after another.
QString EntitiesToSymbols(const QString &text)
{
    const qsizetype first = text.indexOf(u'&');
    if (first < 0)
        return text;
    QString result = text;
    char16_t *p = reinterpret_cast<char16_t *>(result.data());
    const char16_t *end = p + result.size();
    const char16_t *in = p + first;
    char16_t *out = p + first;
    while (in < end) {
        const Entity *e = *in == u'&' ? entityAt(in, end) : nullptr;
        if (e) {
            *out++ = e->symbol;
            in += e->name.size() + 2;
        } else {
            *out++ = *in++;
        }
    }
    result.truncate(out - p);
    return result;
}

QString StripTags(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    const char16_t *in = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype n = text.size();
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    qsizetype k = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] != u'<') {
            out[k++] = in[i];
            continue;
        }
        const char16_t *close = std::char_traits<char16_t>::find(in + i, size_t(n - i), u'>');
        if (!close)
            break;
        i = close - in;
    }
    result.truncate(k);
    return result;
}

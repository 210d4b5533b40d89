// SPDX-License-Identifier: GPL-3.0-or-later
// Letter case, word and line transforms of tarvoStr.
#include "text/tarvoStr.h"

#include "text/CaseTables.h"

using namespace Qt::StringLiterals;
using CaseTables::Mapping;

QString ToUpper(const QString &text) { return CaseTables::applyCase(text, Mapping::Upper); }

QString ToLower(const QString &text) { return CaseTables::applyCase(text, Mapping::Lower); }

QString SwapCase(const QString &text) { return CaseTables::applyCase(text, Mapping::Swap); }

namespace {

bool isWordSeparator(QChar ch)
{
    return ch == u' ' || ch == u'>' || ch == u'\t' || ch == u'\r';
}

// Punctuation, blanks and '>' between a separator and the first letter of the word.
bool isSkippedBeforeWord(QChar ch) { return ch.unicode() < u'0' || ch == u'>'; }

} // namespace

QString CapitalizeWords(const QString &text, bool strict)
{
    QString result = strict ? ToLower(text) : text;
    const qsizetype n = result.size();
    bool atWordStart = true;
    qsizetype i = 0;
    while (i < n) {
        if (atWordStart) {
            while (i < n && isSkippedBeforeWord(result.at(i)))
                ++i;
            // When nothing but skipped characters remain there is no word left; they have
            // no case, so upper-casing the last of them would change nothing.
            if (i == n)
                break;
            CaseTables::convertAt(result, i, Mapping::Upper);
            ++i;
            atWordStart = false;
            continue;
        }
        atWordStart = isWordSeparator(result.at(i));
        ++i;
    }
    return result;
}

QString CollapseSpaces(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    const QChar *in = text.constData();
    QChar *out = result.data();
    const qsizetype n = text.size();
    qsizetype k = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] == u' ' && i + 1 < n && in[i + 1] == u' ')
            continue;
        out[k++] = in[i];
    }
    result.truncate(k);
    return result;
}

QString ReplaceAll(const QString &text, const QString &search, const QString &replacement,
                   bool caseSensitive)
{
    if (search.isEmpty())
        return text;
    // Case mapping keeps every length, so positions found in the lower-cased copy are
    // positions in the original text.
    const QString haystack = caseSensitive ? text : ToLower(text);
    const QString needle = caseSensitive ? search : ToLower(search);
    qsizetype pos = haystack.indexOf(needle, 0, Qt::CaseSensitive);
    if (pos < 0)
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (pos >= 0) {
        result.append(QStringView(text).sliced(from, pos - from));
        result.append(replacement);
        from = pos + needle.size();
        pos = haystack.indexOf(needle, from, Qt::CaseSensitive);
    }
    result.append(QStringView(text).sliced(from));
    return result;
}

namespace {

bool isLineBreak(QChar ch) { return ch == u'\r' || ch == u'\n'; }

bool isWrapPoint(QChar ch)
{
    return ch == u' ' || ch == u'!' || ch == u',' || ch == u';' || ch == u'?';
}

} // namespace

QString WrapLongLines(const QString &text, int width, int startColumn)
{
    if (width <= 1)
        return text;
    const qsizetype n = text.size();
    // After each inserted line feed at least `width` characters pass before the next one.
    QString result(n + n / width + 1, Qt::Uninitialized);
    const QChar *in = text.constData();
    QChar *out = result.data();
    qsizetype k = 0;
    qint64 column = startColumn;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = in[i];
        out[k++] = ch;
        column = isLineBreak(ch) ? 0 : column + 1;
        if (column >= width && isWrapPoint(ch) && !(i + 1 < n && isLineBreak(in[i + 1]))
            && !(i > 0 && isLineBreak(in[i - 1]))) {
            out[k++] = u'\n';
            column = 0;
        }
    }
    result.truncate(k);
    return result;
}

LineCol OffsetToLineCol(const QStringList &lines, qint64 offset)
{
    qint64 total = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qint64 before = total;
        total += lines.at(i).size() + 2;
        if (total >= offset) {
            qint64 column = offset - before - 2;
            if (column != 1)
                column += 2;
            return {int(i + 1), int(column)};
        }
    }
    return {};
}

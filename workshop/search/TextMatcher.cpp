// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/TextMatcher.h"

#include "platform/TextFile.h"
#include "workshop/search/SearchTexts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

Result<TextMatcher> TextMatcher::make(const QString &findText, const FindOptions &options)
{
    if (findText.isEmpty())
        return Result<TextMatcher>::failure(SearchTexts::NoFindText());
    TextMatcher matcher;
    matcher.m_text = findText;
    matcher.m_options = options;
    if (options.regex) {
        // Pages hold CR LF; files may hold LF: every common line end ends a line.
        matcher.m_regex.setPattern(u"(*ANYCRLF)"_s + findText);
        matcher.m_regex.setPatternOptions(QRegularExpression::MultilineOption
                                          | QRegularExpression::UseUnicodePropertiesOption);
        if (!matcher.m_regex.isValid()) {
            const qsizetype offset = std::max<qsizetype>(0, matcher.m_regex.patternErrorOffset() - 10);
            return Result<TextMatcher>::failure(SearchTexts::RegexError()
                                                    .arg(matcher.m_regex.errorString())
                                                    .arg(offset + 1));
        }
        matcher.m_regex.optimize();
        return matcher;
    }
    // Only the Kelvin sign and the long s fold onto ASCII letters (k, s): with those
    // letters a case-blind hit may hold a character that is no ASCII byte.
    const bool ascii = std::all_of(findText.cbegin(), findText.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const bool foldSafe = options.matchCase || (!findText.contains(u'k', Qt::CaseInsensitive)
                                                && !findText.contains(u's', Qt::CaseInsensitive));
    if (ascii && foldSafe)
        matcher.m_asciiText = findText.toLatin1();
    return matcher;
}

bool TextMatcher::wordBounded(QStringView text, qsizetype start, qsizetype length) const
{
    if (start > 0 && isWordCharacter(text[start - 1]))
        return false;
    const qsizetype end = start + length;
    return end >= text.size() || !isWordCharacter(text[end]);
}

std::optional<TextHit> TextMatcher::plainAt(QStringView text, qsizetype from) const
{
    const Qt::CaseSensitivity cs = m_options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype n = m_text.size();
    for (qsizetype at = text.indexOf(m_text, from, cs); at >= 0; at = text.indexOf(m_text, at + 1, cs)) {
        if (!m_options.wholeWord || wordBounded(text, at, n))
            return TextHit{at, n};
    }
    return std::nullopt;
}

std::optional<TextHit> TextMatcher::next(QStringView text, qsizetype from) const
{
    if (from > text.size())
        return std::nullopt;
    if (!m_options.regex)
        return plainAt(text, from);
    const QRegularExpressionMatch match = m_regex.match(text, from);
    if (!match.hasMatch())
        return std::nullopt;
    return TextHit{match.capturedStart(), match.capturedLength()};
}

std::optional<TextHit> TextMatcher::previous(QStringView text, qsizetype before) const
{
    before = std::min(before, text.size());
    if (m_options.regex) {
        std::optional<TextHit> last;
        forEach(text.first(before), [&last](const TextHit &hit) {
            last = hit;
            return true;
        });
        return last;
    }
    const Qt::CaseSensitivity cs = m_options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const qsizetype n = m_text.size();
    if (before < n)
        return std::nullopt;
    for (qsizetype at = text.lastIndexOf(m_text, before - n, cs); at >= 0;
         at = at > 0 ? text.lastIndexOf(m_text, at - 1, cs) : -1) {
        if (!m_options.wholeWord || wordBounded(text, at, n))
            return TextHit{at, n};
    }
    return std::nullopt;
}

void TextMatcher::forEach(QStringView text, const std::function<bool(const TextHit &)> &visit) const
{
    if (!m_options.regex) {
        for (auto hit = plainAt(text, 0); hit; hit = plainAt(text, hit->end())) {
            if (!visit(*hit))
                return;
        }
        return;
    }
    QRegularExpressionMatchIterator it = m_regex.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (!visit(TextHit{match.capturedStart(), match.capturedLength()}))
            return;
    }
}

QList<TextHit> TextMatcher::findAll(QStringView text) const
{
    QList<TextHit> hits;
    forEach(text, [&hits](const TextHit &hit) {
        hits.append(hit);
        return true;
    });
    return hits;
}

QString TextMatcher::replaceAll(QStringView text, const QString &replacement, qsizetype *count) const
{
    QString result;
    qsizetype copied = 0;
    qsizetype hits = 0;
    forEach(text, [&](const TextHit &hit) {
        if (hits == 0)
            result.reserve(text.size());
        result += text.sliced(copied, hit.start - copied);
        result += replacement;
        copied = hit.end();
        ++hits;
        return true;
    });
    if (count)
        *count = hits;
    if (hits == 0)
        return text.toString();
    result += text.sliced(copied);
    return result;
}

namespace {

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

bool containsAscii(QByteArrayView bytes, QByteArrayView text, bool matchCase)
{
    if (matchCase)
        return memmem(bytes.data(), size_t(bytes.size()), text.data(), size_t(text.size())) != nullptr;
    // Horspool, blind to the case of ASCII letters.
    const qsizetype n = text.size();
    std::array<qsizetype, 256> skip;
    skip.fill(n);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const char c = asciiLower(text[i]);
        skip[uchar(c)] = skip[uchar(c >= 'a' && c <= 'z' ? c - 32 : c)] = n - 1 - i;
    }
    const auto same = [](char a, char b) { return asciiLower(a) == asciiLower(b); };
    for (qsizetype at = 0; at + n <= bytes.size(); at += skip[uchar(bytes[at + n - 1])]) {
        if (std::equal(text.begin(), text.end(), bytes.begin() + at, same))
            return true;
    }
    return false;
}

// True when the bytes are read in an encoding whose ASCII characters are ASCII bytes.
bool asciiCompatibleBytes(QByteArrayView bytes)
{
    // Byte-order marks of UTF-16 and UTF-32, and a declared wide charset: not ASCII bytes.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return false;
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 8192));
    if (!containsAscii(head, "charset", false))
        return true;
    const QByteArray declared = TextFile::declaredCharset(head.toByteArray());
    return !declared.startsWith("utf-16") && !declared.startsWith("utf-32");
}

} // namespace

bool TextMatcher::mayMatchBytes(QByteArrayView bytes) const
{
    if (m_asciiText.isEmpty() || containsAscii(bytes, m_asciiText, m_options.matchCase))
        return true;
    return !asciiCompatibleBytes(bytes);
}

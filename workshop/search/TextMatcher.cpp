// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/TextMatcher.h"

#include "workshop/search/ByteMatcher.h"
#include "workshop/search/HitPlaces.h"

#include <algorithm>

namespace {

// A text in UTF-8 for the engine, and the way back from its byte offsets to the text's
// UTF-16 offsets.
class Utf8Text
{
public:
    explicit Utf8Text(QStringView text) : m_text(text), m_bytes(text.toUtf8()) {}
    const QByteArray &bytes() const { return m_bytes; }
    qsizetype byteOffset(qsizetype offset) const
    {
        return m_text.first(std::clamp<qsizetype>(offset, 0, m_text.size())).toUtf8().size();
    }
    // Hits asked for from left to right cost one pass over the text together.
    TextHit hit(qsizetype start, qsizetype length)
    {
        if (start < m_mappedBytes) {
            m_mappedBytes = 0;
            m_mapped = 0;
        }
        m_mapped += utf16Length(QByteArrayView(m_bytes).sliced(m_mappedBytes, start - m_mappedBytes));
        m_mappedBytes = start;
        return TextHit{m_mapped, utf16Length(QByteArrayView(m_bytes).sliced(start, length))};
    }

private:
    QStringView m_text;
    QByteArray m_bytes;
    qsizetype m_mappedBytes = 0;
    qsizetype m_mapped = 0;
};

struct ByteHit
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The first hit at byte `from` or later, by the engine.
std::optional<ByteHit> firstFrom(const ByteMatcher &matcher, QByteArrayView bytes, qsizetype from)
{
    std::optional<ByteHit> found;
    const Status searched = matcher.forEach(bytes, [&found](qsizetype start, qsizetype length) {
        found = ByteHit{start, length};
        return false;
    }, from);
    return searched ? found : std::nullopt;
}

qsizetype nextCharacter(QByteArrayView bytes, qsizetype at)
{
    ++at;
    while (at < bytes.size() && (uchar(bytes[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

} // namespace

Result<TextMatcher> TextMatcher::make(const QString &findText, const FindOptions &options)
{
    Result<ByteMatcher> bytes = ByteMatcher::make(findText, options);
    if (!bytes)
        return bytes.status();
    TextMatcher matcher;
    matcher.m_bytes = std::make_shared<const ByteMatcher>(std::move(bytes).value());
    return matcher;
}

const QString &TextMatcher::findText() const
{
    return m_bytes->findText();
}

const FindOptions &TextMatcher::options() const
{
    return m_bytes->options();
}

std::optional<TextHit> TextMatcher::next(QStringView text, qsizetype from) const
{
    if (from > text.size())
        return std::nullopt;
    Utf8Text utf8(text);
    const std::optional<ByteHit> hit = firstFrom(*m_bytes, utf8.bytes(), utf8.byteOffset(from));
    if (!hit)
        return std::nullopt;
    return utf8.hit(hit->start, hit->length);
}

std::optional<TextHit> TextMatcher::previous(QStringView text, qsizetype before) const
{
    Utf8Text utf8(text);
    const QByteArrayView bytes = utf8.bytes();
    const qsizetype limit = utf8.byteOffset(before);
    // The last of the hits found from the start that ends in time...
    std::optional<ByteHit> last;
    const Status searched = m_bytes->forEach(bytes, [&](qsizetype start, qsizetype length) {
        if (start + length > limit)
            return false;
        last = ByteHit{start, length};
        return true;
    });
    if (!searched || !last)
        return std::nullopt;
    // ...then any hit overlapping it that starts later and still ends in time (in "aaa",
    // the last "aa" before the end is the second pair).
    while (last->start < limit) {
        const std::optional<ByteHit> later = firstFrom(*m_bytes, bytes, nextCharacter(bytes, last->start));
        if (!later || later->start + later->length > limit)
            break;
        last = later;
    }
    return utf8.hit(last->start, last->length);
}

void TextMatcher::forEach(QStringView text, const std::function<bool(const TextHit &)> &visit) const
{
    Utf8Text utf8(text);
    // A failure (a resource limit of the expression) ends the hits where it happened.
    (void)m_bytes->forEach(utf8.bytes(), [&](qsizetype start, qsizetype length) {
        return visit(utf8.hit(start, length));
    });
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

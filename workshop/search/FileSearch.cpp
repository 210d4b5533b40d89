// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/FileSearch.h"

#include "platform/Charsets.h"
#include "workshop/search/ByteMatcher.h"
#include "workshop/search/HitPlaces.h"

#include <algorithm>

namespace {

// Charsets in which an ASCII byte may stand for another character; a page declaring one is
// never passed over by its bytes alone.
bool asciiTransparent(QByteArrayView head)
{
    static const LiteralScan charset("charset", true);
    if (charset.find(head) < 0)
        return true;
    const QByteArray declared = TextFile::declaredCharset(head.toByteArray());
    return !declared.startsWith("utf-7") && !declared.startsWith("iso-2022") && !declared.startsWith("hz");
}

bool wideBom(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")
           || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
}

} // namespace

QByteArrayView SearchedFile::subject() const
{
    if (transcoded())
        return m_transcoded;
    return QByteArrayView(raw()).sliced(m_encoding.bomSize);
}

namespace {
// The bytes of the next file a thread reads go into the memory of the last one it dropped.
thread_local QByteArray t_room;
} // namespace

Result<SearchedFile> searchFile(const QString &path, const ByteMatcher &matcher, qsizetype maxHits)
{
    Result<FileBytes> bytes = FileBytes::read(path, std::move(t_room));
    if (!bytes)
        return bytes.status();
    Result<SearchedFile> searched = searchBytes(std::move(bytes).value(), matcher, maxHits);
    // Most files have no hits: their memory serves the next file.
    if (searched && searched->hits.isEmpty())
        t_room = searched.value().m_raw.takeRoom();
    return searched;
}

Status searchFileHits(const QString &path, const ByteMatcher &matcher,
                      const std::function<bool(const SearchedFile &, const FileHit &)> &visit)
{
    Result<FileBytes> bytes = FileBytes::read(path, std::move(t_room));
    if (!bytes)
        return bytes.status();
    SearchedFile file;
    file.m_raw = std::move(bytes).value();
    const Status searched = searchBytes(file, matcher, [&](const FileHit &hit) { return visit(file, hit); });
    t_room = file.m_raw.takeRoom();
    return searched;
}

Status searchBytes(SearchedFile &file, const ByteMatcher &matcher, const std::function<bool(const FileHit &)> &visit)
{
    const QByteArray &raw = file.raw();
    if (file.missing())
        return {};
    // Most files are passed over here, before they are checked or decoded.
    const QByteArrayView head = QByteArrayView(raw).first(std::min<qsizetype>(raw.size(), 8192));
    // UTF-16 and UTF-32 pages are searched decoded, and their decoded bytes checked then.
    std::optional<bool> usable;
    if (!wideBom(raw)) {
        usable = matcher.scanUsable(raw);
        if (matcher.rulesOut(raw, usable) && asciiTransparent(head))
            return {};
    }
    file.m_encoding = TextFile::detectSiteEncoding(raw);
    if (!file.m_encoding.utf8) {
        const QByteArray body = raw.sliced(file.m_encoding.bomSize);
        file.m_transcoded = Charsets::decode(body, file.m_encoding.encoding).toUtf8();
        if (file.m_transcoded.isNull())
            file.m_transcoded = QByteArray("");
    }
    const QByteArrayView subject = file.subject();
    HitPlaces places(subject, file.m_encoding, file.transcoded());
    // Decoded bytes are other bytes: the scan's check is made again on them.
    return matcher.forEach(subject, [&](qsizetype start, qsizetype length) { return visit(places.place(start, length)); },
                           0, file.transcoded() ? std::nullopt : usable);
}

Result<SearchedFile> searchBytes(FileBytes bytes, const ByteMatcher &matcher, qsizetype maxHits)
{
    SearchedFile file;
    file.m_raw = std::move(bytes);
    const Status searched = searchBytes(file, matcher, [&](const FileHit &hit) {
        file.hits.append(hit);
        return maxHits < 0 || file.hits.size() < maxHits;
    });
    if (!searched)
        return searched;
    return file;
}

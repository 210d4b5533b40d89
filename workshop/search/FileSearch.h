// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Result.h"
#include "platform/TextFile.h"
#include "workshop/search/FileBytes.h"
#include "workshop/search/HitPlaces.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>

class ByteMatcher;

// A file searched: its bytes, the UTF-8 text searched and the hits. A UTF-8 file is searched
// in its own bytes; a file in another charset is decoded by the site-file rules (so a
// Windows-1251 page is found by its Cyrillic words) and searched in UTF-8. Line ends are
// never changed, so offsets, lines and columns are those of the file.
class SearchedFile
{
public:
    bool missing() const { return m_raw.missing(); }
    const QByteArray &raw() const { return m_raw.bytes(); }
    QByteArrayView subject() const;
    const TextFile::SiteEncoding &encoding() const { return m_encoding; }
    // The subject is a decoding of the bytes, not the bytes themselves.
    bool transcoded() const { return !m_transcoded.isNull(); }

    QList<FileHit> hits;

private:
    friend Status searchBytes(SearchedFile &, const ByteMatcher &, const std::function<bool(const FileHit &)> &);
    friend Result<SearchedFile> searchFile(const QString &, const ByteMatcher &, qsizetype);
    friend Result<SearchedFile> searchBytes(FileBytes, const ByteMatcher &, qsizetype);
    friend Status searchFileHits(const QString &, const ByteMatcher &,
                                 const std::function<bool(const SearchedFile &, const FileHit &)> &);
    FileBytes m_raw;
    QByteArray m_transcoded;
    TextFile::SiteEncoding m_encoding;
};

// Reads and searches one file; at most `maxHits` hits are kept (-1: all). A missing file
// gives no hits; one that cannot be read fails with a message naming it.
Result<SearchedFile> searchFile(const QString &path, const ByteMatcher &matcher, qsizetype maxHits = -1);
Result<SearchedFile> searchBytes(FileBytes bytes, const ByteMatcher &matcher, qsizetype maxHits = -1);
// Reads and searches one file and gives each hit to `visit` as it is found, with the file
// (whose `hits` stay empty); returning false ends the search of the file. Memory does not
// grow with the hits. A missing file gives no hits.
Status searchFileHits(const QString &path, const ByteMatcher &matcher,
                      const std::function<bool(const SearchedFile &, const FileHit &)> &visit);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SiteTextFile.h"

#include "platform/TextFile.h"

// The read and the decode are kept apart, so text already held in memory goes through the same
// decode as a file on disk.
Result<SiteTextFile> SiteTextFile::read(const QString &path)
{
    Result<QByteArray> bytes = TextFile::readBytes(path);
    // A read failure passes its status on unchanged, and nothing is decoded.
    if (!bytes)
        return bytes.status();
    return fromBytes(*bytes);
}

SiteTextFile SiteTextFile::fromBytes(const QByteArray &bytes)
{
    TextFile::SiteText decoded = TextFile::decodeSiteBytes(bytes);
    // The encoding and the byte-order mark come from the same decode as the text.
    return SiteTextFile{std::move(decoded.text), decoded.encoding, decoded.bom};
}

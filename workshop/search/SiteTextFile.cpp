// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/search/SiteTextFile.h"

#include "platform/TextFile.h"

#include <cstring>

namespace {

// True when the bytes end lines with LF and never with CR LF.
bool lfLineEnds(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const char *end = data + bytes.size();
    const void *lf = std::memchr(data, '\n', size_t(end - data));
    if (!lf)
        return false;
    return std::memchr(data, '\r', size_t(end - data)) == nullptr;
}

bool asciiCompatible(const QByteArray &encoding)
{
    return !encoding.toUpper().startsWith("UTF-16") && !encoding.toUpper().startsWith("UTF-32");
}

} // namespace

Result<SiteTextFile> SiteTextFile::read(const QString &path)
{
    Result<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes)
        return bytes.status();
    return fromBytes(*bytes);
}

SiteTextFile SiteTextFile::fromBytes(const QByteArray &bytes)
{
    TextFile::SiteText decoded = TextFile::decodeSiteBytes(bytes);
    SiteTextFile file;
    file.text = std::move(decoded.text);
    file.encoding = decoded.encoding;
    file.bom = decoded.bom;
    file.lfOnly = asciiCompatible(decoded.encoding) && lfLineEnds(bytes);
    return file;
}

Status SiteTextFile::write(const QString &path, const QString &newText) const
{
    QByteArray bytes = TextFile::encodeSiteText(newText, encoding, bom);
    if (lfOnly)
        bytes.replace("\r\n", "\n");
    return TextFile::writeBytes(path, bytes);
}

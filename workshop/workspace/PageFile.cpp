// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/workspace/PageFile.h"

#include "platform/LineEnds.h"
#include "text/tarvoStr.h"

// The file is read once: the decoded text may be wrapped, but `bytes` always holds the raw file,
// so the opening copy matches the disk and not the wrapped text.
Result<PageFileText> readPageFile(const QString &path, int wrapWidth)
{
    auto bytes = TextFile::readBytes(path);
    if (!bytes)
        return bytes.status();
    TextFile::SiteText site = TextFile::decodeSiteBytesAsIs(*bytes);
    PageFileText page;
    page.text = std::move(site.text);
    // Widths 0 and 1 leave the text untouched; after wrapping, every line end is rewritten to the
    // text's main line end, with LF as the fallback.
    if (wrapWidth > 1)
        page.text = TextFile::withLineEnds(WrapLongLines(page.text, wrapWidth, 0),
                                           TextFile::mainLineEnd(page.text, TextFile::LineEnd::Lf));
    page.encoding = site.encoding;
    page.bom = site.bom;
    page.bytes = std::move(bytes).value();
    return page;
}

Result<QByteArray> writePageFile(const QString &path, const QString &text,
                                 const QByteArray &encoding, bool bom)
{
    QByteArray bytes = TextFile::encodeSiteTextAsIs(text, encoding, bom);
    const Status written = TextFile::writeBytes(path, bytes);
    // On a failed write only the status comes back, so the caller gets no bytes to keep as a new
    // opening copy.
    if (!written)
        return written;
    return bytes;
}
